// The gold boost's indicator: shown when the gold boost starts, it follows the remaining seconds the
// game manager reports for it and hides when they reach 0.
#pragma once

#include "game/ui/main/status/BasePlayerBoost.h"

namespace Tavrel::K590::UI::Main::Status {

class GoldBoostIcon final : public BasePlayerBoost {
public:
    explicit GoldBoostIcon(Managers::GameManager& manager) : BasePlayerBoost(manager) {}

    void OnBoostDurationChanged(float seconds) {
        if (seconds <= 0.0f) {
            Hide();
            return;
        }
        SetRemainDuration(seconds);
    }

protected:
    void FollowDuration(Tavrel::Engine::SubscriptionSet& subscriptions) override {
        subscriptions += manager.Boosts().OnGoldBoostDurationChanged.Subscribe([this](float seconds) { OnBoostDurationChanged(seconds); });
    }
};

}  // namespace Tavrel::K590::UI::Main::Status
