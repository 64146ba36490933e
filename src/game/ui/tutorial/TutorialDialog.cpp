// The tutorial dialog's pointing, its tap and the step its closing writes.
#include "game/ui/tutorial/TutorialDialog.h"

#include <stdexcept>

namespace Tavrel::K590::UI::Tutorial {

void TutorialDialog::SetUITarget(const std::string& newTarget, std::int32_t step, const std::string& newHint) {
    SetUITargetDelayed(newTarget, 0.0f, step, newHint);
}

void TutorialDialog::SetWorldTarget(std::size_t sessionPedestal, std::int32_t step, const std::string& newHint) {
    SetUITarget("pedestal-" + std::to_string(sessionPedestal), step, newHint);
}

void TutorialDialog::SetUITargetDelayed(const std::string& newTarget, float delayRealtime, std::int32_t step, const std::string& newHint) {
    if (newTarget.empty()) throw std::invalid_argument("");
    target = newTarget;
    hint = newHint;
    completeStep = step;
    buttonAt = realClock.Time() + (delayRealtime > 0.0f ? static_cast<double>(delayRealtime) : 0.0);
    Show();
}

void TutorialDialog::Show() {
    dialogs.Show(DialogName, {"", "", 0.0f, [this] { OnHidden(); }});
}

std::string TutorialDialog::Tap() {
    if (!IsButtonShown()) return {};
    const std::string tapped = target;
    Hide();
    return tapped;
}

void TutorialDialog::OnHidden() {
    // Forgotten before the write: what the new state shows may point the dialog anew.
    const std::int32_t step = completeStep;
    completeStep = -1;
    target.clear();
    hint.clear();
    if (step >= 1) player.SetTutorialState(step);
}

}  // namespace Tavrel::K590::UI::Tutorial
