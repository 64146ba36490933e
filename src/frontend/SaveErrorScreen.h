// The screen shown instead of the game when the save cannot be opened at all (another copy holds it,
// the folder is read-only): the reason, inside the safe area, and a QUIT button. Nothing is played.
#pragma once

#include "frontend/FontSet.h"
#include "frontend/HudScreen.h"
#include "frontend/TapTargets.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

class SaveErrorScreen {
public:
    // `reason` is the store's own message; it is cut to a length the screen shows.
    SaveErrorScreen(const FontSet& fonts, const std::string& reason, std::optional<SafeInsets> safeArea = std::nullopt);

    // Draws the frame into the current Dear ImGui frame, taking the QUIT button's tap ("quit").
    void Draw();
    bool QuitConfirmed() const { return quit; }
    const TapTargets& Targets() const { return targets; }
    // The notice drawn, as the main screen lists its own.
    const std::vector<std::string>& ShownNotices() const { return shown; }

private:
    const FontSet& fonts;
    std::string reason;
    SafeInsets insets;
    TapTargets targets;
    std::vector<std::string> shown;
    bool quit = false;
};

}  // namespace Tavrel::K590::Frontend
