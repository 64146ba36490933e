// The main screen's bonus panel: the icons the game manager asks for, the dialogs their taps open,
// and the panel that goes once its last icon has gone.
#include "game/ui/main/MainMenu.h"

namespace Tavrel::K590::UI::Main {

using Data::Bonus::BonusKind;

// Both callbacks capture this and stay in the subscription set, so the menu must outlive them or
// clear the set first. A kind without a case here changes nothing.
void MainMenu::FollowBonuses() {
    subscriptions += manager.Bonuses().OnShowBonus.Subscribe([this](BonusKind kind) {
        switch (kind) {
            case BonusKind::Gem:
                ShowGemBonus();
                break;
            case BonusKind::Gold:
                ShowGoldBonus();
                break;
            case BonusKind::Medal:
                ShowMedalBonus();
                break;
        }
    });
    subscriptions += manager.Bonuses().OnHideBonus.Subscribe([this](BonusKind kind) {
        switch (kind) {
            case BonusKind::Gem:
                HideGemBonus();
                break;
            case BonusKind::Gold:
                HideGoldBonus();
                break;
            case BonusKind::Medal:
                HideMedalBonus();
                break;
        }
    });
}

void MainMenu::ShowGemBonus() {
    bonusPanel = true;
    gemBonusIcon = true;
}

void MainMenu::ShowGoldBonus() {
    bonusPanel = true;
    goldBonusIcon = true;
}

void MainMenu::ShowMedalBonus() {
    // The request is dropped, not queued: once the gem icon has gone, the medal icon appears only
    // if it is asked for again.
    if (gemBonusIcon) return;
    bonusPanel = true;
    medalBonusIcon = true;
}

void MainMenu::ClaimGemBonus() {
    if (!gemBonusIcon) return;
    // Initialize runs only when Show reports true, so a dialog that did not open anew is not
    // reset; the icon goes in either case.
    if (gemBonusDialog.Show()) gemBonusDialog.Initialize();
    HideGemBonus();
}

void MainMenu::ClaimGoldBonus() {
    if (!goldBonusIcon) return;
    if (goldBonusDialog.Show()) goldBonusDialog.Initialize();
    HideGoldBonus();
}

void MainMenu::ClaimMedalBonus() {
    if (!medalBonusIcon) return;
    // The bonus is read at the tap, not when the icon was asked for, so the dialog shows the
    // amounts as they stand now.
    if (medalBonusDialog.Show()) medalBonusDialog.Initialize(manager.Bonuses().MedalBonus());
    HideMedalBonus();
}

void MainMenu::HideGemBonus() {
    // The flag must fall before HideBonusPanel runs, because that method decides from the flags.
    gemBonusIcon = false;
    HideBonusPanel();
}

void MainMenu::HideGoldBonus() {
    goldBonusIcon = false;
    HideBonusPanel();
}

void MainMenu::HideMedalBonus() {
    medalBonusIcon = false;
    HideBonusPanel();
}

void MainMenu::HideBonusPanel() {
    // With gem and gold showing, hiding gem leaves the panel up and hiding gold then closes it; a
    // call while an icon remains does nothing.
    if (!gemBonusIcon && !goldBonusIcon && !medalBonusIcon) bonusPanel = false;
}

}  // namespace Tavrel::K590::UI::Main
