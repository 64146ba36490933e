// The tower list in the window: the scrolling panel of the profile's towers that a free pedestal
// opens, each row with its turning model, its texts and its EQUIP button; only the rows in view are
// drawn. It holds the list's view-model, its scroll and what its cells showed in the last frame.
#pragma once

#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "engine/ui/RecyclingList.h"
#include "frontend/Widgets.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/ui/setting/SoundManager.h"
#include "game/ui/tower/TowerList.h"

#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

// What a cell of the tower list showed in the last frame.
struct ShownTowerCell {
    std::string name;
    std::string level;
    std::string statistics;
    std::string skill;
    std::string skillDescription;
};

class TowerListScreen {
public:
    // `time` is the frame's real time, which the screen moves on before it draws.
    TowerListScreen(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs,
                    const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound, const float& time);

    // Makes the list anew on the profile's towers: once the game has its session, and after a reset.
    void Make();
    // Opens the list at its top, as a free pedestal asks.
    void Open();
    // Null before the game's first frame.
    const UI::Tower::TowerList* List() const { return towerList.get(); }
    UI::Tower::TowerList* List() { return towerList.get(); }
    // The panel from `min` to `max`, its rows and its close button.
    void Draw(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);
    // How far the list is scrolled, in pixels.
    float Scroll() const { return towerScroll.ScrollOffset(); }
    // The cells drawn in the last frame, top first; none while the list is closed.
    const std::vector<ShownTowerCell>& ShownCells() const { return shownTowerCells; }
    void ClearShownCells() { shownTowerCells.clear(); }

private:
    Managers::GameManager& manager;
    Managers::PlayerController& player;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    const float& time;
    std::unique_ptr<UI::Tower::TowerList> towerList;
    // Only the cells in view are drawn.
    Tavrel::Engine::RecyclingList towerScroll;
    std::vector<ShownTowerCell> shownTowerCells;
};

}  // namespace Tavrel::K590::Frontend
