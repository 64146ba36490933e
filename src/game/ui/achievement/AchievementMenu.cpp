// The achievement menu's list, its redraws and its tutorial hook.
#include "game/ui/achievement/AchievementMenu.h"

#include <iterator>

namespace Tavrel::K590::UI::Achievement {

void AchievementMenu::OnShow() {
    // Dropping the old subscriptions first keeps a second show from redrawing the cells twice per
    // event.
    subscriptions.Clear();
    shown = true;
    manager.SelectPedestal(nullptr);
    manager.HideEvolutionDetail();
    const auto redraw = [this](const Data::Achievements::AchievementData& changed) { Refresh(changed); };
    subscriptions += achievements.OnClaimedAchievement.Subscribe(redraw);
    subscriptions += achievements.OnAchievementClaimable.Subscribe(redraw);
    subscriptions += achievements.OnAchievementUpdated.Subscribe(redraw);
    cells.clear();
    // The binder and the count must be in place before the refresh, which asks for the visible
    // cells.
    list.SetBindCell([this](int index) { Bind(index); });
    list.SetCellCount(GetNumberOfCells());
    list.Refresh();
}

void AchievementMenu::OnHide() {
    subscriptions.Clear();
    // The binder captures this menu, so the list must not keep it once the menu is hidden.
    list.SetBindCell(nullptr);
    cells.clear();
    shown = false;
}

int AchievementMenu::GetNumberOfCells() {
    // Counted once and kept for the menu's lifetime, across hiding and showing; Bind checks its
    // index against the current definitions instead.
    if (totalAchievements < 0) totalAchievements = static_cast<int>(achievements.BaseAchievements().size());
    return totalAchievements;
}

void AchievementMenu::Bind(int index) {
    const auto& definitions = achievements.BaseAchievements();
    if (index < 0 || index >= static_cast<int>(definitions.size())) return;
    // Cells scrolled out of view are let go.
    const auto visible = list.VisibleRange();
    // Erasing returns the following iterator, so the loop can remove cells while walking the map.
    for (auto it = cells.begin(); it != cells.end();) it = visible.Contains(it->first) ? std::next(it) : cells.erase(it);
    // A cell already bound to this index is reused and drawn again; a new one is built in place.
    // The cell keeps the definition's address.
    cells.try_emplace(index, achievements, strings).first->second.Initialize(&definitions[static_cast<std::size_t>(index)]);
}

const AchievementItem* AchievementMenu::Cell(int index) const {
    const auto found = cells.find(index);
    return found == cells.end() ? nullptr : &found->second;
}

void AchievementMenu::Claim(int index) {
    const auto found = cells.find(index);
    // A tap is dropped when the menu is hidden or the cell has been let go.
    if (shown && found != cells.end()) found->second.ClaimReward();
}

void AchievementMenu::Refresh(const Data::Achievements::AchievementData& changed) {
    for (auto& [index, cell] : cells) cell.RefreshCellView(changed);
}

int AchievementMenu::TutorialTarget(std::int32_t tutorialState) const {
    const char* name = tutorialState == 7 ? "Collector" : tutorialState == 11 ? "Militant" : tutorialState == 15 ? "Scientist" : nullptr;
    if (name == nullptr) return -1;
    const auto& definitions = achievements.BaseAchievements();
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        // The match is on the authored name, exact to the letter, so renaming one of these three
        // achievements makes the hint return -1. The result is also the cell's index in the list.
        if (definitions[i].Name() == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Tavrel::K590::UI::Achievement
