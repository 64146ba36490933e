// The damage curve of owned towers: damage grows by `multiplier` per level (as a Big power, so no
// level overflows it), by 1 % per rank, and by a factor per tier.
#pragma once

#include "game/common/numerics/Big.h"

#include <cstdint>
#include <vector>

namespace Tavrel::K590::Data::Tower {

// The factor of a tier in a table indexed by the tier itself; tiers past the end use the last entry.
// An empty table throws std::out_of_range.
float TierFactor(const std::vector<float>& tierIncreasements, std::int32_t tier);

class DamageData {
public:
    using Big = Tavrel::Common::Numerics::Big;

    DamageData() = default;
    DamageData(float multiplier, std::vector<float> tierIncreasements)
        : multiplier(multiplier), tierIncreasements(std::move(tierIncreasements)) {}

    float Multiplier() const { return multiplier; }
    const std::vector<float>& TierIncreasements() const { return tierIncreasements; }

    // baseDamage × multiplier^(level − 1) × (rank / 100 + 1) × the tier's factor.
    Big GetBaseDamage(std::int32_t level, std::int32_t rank, std::int32_t tier, const Big& baseDamage) const;
    // baseDamage × (baseBonus × bonus × globalDamageBonus × overclock), the factor in floats.
    static Big GetOutputDamage(const Big& baseDamage, float baseBonus, float bonus, float globalDamageBonus,
                               float overclockPercentage);

private:
    float multiplier = 1.05f;
    std::vector<float> tierIncreasements;
};

}  // namespace Tavrel::K590::Data::Tower
