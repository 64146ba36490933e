// The timed bonuses: the gem, gold and medal icons, each planned on a timeline once eligible, the
// payments their dialogs ask for, and what going away and coming back do to them.
#pragma once

#include "engine/core/Event.h"
#include "engine/time/Timeline.h"
#include "game/common/GameContext.h"
#include "game/common/numerics/Big.h"
#include "game/data/ads/IAdvertisementBroker.h"
#include "game/data/bonus/BonusAssets.h"
#include "game/data/bonus/BonusKind.h"
#include "game/data/bonus/GemBonus.h"
#include "game/data/bonus/GoldBonus.h"
#include "game/data/bonus/MedalBonus.h"
#include "game/managers/IPlayerController.h"

#include <cstdint>
#include <functional>

namespace Tavrel::K590::Managers {

class BonusManager {
public:
    // `timeline` is where the icons are planned; `currentWave` is the run's wave now.
    BonusManager(GameContext& context, std::function<Tavrel::Engine::Timeline&()> timeline,
                 std::function<std::int32_t()> currentWave);
    BonusManager(const BonusManager&) = delete;
    BonusManager& operator=(const BonusManager&) = delete;

    // The authored settings, before the scene's first frame; without them the defaults apply.
    void SetBonusSettings(const Data::Bonus::BonusAssets& settings);
    // Who is paid: wired once, before the first claim.
    void Connect(IPlayerController& player) { playerController = &player; }
    // The rewarded-video broker the gem bonus asks; may be missing (then no gem bonus is offered).
    void SetAdvertisementBroker(Data::Ads::IAdvertisementBroker* broker) { advertisementBroker = broker; }
    Data::Ads::IAdvertisementBroker* AdvertisementBroker() const { return advertisementBroker; }

    Data::Bonus::GemBonus& GemBonus() { return gemBonus; }
    Data::Bonus::GoldBonus& GoldBonus() { return goldBonus; }
    Data::Bonus::MedalBonus& MedalBonus() { return medalBonus; }
    // An eligible bonus is shown after its `minimumTimeBetweenClaim` seconds of the timeline.
    void PlanGemBonus();
    void PlanGoldBonus();
    void PlanMedalBonus();
    // Ask the main screen for the icon (OnShowBonus).
    void ShowGemBonus() { OnShowBonus.Raise(Data::Bonus::BonusKind::Gem); }
    void ShowGoldBonus() { OnShowBonus.Raise(Data::Bonus::BonusKind::Gold); }
    void ShowMedalBonus() { OnShowBonus.Raise(Data::Bonus::BonusKind::Medal); }
    // The bonus dialogs' payments.
    void ClaimGemBonus();
    void ClaimGoldBonus();
    void ClaimMedalBonus();
    // Twice the medals, for one gem (`useGem`) or after a watched video.
    void ClaimDoubleMedalBonus(bool useGem);
    // The gold bonus for the wave and resets of now, as its dialog shows it; the claim pays this.
    Tavrel::Common::Numerics::Big GoldBonusAmount();

    // The run moved on a wave (a gem icon may come), or fell back one (towards the medal bonus).
    void OnNextWave() { PlanGemBonus(); }
    void OnPreviousWave();
    // Going to the background (true) hides the gem icon; coming back to a started run plans them.
    void OnApplicationPause(bool pause, bool runStarted);

    // The main screen shows the bonus's icon, or hides it (the gem icon when the game goes away).
    Tavrel::Engine::Event<Data::Bonus::BonusKind> OnShowBonus;
    Tavrel::Engine::Event<Data::Bonus::BonusKind> OnHideBonus;

private:
    GameContext& context;
    std::function<Tavrel::Engine::Timeline&()> timeline;
    std::function<std::int32_t()> currentWave;
    IPlayerController* playerController = nullptr;
    Data::Ads::IAdvertisementBroker* advertisementBroker = nullptr;
    Data::Bonus::GemBonus gemBonus{context};
    Data::Bonus::GoldBonus goldBonus{context};
    Data::Bonus::MedalBonus medalBonus{context};
};

}  // namespace Tavrel::K590::Managers
