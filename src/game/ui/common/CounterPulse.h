// A counter that has just paid for something: for a moment after a payment it counts down from what
// it held to what it holds and swells, so that the player sees which purse the purchase took from.
#pragma once

#include "game/common/numerics/Big.h"

namespace Tavrel::K590::UI {

class CounterPulse {
public:
    using Big = Tavrel::Common::Numerics::Big;
    static constexpr float kSeconds = 0.6f;
    static constexpr float kSwell = 0.25f;

    // The counter now holds `now`. A drop is a payment: the count runs from what is shown to `now`.
    // A rise (a kill's gold) during the count moves its end, so the count never shows too little.
    void Follow(const Big& now);
    void Tick(float seconds);

    bool IsPulsing() const { return elapsed < kSeconds; }
    // What the counter shows.
    Big Shown() const;
    // Its scale: 1, swelling by kSwell and back while the count runs.
    float Scale() const;

private:
    float Progress() const { return elapsed / kSeconds; }

    Big from = Big::Zero;
    Big to = Big::Zero;
    float elapsed = kSeconds;
    bool followed = false;
};

}  // namespace Tavrel::K590::UI
