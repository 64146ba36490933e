// The sums of a reset: its medals from the wave reached, its gems, and the gem price of its options.
#include "game/player/ResetReward.h"

#include <algorithm>

namespace Tavrel::K590::Player {

using Tavrel::Common::Numerics::Big;

float ResetReward::Sum(std::int32_t waveIndex) {
    const float w = static_cast<float>(waveIndex);
    return w * w / 3.0f + (w * -25.0f) / 6.0f + 500.0f;
}

Big ResetReward::BaseMedals(std::int32_t waveIndex) { return Big(Sum(waveIndex) * 100.0f); }

Big ResetReward::Medals(std::int32_t waveIndex, float medalBonus) {
    return Big((Sum(waveIndex) * (1.0f + medalBonus)) * 100.0f);
}

std::int32_t ResetReward::GemPrice(std::int32_t waveIndex, bool isDouble, bool isKeepWave) {
    std::int32_t price = 0;
    if (isDouble) price += kDoubleMedalPrice;
    if (isKeepWave) price += std::max(0, waveIndex) / 2;
    return price;
}

std::int32_t ResetReward::Gems(std::int32_t currentWave, std::int32_t lastResetWave) {
    return std::max(0, currentWave - lastResetWave);
}

}  // namespace Tavrel::K590::Player
