// The gem bonus dialog's claim: a rewarded video asked for, and the gems paid once it was watched.
#include "game/ui/main/GemBonusDialog.h"

namespace Tavrel::K590::UI::Main {

bool GemBonusDialog::Show() { return dialogs.Show(DialogName, {title, message, 0.0f, {}}); }

void GemBonusDialog::Initialize() {
    amountText = "<sprite name=gem> " + std::to_string(manager.Bonuses().GemBonus().Amount());
    waitingForVideo = false;
}

bool GemBonusDialog::IsClaimInteractable() const {
    const auto* broker = manager.AdvertisementBroker();
    return IsShown() && !waitingForVideo && broker != nullptr && broker->IsReady();
}

void GemBonusDialog::ClaimBonus() {
    if (!IsClaimInteractable()) return;
    waitingForVideo = true;
    manager.AdvertisementBroker()->RequestVideoAd([this, weak = std::weak_ptr<int>(alive)] {
        if (weak.lock()) OnRewarded();
    });
}

void GemBonusDialog::OnRewarded() {
    // The video was watched: the gems are the player's even when the dialog went meanwhile.
    waitingForVideo = false;
    manager.Bonuses().ClaimGemBonus();
    Close();
}

}  // namespace Tavrel::K590::UI::Main
