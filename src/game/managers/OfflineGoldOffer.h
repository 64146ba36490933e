// The gold offered for the time away from a started run: worked out when the game comes back, held
// until the player takes it (once, or twice over for a gem or a watched video), and grown by a
// second return before that. Nothing is offered before the tutorial is finished.
#pragma once

#include "engine/core/Event.h"
#include "game/common/numerics/Big.h"
#include "game/data/ads/IAdvertisementBroker.h"
#include "game/managers/IPlayerController.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Tavrel::K590::Managers {

class OfflineGoldOffer {
public:
    using Big = Tavrel::Common::Numerics::Big;

    // Gold of this many regular kills a minute away.
    static constexpr float kKillsPerMinute = 10.0f;
    static constexpr float kDoubleGemPrice = 1.0f;

    OfflineGoldOffer() = default;
    OfflineGoldOffer(const OfflineGoldOffer&) = delete;
    OfflineGoldOffer& operator=(const OfflineGoldOffer&) = delete;

    void Connect(IPlayerController& player) { this->player = &player; }

    // `minute` minutes away on a wave whose regular kill pays `killGold` before bonuses: the offer
    // grows by killGold × 10 × minute × (1 + the offline gold bonus). Nothing for no time.
    void Receive(float minute, const Big& killGold);
    // The gold waiting, or none.
    const std::optional<Big>& Offer() const { return offer; }

    // Each takes the whole offer; false, changing nothing, when there is none (or no gem to pay).
    bool Collect();
    bool CollectDoubledWithGem();
    bool CanDoubleWithGem() const;
    // Asks `broker` for a video; once it was watched the offer is paid twice over. False while a
    // request waits, without an offer or a ready video.
    bool DoubleWithVideo(Data::Ads::IAdvertisementBroker& broker);
    bool IsWaitingForVideo() const { return waitingForVideo; }

    // The offer appeared, grew or was taken.
    Tavrel::Engine::Event<> OnOfferChanged;

private:
    void Paid();

    IPlayerController* player = nullptr;
    std::optional<Big> offer;
    bool waitingForVideo = false;
    // The video request now waiting; a reward of any other is not paid.
    std::uint64_t videoRequest = 0;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace Tavrel::K590::Managers
