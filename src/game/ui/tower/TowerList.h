// The tower list that opens over the battle when the player taps a free pedestal: one cell per owned
// tower not yet placed, in the towers' own order. Equipping a cell places its tower through the game
// manager and closes the list.
#pragma once

#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/ui/tower/TowerListItem.h"

#include <deque>
#include <functional>

namespace Tavrel::K590::UI::Tower {

// The list's order: two towers by their own comparison; a missing tower sorts first.
struct TowerComparison {
    static bool Ascending(const Data::Tower::TowerData* comparer, const Data::Tower::TowerData* compared);
};

class TowerList {
public:
    static constexpr const char* DialogName = "Tower List";

    TowerList(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs,
              const Tavrel::Engine::StringTable& strings)
        : manager(manager), player(player), dialogs(dialogs), strings(strings) {}
    TowerList(const TowerList&) = delete;
    TowerList& operator=(const TowerList&) = delete;

    // Shows the list's dialog; OnShow builds the cells.
    void Open();
    void OnShow();
    void OnHide();
    void Close();
    bool IsShown() const { return shown; }

    // The recycling list's questions: how many cells, and the cell for a position.
    int NumberOfCells() const { return static_cast<int>(towers.size()); }
    TowerListItem* CellAt(int index);
    // The towers in the list's order, as last sorted.
    const std::vector<Data::Tower::TowerData*>& Towers() const { return towers; }

    Managers::GameManager& Manager() { return manager; }
    // The texts of the language shown, which the cells read.
    const Tavrel::Engine::StringTable& Strings() const { return strings; }

    // The level text of the cells, in the language shown.
    std::string levelFormat = "Lv {0}";

    // The tutorial's hint on the list points at the first cell's equip button; equipping writes the
    // step this answers: 2 while the tutorial is at its first state, 7 at any other.
    static std::int32_t TutorialStep(std::int32_t tutorialState) { return tutorialState == 1 ? 2 : 7; }

private:
    Managers::GameManager& manager;
    Managers::PlayerController& player;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    std::vector<Data::Tower::TowerData*> towers;
    // Cells are made as positions are asked for and kept for reuse.
    std::deque<TowerListItem> cells;
    bool shown = false;
};

}  // namespace Tavrel::K590::UI::Tower
