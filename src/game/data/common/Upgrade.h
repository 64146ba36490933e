// The step of tower level-ups and rank-ups that the player picks: one, ten or a hundred at a time.
#pragma once

#include <cstdint>

namespace Tavrel::K590::Data::Common {

enum class Upgrade : std::int32_t { x1 = 0, x10 = 1, x100 = 2 };

// How many levels or ranks one purchase adds at this step; 0 for a value that is no step.
inline std::int32_t StepSize(Upgrade upgrade) {
    switch (upgrade) {
        case Upgrade::x1: return 1;
        case Upgrade::x10: return 10;
        case Upgrade::x100: return 100;
    }
    return 0;
}

}  // namespace Tavrel::K590::Data::Common
