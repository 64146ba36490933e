// A boost indicator of the main screen: the remaining time of the running boost under a background
// that pulses towards the highlight colour once a real second. Shown, it follows its duration event
// and the real-time tick; hidden, it follows nothing.
#pragma once

#include "engine/core/Event.h"
#include "game/common/colors/Color.h"
#include "game/managers/GameManager.h"

#include <string>

namespace Tavrel::K590::UI::Main::Status {

class BasePlayerBoost {
public:
    BasePlayerBoost(const BasePlayerBoost&) = delete;
    BasePlayerBoost& operator=(const BasePlayerBoost&) = delete;
    virtual ~BasePlayerBoost() = default;

    void Show();
    void Hide();
    bool IsShown() const { return shown; }

    // Days past 1000 in the big numbers' form, whole days below that, else hours:minutes:seconds.
    void SetRemainDuration(double seconds);
    // Starts one pulse, unless one is playing.
    void Highlight();
    // Real seconds pass: the pulse plays on.
    void Tick(float seconds);

    const std::string& TimeText() const { return timeText; }
    // 0 to 1: how far the time background has turned towards `highlightColor`.
    float HighlightAmount() const;

    std::string dayFormat = "{0} days";
    std::string timeFormat = "{0}:{1}:{2}";
    Tavrel::Common::Colors::Color highlightColor{1.0f, 1.0f, 1.0f, 1.0f};
    float highlightDuration = 1.0f;

protected:
    explicit BasePlayerBoost(Managers::GameManager& manager) : manager(manager) {}
    // Subscribes the indicator's own duration event.
    virtual void FollowDuration(Tavrel::Engine::SubscriptionSet& subscriptions) = 0;

    Managers::GameManager& manager;

private:
    Tavrel::Engine::SubscriptionSet subscriptions;
    std::string timeText;
    bool shown = false;
    bool highlighting = false;
    float highlightElapsed = 0.0f;
};

}  // namespace Tavrel::K590::UI::Main::Status
