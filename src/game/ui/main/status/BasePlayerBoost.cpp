// A boost indicator at work: the remaining time as text, and the pulse of its background each real
// second.
#include "game/ui/main/status/BasePlayerBoost.h"

#include "game/common/numerics/Big.h"
#include "game/common/time/TimeManager.h"

#include <cmath>

namespace Tavrel::K590::UI::Main::Status {

namespace {

// Goes through the pattern once, so braces inside an inserted value are not expanded again.
// Anything other than {0}, {1} or {2} is copied as it stands, and a placeholder may occur more
// than once.
std::string Fill(const std::string& pattern, const std::string (&values)[3]) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' && pattern[i + 1] <= '2') {
            text += values[pattern[i + 1] - '0'];
            // Skips the digit and the closing brace; the loop's own increment passes the opening
            // one.
            i += 2;
            continue;
        }
        text += pattern[i];
    }
    return text;
}

}  // namespace

void BasePlayerBoost::Show() {
    // Without this return a second Show would subscribe again and each event would be handled
    // twice.
    if (shown) return;
    shown = true;
    FollowDuration(subscriptions);
    subscriptions += manager.Time().OnRealTimeClockTick.Subscribe([this] { Highlight(); });
}

void BasePlayerBoost::Hide() {
    shown = false;
    // The derived icons call Hide from their own duration callback when the time runs out, so this
    // can drop the very subscription that is being run.
    subscriptions.Clear();
    highlighting = false;
}

void BasePlayerBoost::SetRemainDuration(double seconds) {
    // Negative time becomes 0 and fractions are cut: 59.9 counts as 59 seconds.
    const double whole = std::floor(std::fmax(seconds, 0.0));
    const double days = std::floor(whole / 86400.0);
    if (days >= 1000.0) {
        timeText = Fill(dayFormat, {Tavrel::Common::Numerics::Big(static_cast<float>(days)).ToString(), "", ""});
        return;
    }
    // Hours are dropped once a full day remains: 90061 seconds is one day, one hour, one minute
    // and one second, but shows "1 days" in the default format.
    if (days >= 1.0) {
        timeText = Fill(dayFormat, {std::to_string(static_cast<long long>(days)), "", ""});
        return;
    }
    const auto total = static_cast<long long>(whole);
    // Parts are not padded with zeros: 3725 seconds shows "1:2:5" in the default format.
    timeText = Fill(timeFormat, {std::to_string(total / 3600), std::to_string(total / 60 % 60), std::to_string(total % 60)});
}

void BasePlayerBoost::Highlight() {
    if (highlighting) return;
    highlighting = true;
    highlightElapsed = 0.0f;
}

void BasePlayerBoost::Tick(float seconds) {
    if (!highlighting) return;
    highlightElapsed += seconds;
    // Forth and back: two loops of the highlight duration.
    if (highlightElapsed >= 2.0f * highlightDuration) highlighting = false;
}

float BasePlayerBoost::HighlightAmount() const {
    // highlightDuration is a public field, so zero or less is caught before the division.
    if (!highlighting || highlightDuration <= 0.0f) return 0.0f;
    const float phase = highlightElapsed / highlightDuration;
    // Rises to 1 and falls back: phases 0.5 and 1.5 both give 0.5. The floor of 0 holds if the
    // duration is shortened during a pulse and the phase passes 2.
    return phase <= 1.0f ? phase : std::fmax(0.0f, 2.0f - phase);
}

}  // namespace Tavrel::K590::UI::Main::Status
