// The achievements in the window: the round button in the right column with its claimable mark, and
// the achievement menu's scrolling cells with their claim buttons. It holds both view-models, the
// menu's scroll and what its cells showed in the last frame.
#pragma once

#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "engine/ui/RecyclingList.h"
#include "frontend/ScreenLayout.h"
#include "frontend/Widgets.h"
#include "game/managers/AchievementsManager.h"
#include "game/managers/GameManager.h"
#include "game/ui/achievement/AchievementButton.h"
#include "game/ui/achievement/AchievementMenu.h"
#include "game/ui/setting/SoundManager.h"

#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

// What a cell of the achievement menu showed in the last frame.
struct ShownAchievementCell {
    std::string name;
    std::string progress;
    std::string reward;
    bool claimable = false;
};

class AchievementsScreen {
public:
    // `time` is the frame's real time, which the screen moves on before it draws.
    AchievementsScreen(Managers::AchievementsManager& achievements, Managers::GameManager& manager, Tavrel::Engine::DialogService& dialogs,
                       const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound, const float& time);

    // Makes the view-models once the game has its session; shows the button again for a new run.
    void Follow(bool newSession);
    // Null before the game's first frame.
    const UI::Achievement::AchievementMenu* Menu() const { return achievementMenu.get(); }
    UI::Achievement::AchievementMenu* Menu() { return achievementMenu.get(); }
    const UI::Achievement::AchievementButton* Button() const { return achievementButton.get(); }
    // The round button in the right column with its claimable mark.
    void DrawButton(Widgets& ui, ImDrawList& d, const ScreenLayout& at);
    // Draws the achievement menu when `name` is it; false for any other dialog.
    bool Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at);
    // The menu's cells drawn in the last frame, top first; none while it is closed.
    const std::vector<ShownAchievementCell>& ShownCells() const { return shownAchievementCells; }
    void ClearShownCells() { shownAchievementCells.clear(); }

private:
    void DrawAchievementMenu(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);

    Managers::AchievementsManager& achievements;
    Managers::GameManager& manager;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    const float& time;
    std::unique_ptr<UI::Achievement::AchievementMenu> achievementMenu;
    std::unique_ptr<UI::Achievement::AchievementButton> achievementButton;
    Tavrel::Engine::RecyclingList achievementScroll;
    std::vector<ShownAchievementCell> shownAchievementCells;
};

}  // namespace Tavrel::K590::Frontend
