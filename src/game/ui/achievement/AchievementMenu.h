// The achievement menu as a view-model: the full-screen list of every achievement in a recycling
// list (only the cells in view are bound), redrawn cell by cell on the achievements manager's events,
// and the tutorial's hook: which claim button its hint points at.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RecyclingList.h"
#include "game/managers/AchievementsManager.h"
#include "game/managers/GameManager.h"
#include "game/ui/achievement/AchievementItem.h"

#include <cstdint>
#include <map>

namespace Tavrel::K590::UI::Achievement {

class AchievementMenu {
public:
    static constexpr const char* ViewName = "Achievement Menu";

    // `list` is the scroll the window sizes and moves; the menu is its data source while shown.
    AchievementMenu(Managers::AchievementsManager& achievements, Managers::GameManager& manager, Tavrel::Engine::RecyclingList& list,
                    const Tavrel::Engine::StringTable& strings)
        : achievements(achievements), manager(manager), list(list), strings(strings) {}
    AchievementMenu(const AchievementMenu&) = delete;
    AchievementMenu& operator=(const AchievementMenu&) = delete;

    // Deselects the pedestal, hides the evolution view, binds the visible cells and follows the
    // manager's events; twice does no harm.
    void OnShow();
    // Stops following and forgets the cells.
    void OnHide();
    bool IsShown() const { return shown; }

    int GetNumberOfCells();
    // The cell bound to definition `index`, or null while it is out of view.
    const AchievementItem* Cell(int index) const;
    // A cell's claim button.
    void Claim(int index);

    // The tutorial's hint on this menu (its dialog comes with the tutorial): at state 7, 11 or 15
    // the index of "Collector", "Militant" or "Scientist", whose claim button it points at; -1 at
    // any other state or when that achievement is not authored.
    int TutorialTarget(std::int32_t tutorialState) const;
    // Once that claim has written 8, 12 or 16, the hint points at the close button, whose use writes
    // the next state; -1 in any other state.
    static std::int32_t TutorialCloseStep(std::int32_t tutorialState) {
        return tutorialState == 8 || tutorialState == 12 || tutorialState == 16 ? tutorialState + 1 : -1;
    }

private:
    void Bind(int index);
    // The visible cells of `changed`'s counter draw again.
    void Refresh(const Data::Achievements::AchievementData& changed);

    Managers::AchievementsManager& achievements;
    Managers::GameManager& manager;
    Tavrel::Engine::RecyclingList& list;
    const Tavrel::Engine::StringTable& strings;
    std::map<int, AchievementItem> cells;
    // -1 until the first request.
    int totalAchievements = -1;
    bool shown = false;
    Tavrel::Engine::SubscriptionSet subscriptions;
};

}  // namespace Tavrel::K590::UI::Achievement
