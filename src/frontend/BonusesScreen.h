// The timed bonuses in the window: the bonus panel at the left under the top bar with an icon for
// each bonus on offer, and the gem, gold and medal dialogs, drawn from the main menu's view-models.
#pragma once

#include "engine/ads/HouseVideoService.h"
#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "frontend/Widgets.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/setting/SoundManager.h"

#include <imgui.h>

#include <string>

namespace Tavrel::K590::Frontend {

class BonusesScreen {
public:
    // `time` is the frame's real time, which the screen moves on before it draws.
    BonusesScreen(const Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::HouseVideoService& houseVideo,
                  const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound, const float& time);

    static bool IsBonusDialog(const std::string& name);
    // The bonus panel from `topLeft`, with an icon for each bonus on offer; `mainMenu` (whose bonuses
    // they are) is null before the game's first frame, and so are the bonuses.
    void DrawBonusPanel(Widgets& ui, ImDrawList& d, UI::Main::MainMenu* mainMenu, ImVec2 topLeft);
    // The bonus dialog on top, or right under the video's notice.
    void DrawBonusDialogs(Widgets& ui, ImDrawList& d, UI::Main::MainMenu* mainMenu);

private:
    void DrawBonusDialog(Widgets& ui, ImDrawList& d, UI::Main::MainMenu& mainMenu, const std::string& name);

    const Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::HouseVideoService& houseVideo;
    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    const float& time;
};

}  // namespace Tavrel::K590::Frontend
