// The tower list opening with the waiting towers in order, and its cells made as they come into view.
#include "game/ui/tower/TowerList.h"

#include <algorithm>

namespace Tavrel::K590::UI::Tower {

// Copies the player's dormant towers when the dialog shows, sorts them, and makes cells up to a
// position once that position is asked for. Hiding empties the list and stops the cells' listeners
// but keeps the cells for reuse, so CellAt answers null until OnShow has run again.
bool TowerComparison::Ascending(const Data::Tower::TowerData* comparer, const Data::Tower::TowerData* compared) {
    if (comparer == nullptr || compared == nullptr) return comparer == nullptr && compared != nullptr;
    return comparer->CompareTo(compared) < 0;
}

void TowerList::Open() {
    if (!dialogs.Show(DialogName, {"Towers", "", 0.0f, [this] { OnHide(); }})) return;
    OnShow();
}

void TowerList::OnShow() {
    shown = true;
    const auto& dormant = player.Towers().DormantTowers();
    towers.assign(dormant.begin(), dormant.end());
    // Stable, so towers that compare equal keep the order in which the player's collection holds
    // them.
    std::stable_sort(towers.begin(), towers.end(), TowerComparison::Ascending);
}

void TowerList::OnHide() {
    shown = false;
    towers.clear();
    for (auto& cell : cells) cell.SubscribeListeners(false);
}

void TowerList::Close() { dialogs.Hide(DialogName); }

TowerListItem* TowerList::CellAt(int index) {
    if (!shown || index < 0 || static_cast<std::size_t>(index) >= towers.size() || towers[static_cast<std::size_t>(index)] == nullptr) {
        return nullptr;
    }
    while (cells.size() <= static_cast<std::size_t>(index)) cells.emplace_back();
    // Growing a deque at its end leaves earlier cells in place, so pointers already handed out
    // stay valid.
    auto& cell = cells[static_cast<std::size_t>(index)];
    if (cell.Tower() != towers[static_cast<std::size_t>(index)] || cell.levelFormat != levelFormat) {
        cell.levelFormat = levelFormat;
        cell.Initialize(towers[static_cast<std::size_t>(index)], this);
    }
    return &cell;
}

}  // namespace Tavrel::K590::UI::Tower
