// Level-up prices and the price of a run of levels.
#include "game/data/tower/LevelUpCostData.h"

#include "game/data/tower/DamageData.h"

namespace Tavrel::K590::Data::Tower {

// Prices a single level-up as a power of the multiplier scaled by the tier's factor, and totals a
// run of them as a geometric series starting from a price the caller already holds.
LevelUpCostData::Big LevelUpCostData::ComputeUpgradeCostForLevel(std::int32_t level, std::int32_t tier,
                                                                 const Big& baseUpgradeCost) const {
    // Level 1 has exponent 0 and costs the base price; with multiplier 1.5 and base 100, level 3
    // costs 225 before the tier factor.
    const Big cost = baseUpgradeCost * Big::Pow(fields.multiplier, static_cast<float>(level - 1));
    return cost * TierFactor(fields.tierIncreasements, tier);
}

LevelUpCostData::Big LevelUpCostData::ComputeUpgradeCostToLevel(std::int32_t currentLevel, std::int32_t desireLevel,
                                                                const Big& currentUpgradeCost) const {
    if (desireLevel == currentLevel) return currentUpgradeCost;
    if (desireLevel < currentLevel) return Big::Zero;
    return Big::GeometricSum(currentUpgradeCost, fields.multiplier, desireLevel - currentLevel);
}

}  // namespace Tavrel::K590::Data::Tower
