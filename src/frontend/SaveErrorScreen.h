// The screen shown instead of the game when the save cannot be opened at all (another copy holds it,
// the folder is read-only): the reason, inside the safe area, and a QUIT button, in the language the
// runner chose. Nothing is played.
#pragma once

#include "engine/text/StringTable.h"
#include "frontend/FontSet.h"
#include "frontend/HudScreen.h"
#include "frontend/TapTargets.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

class SaveErrorScreen {
public:
    // `reason` is the store's own message; it is cut to a length the screen shows. The title and the
    // button are read here from `strings` in its language, in English when no table has them.
    SaveErrorScreen(const FontSet& fonts, const Tavrel::Engine::StringTable& strings, const std::string& reason,
                    std::optional<SafeInsets> safeArea = std::nullopt);

    // Draws the frame into the current Dear ImGui frame, taking the QUIT button's tap ("quit").
    void Draw();
    bool QuitConfirmed() const { return quit; }
    const TapTargets& Targets() const { return targets; }
    // The notice drawn, as the main screen lists its own.
    const std::vector<std::string>& ShownNotices() const { return shown; }
    // Every text of the last frame, as the main screen records its own.
    const std::set<std::string>& DrawnTexts() const { return drawn; }

private:
    const FontSet& fonts;
    std::string title;
    std::string quitLabel;
    std::string reason;
    SafeInsets insets;
    TapTargets targets;
    std::vector<std::string> shown;
    std::set<std::string> drawn;
    bool quit = false;
};

}  // namespace Tavrel::K590::Frontend
