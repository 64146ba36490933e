// The medal bonus dialog's amounts and its claim, doubled for a gem or a watched video.
#include "game/ui/main/MedalBonusDialog.h"

namespace Tavrel::K590::UI::Main {

namespace {

// Replaces only the first placeholder: "+{0}" with "25" gives "+25". A format without one comes
// back unchanged, so the amount does not show.
std::string WithValue(const std::string& format, const std::string& value) {
    std::string text = format;
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

bool MedalBonusDialog::Show() { return dialogs.Show(DialogName, {title, message, 0.0f, {}}); }

void MedalBonusDialog::Initialize(const Data::Bonus::MedalBonus& bonus) {
    singleText = WithValue(Format, std::to_string(bonus.Amount()));
    doubleText = WithValue(Format, std::to_string(bonus.Amount() * 2));
    doublePanel = false;
    waitingForVideo = false;
}

void MedalBonusDialog::ClaimBonus() {
    // While a video is awaited the single claim is refused, so the same bonus is not claimed here
    // and then again by OnRewarded.
    if (!IsClaimInteractable()) return;
    manager.Bonuses().ClaimMedalBonus();
    Close();
}

void MedalBonusDialog::ShowDouble() {
    if (IsShown()) doublePanel = true;
}

bool MedalBonusDialog::IsAdInteractable() const {
    const auto* broker = manager.AdvertisementBroker();
    // The broker may be null, so it is tested before IsReady; DoubleByAd relies on this check when
    // it uses the pointer untested.
    return IsShown() && doublePanel && !waitingForVideo && broker != nullptr && broker->IsReady();
}

bool MedalBonusDialog::IsGemInteractable() const {
    return IsShown() && doublePanel && !waitingForVideo && player.IsEnoughGem(1.0f);
}

void MedalBonusDialog::DoubleByGem() {
    if (!IsGemInteractable()) return;
    // True marks the doubling as bought with a gem; OnRewarded passes false for the video.
    manager.Bonuses().ClaimDoubleMedalBonus(true);
    Close();
}

void MedalBonusDialog::DoubleByAd() {
    if (!IsAdInteractable()) return;
    // Set before the request, so that if the reward came during the call itself, OnRewarded's
    // reset would not be overwritten.
    waitingForVideo = true;
    // The callback holds a raw this, so the weak token has to be locked before any member is
    // touched.
    manager.AdvertisementBroker()->RequestVideoAd([this, weak = std::weak_ptr<int>(alive)] {
        if (weak.lock()) OnRewarded();
    });
}

void MedalBonusDialog::OnRewarded() {
    waitingForVideo = false;
    manager.Bonuses().ClaimDoubleMedalBonus(false);
    Close();
}

}  // namespace Tavrel::K590::UI::Main
