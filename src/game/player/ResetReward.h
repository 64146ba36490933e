// What a reset of the run pays and costs: medals that grow with the square of the wave reached, one
// gem for every wave gained since the run began, and the gem price of the two options (doubled
// medals, keeping the wave).
#pragma once

#include "game/common/numerics/Big.h"

#include <cstdint>

namespace Tavrel::K590::Player {

struct ResetReward {
    static constexpr std::int32_t kDoubleMedalPrice = 10;

    // The medals a reset from `waveIndex` previews, before any medal bonus.
    static Tavrel::Common::Numerics::Big BaseMedals(std::int32_t waveIndex);
    // The medals it pays once with the global medal bonus (the profile's bonus plus its modifier).
    static Tavrel::Common::Numerics::Big Medals(std::int32_t waveIndex, float medalBonus);
    // 10 gems for doubled medals plus half the wave for keeping it; 0 for a plain reset.
    static std::int32_t GemPrice(std::int32_t waveIndex, bool isDouble, bool isKeepWave);
    // The waves gained since the run began, never negative.
    static std::int32_t Gems(std::int32_t currentWave, std::int32_t lastResetWave);

private:
    // w² / 3 − 25w / 6 + 500, in floats.
    static float Sum(std::int32_t waveIndex);
};

}  // namespace Tavrel::K590::Player
