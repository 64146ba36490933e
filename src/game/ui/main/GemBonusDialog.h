// The gem bonus dialog as a view-model: its claim button asks for a rewarded video and, once the
// video was watched, the game manager pays the gems and the dialog closes. The button is usable while
// a video is ready, and not from a request until its reward is paid.
#pragma once

#include "engine/ui/DialogService.h"
#include "game/managers/GameManager.h"

#include <memory>
#include <string>

namespace Tavrel::K590::UI::Main {

class GemBonusDialog {
public:
    // What the dialog says, in the language shown.
    std::string title = "Gem Bonus";
    std::string message = "Watch a video for free gems";

    static constexpr const char* DialogName = "Gem Bonus Dialog";

    GemBonusDialog(Managers::GameManager& manager, Tavrel::Engine::DialogService& dialogs) : manager(manager), dialogs(dialogs) {}
    GemBonusDialog(const GemBonusDialog&) = delete;
    GemBonusDialog& operator=(const GemBonusDialog&) = delete;

    // Shows the dialog by name; nothing when it is already shown.
    bool Show();
    // A new look at the bonus: a request that earned nothing (a skipped video) is forgotten.
    void Initialize();
    bool IsShown() const { return dialogs.IsShown(DialogName); }
    // The claim button's tap.
    void ClaimBonus();
    // The video was watched: the gems are paid and the dialog closes.
    void OnRewarded();
    void Close() { dialogs.Hide(DialogName); }

    bool IsClaimInteractable() const;
    bool IsWaitingForVideo() const { return waitingForVideo; }
    const std::string& AmountText() const { return amountText; }

private:
    Managers::GameManager& manager;
    Tavrel::Engine::DialogService& dialogs;
    bool waitingForVideo = false;
    std::string amountText;
    // A reward that arrives after the dialog is gone finds this expired.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace Tavrel::K590::UI::Main
