// Enhancement prices and the price of a run of ranks.
#include "game/data/tower/EnhanceCostData.h"

namespace Tavrel::K590::Data::Tower {

// Prices single rank-ups and runs of them. The base cost feeds the price at a rank, and that price
// is the first term of a run's total. A base of exactly 1 counts as unset and gives way to the
// multiplier.
EnhanceCostData::Big EnhanceCostData::GetBaseEnhanceCost() const {
    if (fields.baseEnhanceCost != Big::One) return fields.baseEnhanceCost;
    return Big(fields.multiplier);
}

EnhanceCostData::Big EnhanceCostData::ComputeEnhanceCostForRank(std::int32_t rank, const Big& baseEnhanceCost) const {
    if (rank == 1) return baseEnhanceCost;
    // Base 10 with multiplier 2 costs 10 × 2^2 = 40 at rank 3.
    return baseEnhanceCost * Big::Pow(fields.multiplier, static_cast<float>(rank - 1));
}

EnhanceCostData::Big EnhanceCostData::ComputeUpgradeCostToRank(std::int32_t currentRank, std::int32_t desireRank,
                                                               const Big& currentEnhanceCost) const {
    if (desireRank == currentRank) return currentEnhanceCost;
    if (desireRank < currentRank) return Big::Zero;
    // The count is the number of rank-ups: 10 to 13 sums three prices, starting with the current
    // one.
    return Big::GeometricSum(currentEnhanceCost, fields.multiplier, desireRank - currentRank);
}

}  // namespace Tavrel::K590::Data::Tower
