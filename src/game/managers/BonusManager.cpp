// The timed bonuses: planning an eligible bonus's icon, the payments of the bonus dialogs, and what
// going away and coming back do to them.
#include "game/managers/BonusManager.h"

namespace Tavrel::K590::Managers {

using Tavrel::Common::Numerics::Big;

BonusManager::BonusManager(GameContext& context_, std::function<Tavrel::Engine::Timeline&()> timeline_,
                           std::function<std::int32_t()> currentWave_)
    : context(context_), timeline(std::move(timeline_)), currentWave(std::move(currentWave_)) {}

void BonusManager::SetBonusSettings(const Data::Bonus::BonusAssets& settings) {
    gemBonus.SetSettings(settings.gem);
    goldBonus.SetSettings(settings.gold);
    medalBonus.SetSettings(settings.medal);
}

void BonusManager::PlanGemBonus() {
    if (!gemBonus.IsEligible(advertisementBroker)) return;
    timeline().Plan(gemBonus.MinimumTimeBetweenClaim(), [this] { ShowGemBonus(); });
}

void BonusManager::PlanGoldBonus() {
    if (!goldBonus.IsEligible()) return;
    timeline().Plan(goldBonus.MinimumTimeBetweenClaim(), [this] { ShowGoldBonus(); });
}

void BonusManager::PlanMedalBonus() {
    if (!medalBonus.IsEligible()) return;
    timeline().Plan(medalBonus.MinimumTimeBetweenClaim(), [this] { ShowMedalBonus(); });
}

void BonusManager::ClaimGemBonus() {
    gemBonus.Claim(*playerController);
}

Big BonusManager::GoldBonusAmount() {
    return goldBonus.GoldAmount(currentWave(), playerController->ResetTime());
}

void BonusManager::ClaimGoldBonus() {
    // The gold and the moment of the claim are one commit.
    const auto batch = context.store.BatchFlushes();
    goldBonus.Claim(*playerController, currentWave(), playerController->ResetTime());
    playerController->SaveChanges();
}

void BonusManager::ClaimMedalBonus() {
    medalBonus.Claim(*playerController);
}

void BonusManager::ClaimDoubleMedalBonus(bool useGem) {
    // The gem and the medals it bought are one commit.
    const auto batch = context.store.BatchFlushes();
    if (useGem) playerController->UseGem(1.0f);
    medalBonus.ClaimDouble(*playerController);
}

void BonusManager::OnPreviousWave() {
    medalBonus.DecreaseWave();
    PlanMedalBonus();
}

void BonusManager::OnApplicationPause(bool pause, bool runStarted) {
    if (pause) {
        OnHideBonus.Raise(Data::Bonus::BonusKind::Gem);
        return;
    }
    if (!runStarted) return;
    gemBonus.Online();
    PlanGemBonus();
    PlanGoldBonus();
    medalBonus.IncreaseWave();
}

}  // namespace Tavrel::K590::Managers
