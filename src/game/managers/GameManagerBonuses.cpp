// The game manager's share of the timed bonuses: planning an eligible bonus's icon on the manager's
// timeline, the payments of the bonus dialogs, and what going away and coming back do to them.
#include "game/managers/GameManager.h"

#include "engine/time/Timeline.h"

namespace Tavrel::K590::Managers {

using Tavrel::Common::Numerics::Big;

void GameManager::SetBonusSettings(const Data::Bonus::BonusAssets& settings) {
    gemBonus.SetSettings(settings.gem);
    goldBonus.SetSettings(settings.gold);
    medalBonus.SetSettings(settings.medal);
}

Tavrel::Engine::Timeline& GameManager::BonusTimeline() {
    if (auto* timeline = Object().GetComponent<Tavrel::Engine::Timeline>()) return *timeline;
    return Object().AddComponent<Tavrel::Engine::Timeline>();
}

void GameManager::PlanGemBonus() {
    if (!gemBonus.IsEligible(advertisementBroker)) return;
    BonusTimeline().Plan(gemBonus.MinimumTimeBetweenClaim(), [this] { ShowGemBonus(); });
}

void GameManager::PlanGoldBonus() {
    if (!goldBonus.IsEligible()) return;
    BonusTimeline().Plan(goldBonus.MinimumTimeBetweenClaim(), [this] { ShowGoldBonus(); });
}

void GameManager::PlanMedalBonus() {
    if (!medalBonus.IsEligible()) return;
    BonusTimeline().Plan(medalBonus.MinimumTimeBetweenClaim(), [this] { ShowMedalBonus(); });
}

void GameManager::ClaimGemBonus() {
    if (playerController != nullptr) gemBonus.Claim(*playerController);
}

Big GameManager::GoldBonusAmount() {
    return goldBonus.GoldAmount(CurrentWaveIndex(), playerController ? playerController->ResetTime() : 0);
}

void GameManager::ClaimGoldBonus() {
    if (playerController == nullptr) return;
    goldBonus.Claim(*playerController, CurrentWaveIndex(), playerController->ResetTime());
}

void GameManager::ClaimMedalBonus() {
    if (playerController != nullptr) medalBonus.Claim(*playerController);
}

void GameManager::ClaimDoubleMedalBonus(bool useGem) {
    if (playerController == nullptr) return;
    // The gem and the medals it bought are one commit.
    const auto batch = context.store.BatchFlushes();
    if (useGem) playerController->UseGem(1.0f);
    medalBonus.ClaimDouble(*playerController);
}

void GameManager::PauseBonuses(bool pause) {
    if (pause) {
        OnHideBonus.Raise(Data::Bonus::BonusKind::Gem);
        return;
    }
    if (!sessionData->IsStarted()) return;
    gemBonus.Online();
    PlanGemBonus();
    PlanGoldBonus();
    medalBonus.IncreaseWave();
}

}  // namespace Tavrel::K590::Managers
