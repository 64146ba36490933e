// The medal price of enhancements (rank-ups): each rank costs `multiplier` times the one before, as a
// Big power; and the total of a run of ranks.
#pragma once

#include "game/common/numerics/Big.h"

#include <cstdint>

namespace Tavrel::K590::Data::Tower {

class EnhanceCostData {
public:
    using Big = Tavrel::Common::Numerics::Big;

    struct Fields {
        float multiplier = 1.0f;
        std::int32_t lowStep = 1;
        std::int32_t midStep = 10;
        std::int32_t highStep = 100;
        Big baseEnhanceCost = Big::One;
    };

    EnhanceCostData() = default;
    explicit EnhanceCostData(Fields fields) : fields(std::move(fields)) {}

    float Multiplier() const { return fields.multiplier; }
    std::int32_t LowStep() const { return fields.lowStep; }
    std::int32_t MidStep() const { return fields.midStep; }
    std::int32_t HighStep() const { return fields.highStep; }

    // The cost of rank 1: the authored base, or the multiplier when the base is left at 1. Computed
    // each time rather than written back, so the shared asset never changes.
    Big GetBaseEnhanceCost() const;
    // The price of the enhancement from `rank` to `rank` + 1: the base at rank 1, otherwise
    // base × multiplier^(rank − 1).
    Big ComputeEnhanceCostForRank(std::int32_t rank, const Big& baseEnhanceCost) const;
    // The total from `currentRank` to `desireRank`, as for level runs.
    Big ComputeUpgradeCostToRank(std::int32_t currentRank, std::int32_t desireRank, const Big& currentEnhanceCost) const;

    Big GetLowUpgradeCost(std::int32_t currentRank, const Big& currentEnhanceCost) const {
        return ComputeUpgradeCostToRank(currentRank, currentRank + fields.lowStep, currentEnhanceCost);
    }
    Big GetMidUpgradeCost(std::int32_t currentRank, const Big& currentEnhanceCost) const {
        return ComputeUpgradeCostToRank(currentRank, currentRank + fields.midStep, currentEnhanceCost);
    }
    Big GetHighUpgradeCost(std::int32_t currentRank, const Big& currentEnhanceCost) const {
        return ComputeUpgradeCostToRank(currentRank, currentRank + fields.highStep, currentEnhanceCost);
    }

private:
    Fields fields;
};

}  // namespace Tavrel::K590::Data::Tower
