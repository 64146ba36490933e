// The "Tutorial Dialog": while shown it darkens the screen and leaves one button tappable, the
// tutorial button placed over its target. The target is the button's name as the window names it
// ("start", "pedestal-2", "claim-0"); tapping the tutorial button closes the dialog, which writes its
// step, and passes the tap on to the target.
#pragma once

#include "engine/time/Clock.h"
#include "engine/ui/DialogService.h"
#include "game/managers/PlayerController.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::UI::Tutorial {

class TutorialDialog {
public:
    static constexpr const char* DialogName = "Tutorial Dialog";

    // `realClock` times the delayed pointings: real seconds, whatever the game speed.
    TutorialDialog(Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::Clock& realClock)
        : player(player), dialogs(dialogs), realClock(realClock) {}
    TutorialDialog(const TutorialDialog&) = delete;
    TutorialDialog& operator=(const TutorialDialog&) = delete;

    // Shows the dialog pointing at `target` with the hint `hint` (a key of the hint texts); closing
    // it writes `step` as the tutorial state (0 or less writes nothing). An empty target throws
    // std::invalid_argument. Pointing again while shown moves the button.
    void SetUITarget(const std::string& target, std::int32_t step, const std::string& hint);
    // A pedestal of the run, by its place in the map's session pedestals.
    void SetWorldTarget(std::size_t sessionPedestal, std::int32_t step, const std::string& hint);
    // Shows the dialog at once, its button hidden until `delayRealtime` real seconds have passed.
    void SetUITargetDelayed(const std::string& target, float delayRealtime, std::int32_t step, const std::string& hint);

    bool IsShown() const { return dialogs.IsShown(DialogName); }
    // Shown, and the delay, if any, over: the button is there to be tapped.
    bool IsButtonShown() const { return IsShown() && realClock.Time() >= buttonAt; }
    const std::string& Target() const { return target; }
    const std::string& Hint() const { return hint; }
    std::int32_t CompleteStep() const { return completeStep; }

    // The tutorial button's tap: the dialog closes (writing its step) and the answer is the target
    // the tap passes on to; empty, and nothing happens, while the button is not shown.
    std::string Tap();
    // Closes the dialog; whatever closes it writes its step.
    void Hide() { dialogs.Hide(DialogName); }

private:
    void Show();
    void OnHidden();

    Managers::PlayerController& player;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::Clock& realClock;
    std::string target;
    std::string hint;
    std::int32_t completeStep = -1;
    double buttonAt = 0.0;
};

}  // namespace Tavrel::K590::UI::Tutorial
