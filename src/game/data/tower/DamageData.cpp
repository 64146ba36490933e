// The damage curve and the shared tier-factor look-up.
#include "game/data/tower/DamageData.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Tower {

// Computes tower damage in two stages: base damage from level, rank and tier, then output damage
// from the bonuses. The tier look-up is a free function that clamps to the ends of its table, so
// tier 5 in a table of three gives the third entry.
float TierFactor(const std::vector<float>& tierIncreasements, std::int32_t tier) {
    if (tierIncreasements.empty()) throw std::out_of_range("IList is null or empty");
    if (tier < 0) return tierIncreasements.front();
    const auto index = static_cast<std::size_t>(tier);
    return index < tierIncreasements.size() ? tierIncreasements[index] : tierIncreasements.back();
}

DamageData::Big DamageData::GetBaseDamage(std::int32_t level, std::int32_t rank, std::int32_t tier,
                                          const Big& baseDamage) const {
    // Level 1 has exponent 0 and leaves the damage unscaled. Base 100, multiplier 2, level 3, rank
    // 50 and a tier factor of 1.5 give 100 × 4 × 1.5 × 1.5 = 900.
    Big damage = baseDamage * Big::Pow(multiplier, static_cast<float>(level - 1));
    damage = damage * (static_cast<float>(rank) / 100.0f + 1.0f);
    return damage * TierFactor(tierIncreasements, tier);
}

DamageData::Big DamageData::GetOutputDamage(const Big& baseDamage, float baseBonus, float bonus, float globalDamageBonus,
                                            float overclockPercentage) {
    const float factor = ((baseBonus * bonus) * globalDamageBonus) * overclockPercentage;
    return baseDamage * factor;
}

}  // namespace Tavrel::K590::Data::Tower
