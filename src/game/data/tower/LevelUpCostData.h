// The gold price of level-ups: each level costs `multiplier` times the one before (a Big power, so
// no level overflows it), times a factor for the tower's tier; and the total of a run of levels.
#pragma once

#include "game/common/numerics/Big.h"

#include <cstdint>
#include <vector>

namespace Tavrel::K590::Data::Tower {

class LevelUpCostData {
public:
    using Big = Tavrel::Common::Numerics::Big;

    struct Fields {
        float multiplier = 1.0f;
        std::int32_t lowStep = 1;
        std::int32_t midStep = 10;
        std::int32_t highStep = 100;
        std::vector<float> tierIncreasements;
    };

    LevelUpCostData() = default;
    explicit LevelUpCostData(Fields fields) : fields(std::move(fields)) {}

    float Multiplier() const { return fields.multiplier; }
    std::int32_t LowStep() const { return fields.lowStep; }
    std::int32_t MidStep() const { return fields.midStep; }
    std::int32_t HighStep() const { return fields.highStep; }
    const std::vector<float>& TierIncreasements() const { return fields.tierIncreasements; }

    // The price of the level-up from `level` to `level` + 1 at `tier`.
    Big ComputeUpgradeCostForLevel(std::int32_t level, std::int32_t tier, const Big& baseUpgradeCost) const;
    // The total of the level-ups from `currentLevel` to `desireLevel`, the first costing
    // `currentUpgradeCost`: the price itself for no step, 0 for a run going down, and with a
    // multiplier of 1 simply n times the price.
    Big ComputeUpgradeCostToLevel(std::int32_t currentLevel, std::int32_t desireLevel, const Big& currentUpgradeCost) const;

    Big GetLowUpgradeCost(std::int32_t currentLevel, const Big& currentUpgradeCost) const {
        return ComputeUpgradeCostToLevel(currentLevel, currentLevel + fields.lowStep, currentUpgradeCost);
    }
    Big GetMidUpgradeCost(std::int32_t currentLevel, const Big& currentUpgradeCost) const {
        return ComputeUpgradeCostToLevel(currentLevel, currentLevel + fields.midStep, currentUpgradeCost);
    }
    Big GetHighUpgradeCost(std::int32_t currentLevel, const Big& currentUpgradeCost) const {
        return ComputeUpgradeCostToLevel(currentLevel, currentLevel + fields.highStep, currentUpgradeCost);
    }

private:
    Fields fields;
};

}  // namespace Tavrel::K590::Data::Tower
