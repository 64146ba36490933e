// Working out, growing and paying the offline gold.
#include "game/managers/OfflineGoldOffer.h"

#include "game/player/PlayerData.h"

namespace Tavrel::K590::Managers {

void OfflineGoldOffer::Receive(float minute, const Big& killGold) {
    // The negated test also turns away a NaN minute.
    if (!(minute > 0.0f) || player->TutorialState() <= Player::PlayerData::kLastTutorialState) return;
    // A kill worth 5 gold, 30 minutes away and a bonus of 0.25 give 5 × 10 × 30 × 1.25 = 1875.
    const Big gold = killGold * kKillsPerMinute * minute * (1.0f + player->OfflineGoldBonus());
    offer = offer ? *offer + gold : gold;
    OnOfferChanged.Raise();
}

bool OfflineGoldOffer::Collect() {
    if (!offer) return false;
    // Copied first because Paid() empties the offer; with it emptied before the payment, a
    // listener that collects again finds nothing.
    const Big amount = *offer;
    Paid();
    player->ReceiveOfflineGold(amount);
    return true;
}

bool OfflineGoldOffer::CanDoubleWithGem() const { return offer && !waitingForVideo && player->IsEnoughGem(kDoubleGemPrice); }

bool OfflineGoldOffer::CollectDoubledWithGem() {
    if (!CanDoubleWithGem()) return false;
    const Big amount = *offer;
    Paid();
    player->ReceiveOfflineGold(amount, kDoubleGemPrice);
    return true;
}

bool OfflineGoldOffer::DoubleWithVideo(Data::Ads::IAdvertisementBroker& broker) {
    if (!offer || waitingForVideo || !broker.IsReady()) return false;
    waitingForVideo = true;
    const std::uint64_t request = ++videoRequest;
    broker.RequestVideoAd([this, request, weak = std::weak_ptr<int>(alive)] {
        // The weak pointer is tested before any member, as the offer object may be gone by then.
        // The number turns away a late reward of request 1 while request 2 waits.
        if (!weak.lock() || !waitingForVideo || request != videoRequest || !offer) return;
        const Big amount = *offer;
        Paid();
        player->ReceiveOfflineGold(amount * 2.0f);
    });
    return true;
}

void OfflineGoldOffer::Paid() {
    offer.reset();
    // Taking the offer another way also voids the reward of a video still pending.
    waitingForVideo = false;
    OnOfferChanged.Raise();
}

}  // namespace Tavrel::K590::Managers
