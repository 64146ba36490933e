// A hit-point segment's hit points on a wave, worked out with Big powers.
#include "game/data/enemy/HPConfiguration.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Enemy {

using Tavrel::Common::Numerics::Big;

Big HPConfiguration::HitPoints(const Big& baseHP, std::int32_t waveIndex) const {
    const std::int64_t n = static_cast<std::int64_t>(waveIndex) - minimumWaveIndex;
    if (n < 0) throw std::invalid_argument("waveIndex must be larger than minimumWaveIndex");
    const Big scaled = baseHP * constant;
    // Big powers instead of float powers: a float multiplier^n is infinite from a few hundred waves on.
    const Big grown = scaled * Big::Pow(multiplier, static_cast<float>(n));
    if (step <= 0) return grown;
    return grown * Big::Pow(additionalMultiplier, static_cast<float>(n / step));
}

}  // namespace Tavrel::K590::Data::Enemy
