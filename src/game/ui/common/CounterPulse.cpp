// The paying counter's count down and swell.
#include "game/ui/common/CounterPulse.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::K590::UI {

void CounterPulse::Follow(const Big& now) {
    if (followed && now < to) {
        from = Shown();
        elapsed = 0.0f;
    } else if (!IsPulsing()) {
        from = now;
    }
    to = now;
    followed = true;
}

void CounterPulse::Tick(float seconds) {
    if (IsPulsing() && seconds > 0.0f) elapsed = std::min(kSeconds, elapsed + seconds);
}

CounterPulse::Big CounterPulse::Shown() const {
    if (!IsPulsing()) return to;
    // Quick at first, settling on the new value.
    const float t = Progress();
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const Big shown = from - (from - to) * eased;
    // Never past the end: float steps of a big difference may overshoot it.
    return shown < to ? to : shown;
}

float CounterPulse::Scale() const {
    if (!IsPulsing()) return 1.0f;
    return 1.0f + kSwell * std::sin(Progress() * 3.14159265f);
}

}  // namespace Tavrel::K590::UI
