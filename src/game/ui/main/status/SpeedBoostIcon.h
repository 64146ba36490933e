// The speed boost's indicator: shown with the boost that starts, it follows the running speed
// boost's countdown (other kinds are ignored) and hides when it reaches 0.
#pragma once

#include "game/data/boosters/SpeedBoostData.h"
#include "game/ui/main/status/BasePlayerBoost.h"

namespace Tavrel::K590::UI::Main::Status {

class SpeedBoostIcon final : public BasePlayerBoost {
public:
    explicit SpeedBoostIcon(Managers::GameManager& manager) : BasePlayerBoost(manager) {}

    // Shows the indicator for `boost`, with its time; nothing for another kind.
    void Active(const Data::Boosters::BaseBoostData* boost) {
        const auto* typed = dynamic_cast<const Data::Boosters::SpeedBoostData*>(boost);
        if (typed == nullptr) return;
        OnBoostDurationChanged(typed);
        if (typed->Duration() > 0.0f) Show();
    }
    void OnBoostDurationChanged(const Data::Boosters::BaseBoostData* boost) {
        const auto* typed = dynamic_cast<const Data::Boosters::SpeedBoostData*>(boost);
        if (typed == nullptr) return;
        if (typed->Duration() <= 0.0f) {
            Hide();
            return;
        }
        SetRemainDuration(typed->Duration());
    }

protected:
    void FollowDuration(Tavrel::Engine::SubscriptionSet& subscriptions) override {
        subscriptions += manager.OnBoostDurationChanged.Subscribe([this](const Data::Boosters::BaseBoostData* boost) {
            OnBoostDurationChanged(boost);
        });
    }
};

}  // namespace Tavrel::K590::UI::Main::Status
