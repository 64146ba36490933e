// HPConfiguration: one segment of the hit-point curve. From the segment's first wave the hit points
// are base × constant × multiplier^n, times additionalMultiplier^(n ÷ step) when a step is set, where
// n counts the waves since that first wave. The powers are Big powers, so no wave overflows.
#pragma once

#include "game/common/numerics/Big.h"

#include <cstdint>
#include <limits>

namespace Tavrel::K590::Data::Enemy {

class HPConfiguration {
public:
    HPConfiguration() = default;
    HPConfiguration(std::int32_t minimumWaveIndex, std::int32_t maximumWaveIndex, float constant, std::int32_t step,
                    float multiplier, float additionalMultiplier)
        : minimumWaveIndex(minimumWaveIndex),
          maximumWaveIndex(maximumWaveIndex),
          constant(constant),
          step(step),
          multiplier(multiplier),
          additionalMultiplier(additionalMultiplier) {}

    std::int32_t MinimumWaveIndex() const { return minimumWaveIndex; }
    std::int32_t MaximumWaveIndex() const { return maximumWaveIndex; }
    float Constant() const { return constant; }
    std::int32_t Step() const { return step; }
    float Multiplier() const { return multiplier; }
    float AdditionalMultiplier() const { return additionalMultiplier; }

    // The segment's indexer: the hit points on `waveIndex` of a kind with base hit points `baseHP`.
    // Throws std::invalid_argument for a wave before the segment's first.
    Tavrel::Common::Numerics::Big HitPoints(const Tavrel::Common::Numerics::Big& baseHP, std::int32_t waveIndex) const;

private:
    std::int32_t minimumWaveIndex = 1;
    std::int32_t maximumWaveIndex = std::numeric_limits<std::int32_t>::max();
    float constant = 1.0f;
    std::int32_t step = 0;
    float multiplier = 1.0f;
    float additionalMultiplier = 1.0f;
};

}  // namespace Tavrel::K590::Data::Enemy
