// Passing the window's trips to the background on to the game's pause hook, one call a change.
#include "frontend/BackgroundPause.h"

namespace Tavrel::K590::Frontend {

void BackgroundPause::Follow(const std::vector<bool>& changes) {
    for (const bool away : changes) {
        if (away == inBackground) continue;
        inBackground = away;
        game.Pause(away);
    }
}

}  // namespace Tavrel::K590::Frontend
