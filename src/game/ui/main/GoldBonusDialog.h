// The gold bonus dialog as a view-model: when initialised it shows the gold bonus for the wave and
// resets of now; its claim pays that amount through the game manager and closes the dialog.
#pragma once

#include "engine/ui/DialogService.h"
#include "game/managers/GameManager.h"

#include <string>

namespace Tavrel::K590::UI::Main {

class GoldBonusDialog {
public:
    // What the dialog says, in the language shown.
    std::string title = "Gold Bonus";
    std::string message = "A gift of gold for your battle";

    static constexpr const char* DialogName = "Gold Bonus Dialog";

    GoldBonusDialog(Managers::GameManager& manager, Tavrel::Engine::DialogService& dialogs) : manager(manager), dialogs(dialogs) {}
    GoldBonusDialog(const GoldBonusDialog&) = delete;
    GoldBonusDialog& operator=(const GoldBonusDialog&) = delete;

    // Shows the dialog by name; nothing when it is already shown.
    bool Show();
    void Initialize();
    bool IsShown() const { return dialogs.IsShown(DialogName); }
    // The claim button's tap; nothing while the dialog is not shown, so one dialog pays once.
    void ClaimBonus();
    void Close() { dialogs.Hide(DialogName); }

    const std::string& AmountText() const { return amountText; }

private:
    Managers::GameManager& manager;
    Tavrel::Engine::DialogService& dialogs;
    std::string amountText;
};

}  // namespace Tavrel::K590::UI::Main
