// The achievement button's mark following the claims.
#include "game/ui/achievement/AchievementButton.h"

namespace Tavrel::K590::UI::Achievement {

void AchievementButton::Show() {
    subscriptions.Clear();
    subscriptions += achievements.OnAchievementClaimable.Subscribe([this](const auto&) { mark = true; });
    // A claim may leave others waiting, or make the same one claimable again.
    subscriptions += achievements.OnClaimedAchievement.Subscribe([this](const auto&) { mark = achievements.AnyClaimableAchievement(); });
    // A profile loaded afresh (a reset) works every achievement out again without a claimable event.
    subscriptions += achievements.OnAchievementUpdated.Subscribe([this](const auto&) { mark = achievements.AnyClaimableAchievement(); });
    mark = achievements.AnyClaimableAchievement();
}

}  // namespace Tavrel::K590::UI::Achievement
