// A boost dialog at work: opening for a crate's boost, the start button after two real seconds, and
// the boost tripled for gems or a watched video, paid once.
#include "game/ui/main/BaseBoostDialog.h"

#include "game/common/time/TimeManager.h"

#include <cmath>
#include <cstdio>

namespace Tavrel::K590::UI::Main {

namespace {

// "{0:00}:{1:00}": the minutes of the hour and the seconds, two digits each.
std::string MinutesAndSeconds(float seconds) {
    const auto total = static_cast<long long>(std::floor(std::fmax(seconds, 0.0f)));
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", (total / 60) % 60, total % 60);
    return text;
}

}  // namespace

BaseBoostDialog::BaseBoostDialog(std::string name_, std::string titleKey_, Managers::GameManager& manager_,
                                 Managers::PlayerController& player_, Tavrel::Engine::DialogService& dialogs_,
                                 const Tavrel::Engine::StringTable& strings_, Data::Ads::IAdvertisementBroker* ads_)
    : manager(manager_), name(std::move(name_)), titleKey(std::move(titleKey_)), player(player_), dialogs(dialogs_), strings(strings_), ads(ads_) {}

void BaseBoostDialog::Open(const Data::Boosters::BaseBoostData& asset, float duration) {
    dialogs.Show(name, {strings.Text(titleKey), "", 0.0f, [this] { OnHide(); }});
    boost = &asset;
    descriptionText = asset.DisplayDescription(manager, strings);
    adInteractable = ads != nullptr && ads->IsReady();
    gemInteractable = player.IsEnoughGem(kTripleGemPrice);
    timeText = MinutesAndSeconds(duration);
    startVisible = false;
    count = 0;
    tick = {};
    tick = manager.Time().OnRealTimeClockTick.Subscribe([this] { OnRealTimeTick(); });
}

void BaseBoostDialog::OnRealTimeTick() {
    if (++count < kTicksBeforeStart) return;
    startVisible = true;
    tick = {};
}

void BaseBoostDialog::UseBoost() {
    if (boost == nullptr || !startVisible) return;
    Use(*boost, false);
    Close();
}

void BaseBoostDialog::TripleByGem() {
    // Asked again at the tap: the gems may have gone since the dialog opened.
    if (boost == nullptr || !player.IsEnoughGem(kTripleGemPrice)) return;
    const auto batch = manager.BatchSaves();
    player.UseGem(kTripleGemPrice);
    Use(*boost, true);
    Close();
}

void BaseBoostDialog::TripleByAd() {
    if (boost == nullptr || !IsAdInteractable() || ads == nullptr || !ads->IsReady()) return;
    pendingRequest = ++lastRequest;
    pendingBoost = boost;
    ads->RequestVideoAd([weak = std::weak_ptr<char>(alive), this, request = pendingRequest] {
        if (weak.expired()) return;
        OnRewarded(request);
    });
}

void BaseBoostDialog::OnRewarded(std::uint64_t request) {
    if (request == 0 || request != pendingRequest || pendingBoost == nullptr) return;
    const auto* paid = pendingBoost;
    pendingRequest = 0;
    pendingBoost = nullptr;
    Use(*paid, true);
    Close();
}

void BaseBoostDialog::Close() { dialogs.Hide(name); }

void BaseBoostDialog::OnHide() {
    tick = {};
    ResetCounter();
}

}  // namespace Tavrel::K590::UI::Main
