// The main screen's achievement button as a view-model: its claimable mark, on while any achievement
// waits for its claim, and its tap, which opens the achievement menu.
#pragma once

#include "engine/core/Event.h"
#include "game/managers/AchievementsManager.h"
#include "game/ui/achievement/AchievementMenu.h"

namespace Tavrel::K590::UI::Achievement {

class AchievementButton {
public:
    AchievementButton(Managers::AchievementsManager& achievements, AchievementMenu& menu) : achievements(achievements), menu(menu) {}
    AchievementButton(const AchievementButton&) = delete;
    AchievementButton& operator=(const AchievementButton&) = delete;

    // Follows the manager's claimable and claimed events; twice does no harm.
    void Show();
    void Hide() { subscriptions.Clear(); }
    bool IsMarkShown() const { return mark; }
    // The tap: the menu opens.
    void Open() { menu.OnShow(); }

private:
    Managers::AchievementsManager& achievements;
    AchievementMenu& menu;
    bool mark = false;
    Tavrel::Engine::SubscriptionSet subscriptions;
};

}  // namespace Tavrel::K590::UI::Achievement
