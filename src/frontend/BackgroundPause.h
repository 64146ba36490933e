// Going to the background as a phone does: the window's focus losses and minimisings pause the game
// (its pause hook saves the moment and what kills earned) and its comebacks resume it, once for
// each real change. In the background the game stands still; coming back pays the time away.
#pragma once

#include "game/Game.h"

#include <vector>

namespace Tavrel::K590::Frontend {

class BackgroundPause {
public:
    explicit BackgroundPause(Game& game) : game(game) {}

    // `changes` as the window reports them: true went away, false came back; repeats do nothing.
    void Follow(const std::vector<bool>& changes);
    bool InBackground() const { return inBackground; }
    // One frame of the game, none while it is in the background.
    void Frame(float realDelta) {
        if (!inBackground) game.Frame(realDelta);
    }

private:
    Game& game;
    // The game starts in the foreground: its start-up runs the coming-back hook itself.
    bool inBackground = false;
};

}  // namespace Tavrel::K590::Frontend
