// The indicator of a running damage or speed boost: shown with the boost that starts, it follows that
// kind's countdown (boosts of the other kind are ignored) and hides when it reaches 0.
#pragma once

#include "game/data/boosters/BaseBoostData.h"
#include "game/managers/GameManager.h"
#include "game/ui/main/status/BasePlayerBoost.h"

namespace Tavrel::K590::UI::Main::Status {

template <class Boost>
class RunningBoostIcon : public BasePlayerBoost {
public:
    explicit RunningBoostIcon(Managers::GameManager& manager) : BasePlayerBoost(manager) {}

    // Shows the indicator for `boost`, with its time; nothing for another kind.
    void Active(const Data::Boosters::BaseBoostData* boost) {
        const auto* typed = dynamic_cast<const Boost*>(boost);
        if (typed == nullptr) return;
        OnBoostDurationChanged(typed);
        if (typed->Duration() > 0.0f) Show();
    }
    void OnBoostDurationChanged(const Data::Boosters::BaseBoostData* boost) {
        const auto* typed = dynamic_cast<const Boost*>(boost);
        if (typed == nullptr) return;
        if (typed->Duration() <= 0.0f) {
            Hide();
            return;
        }
        SetRemainDuration(typed->Duration());
    }

protected:
    void FollowDuration(Tavrel::Engine::SubscriptionSet& subscriptions) override {
        subscriptions += manager.Boosts().OnBoostDurationChanged.Subscribe([this](const Data::Boosters::BaseBoostData* boost) {
            OnBoostDurationChanged(boost);
        });
    }
};

}  // namespace Tavrel::K590::UI::Main::Status
