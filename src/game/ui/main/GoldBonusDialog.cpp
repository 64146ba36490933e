// The gold bonus dialog's amount and its one claim.
#include "game/ui/main/GoldBonusDialog.h"

namespace Tavrel::K590::UI::Main {

bool GoldBonusDialog::Show() { return dialogs.Show(DialogName, {title, message, 0.0f, {}}); }

void GoldBonusDialog::Initialize() { amountText = manager.Bonuses().GoldBonusAmount().ToString(); }

void GoldBonusDialog::ClaimBonus() {
    if (!IsShown()) return;
    manager.Bonuses().ClaimGoldBonus();
    Close();
}

}  // namespace Tavrel::K590::UI::Main
