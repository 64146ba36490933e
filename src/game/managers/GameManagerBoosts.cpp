// The game manager's boosts and air drops: speed boosts that queue and take over the game speed,
// the damage boost folded into the global damage bonus, the gold boost's indicator, and the two
// crates that drop on the game-time tick and open the boost dialogs when tapped.
#include "game/managers/GameManager.h"

#include "game/managers/TimeManager.h"
#include "game/rewards/AirDropCrate.h"

#include <algorithm>

namespace Tavrel::K590::Managers {

using Data::Boosters::DamageBoostData;
using Data::Boosters::SpeedBoostData;

// Either crate may be null and is then left without a hook. Whichever crate hides redraws both
// thresholds, so one of them can become finite again while its crate is still up; the IsShown
// checks in the drop methods cover that case.
void GameManager::SetAirDropCrates(Rewards::AirDropCrate* speed, Rewards::AirDropCrate* damage) {
    speedCrate = speed;
    damageCrate = damage;
    // However a crate goes, both drop times are drawn anew.
    for (auto* crate : {speedCrate, damageCrate}) {
        if (crate == nullptr) continue;
        crate->onHide = [this] {
            ResetDamageBoostCounter();
            ResetSpeedBoostCounter();
        };
    }
}

// A second set of subscriptions would count every boost down twice per tick, so a filled set ends
// the call. Without a time manager the set stays empty and a later call can still subscribe.
void GameManager::SubscribeClockTicks() {
    if (!clockTicks.Empty()) return;
    auto* time = TimeManager::Instance(GetScene());
    if (time == nullptr) return;
    clockTicks += time->OnRealTimeClockTick.Subscribe([this] { OnRealTimeClockTick(); });
    clockTicks += time->OnGameTimeClockTick.Subscribe([this] { OnGameTimeClockTick(); });
}

// ---- speed ----

void GameManager::UseSpeedBoost(const SpeedBoostData* boost, bool isTripleDuration) {
    if (boost == nullptr) return;
    // The list holds at most one boost per Id: a repeat lengthens the entry already there, whether
    // it is running or waiting.
    for (auto& started : speedBoosters) {
        if (started->Id() != boost->Id()) continue;
        started->ExtendDuration(boost->Duration());
        OnBoostDurationChanged.Raise(currentRunningSpeedBoost);
        return;
    }
    // The list owns a copy behind a pointer, so the raw running pointer survives the list growing
    // or being sorted. The newcomer takes over from the boost that ran before, which stays in the
    // list with its remaining time. The game speed itself follows on the next real-time tick.
    speedBoosters.push_back(std::make_unique<SpeedBoostData>(*boost, isTripleDuration));
    currentRunningSpeedBoost = speedBoosters.back().get();
    OnApplyBoost.Raise(currentRunningSpeedBoost);
}

// Runs once per real-time tick and charges only the running boost. A duration of 3 gives three
// boosted ticks, leaving 2, 1 and 0; the fourth finds 0, removes the boost and either starts a
// waiting one, charging it in that same tick, or returns to the base speed.
void GameManager::ApplySpeedBoost() {
    if (currentRunningSpeedBoost == nullptr && !RunSmallestWaitingSpeedBoost()) {
        ChangeGameSpeed(globalGameSpeedBonus);
        return;
    }
    if (currentRunningSpeedBoost->Duration() <= 0.0f) {
        const auto* over = currentRunningSpeedBoost;
        speedBoosters.erase(std::remove_if(speedBoosters.begin(), speedBoosters.end(),
                                           [over](const auto& boost) { return boost.get() == over; }),
                            speedBoosters.end());
        // The erase has destroyed this boost, and the call below leaves the pointer untouched when
        // the list is empty, so it must be cleared first.
        currentRunningSpeedBoost = nullptr;
        if (!RunSmallestWaitingSpeedBoost()) {
            ChangeGameSpeed(globalGameSpeedBonus);
            return;
        }
        // The waiting boost that takes over shows its indicator again.
        OnApplyBoost.Raise(currentRunningSpeedBoost);
    }
    ChangeGameSpeed(currentRunningSpeedBoost->SpeedModifier() + globalGameSpeedBonus);
    currentRunningSpeedBoost->ExtendDuration(-1.0f);
    OnBoostDurationChanged.Raise(currentRunningSpeedBoost);
}

bool GameManager::RunSmallestWaitingSpeedBoost() {
    if (speedBoosters.empty()) return false;
    // Sorting moves the owning pointers, not the boosts, and boosts that compare equal keep their
    // order of arrival.
    std::stable_sort(speedBoosters.begin(), speedBoosters.end(),
                     [](const auto& a, const auto& b) { return SpeedBoostData::Comparison(*a, *b); });
    currentRunningSpeedBoost = speedBoosters.front().get();
    return true;
}

void GameManager::ChangeGameSpeed(float speed) {
    if (auto* time = TimeManager::Instance(GetScene())) time->SetGameSpeed(speed);
}

// ---- damage and gold ----

void GameManager::UseDamageBoost(const DamageBoostData* boost, bool isTripleDuration) {
    if (boost == nullptr) return;
    // Only one damage boost exists at a time. Another one adds its duration, while the bonus of
    // the running one stays.
    if (currentRunningDamageBoost) {
        currentRunningDamageBoost->ExtendDuration(boost->Duration());
        OnBoostDurationChanged.Raise(currentRunningDamageBoost.get());
        return;
    }
    currentRunningDamageBoost = std::make_unique<DamageBoostData>(*boost, isTripleDuration);
    // Damage changes at once, without waiting for a tick as the speed does.
    ComputeGlobalDamageBonus();
    OnApplyBoost.Raise(currentRunningDamageBoost.get());
}

void GameManager::ApplyDamageBoost() {
    if (!currentRunningDamageBoost) return;
    if (currentRunningDamageBoost->Duration() <= 0.0f) {
        // Listeners get the expired boost while it still exists; the bonus is computed after the
        // reset, so that it no longer counts.
        OnBoostDurationChanged.Raise(currentRunningDamageBoost.get());
        currentRunningDamageBoost.reset();
        ComputeGlobalDamageBonus();
        return;
    }
    currentRunningDamageBoost->ExtendDuration(-1.0f);
    OnBoostDurationChanged.Raise(currentRunningDamageBoost.get());
}

// A null boost announces the gold boost, which has no entry among the running boosts.
void GameManager::UseGoldBoost() { OnApplyBoost.Raise(nullptr); }

void GameManager::ChangeGoldBoostDuration(float duration) { OnGoldBoostDurationChanged.Raise(duration); }

void GameManager::ReceiveBoostGold(const Tavrel::Common::Numerics::Big& amount) {
    if (playerController) playerController->ReceiveGold(amount);
}

// The running boosts are set to zero, not deleted, so the next tick ends them along its usual
// path. Waiting speed boosts are dropped here, or one would take over on that tick; with none
// running, the whole list is emptied.
void GameManager::EndBoosts() {
    if (currentRunningSpeedBoost != nullptr) {
        currentRunningSpeedBoost->SetDuration(0.0f);
        OnBoostDurationChanged.Raise(currentRunningSpeedBoost);
    }
    const auto* running = currentRunningSpeedBoost;
    speedBoosters.erase(std::remove_if(speedBoosters.begin(), speedBoosters.end(),
                                       [running](const auto& boost) { return boost.get() != running; }),
                        speedBoosters.end());
    if (currentRunningDamageBoost) {
        currentRunningDamageBoost->SetDuration(0.0f);
        OnBoostDurationChanged.Raise(currentRunningDamageBoost.get());
    }
}

// ---- the clocks and the crates ----

void GameManager::OnRealTimeClockTick() {
    ApplySpeedBoost();
    ApplyDamageBoost();
}

void GameManager::OnGameTimeClockTick() {
    if (!sessionData || !sessionData->IsStarted()) return;
    // Mana regenerates here once the player's skills are in.
    currentInactiveTime += 1.0f;
    currentTimeInWave += 1.0f;
    // The speed crate goes first, and at most one crate drops per tick.
    if (!DropSpeedBoost()) DropDamageBoost();
}

bool GameManager::DropSpeedBoost() {
    // A crate still flying is not dropped again.
    if (speedCrate == nullptr || speedCrate->IsShown()) return false;
    // A running speed boost holds the drop back without clearing the time counted so far.
    if (currentInactiveTime < preferredInactiveTime || IsCurrentlyBoostSpeed()) return false;
    currentInactiveTime = 0.0f;
    // No count reaches this value, so nothing more is due until a counter reset draws a new
    // threshold.
    preferredInactiveTime = std::numeric_limits<float>::max();
    speedCrate->Show([this] { OpenSpeedCrate(); });
    return true;
}

bool GameManager::DropDamageBoost() {
    if (damageCrate == nullptr || damageCrate->IsShown()) return false;
    if (currentTimeInWave < preferredTimeInWave || IsCurrentlyBoostDamage()) return false;
    currentTimeInWave = 0.0f;
    preferredTimeInWave = std::numeric_limits<float>::max();
    damageCrate->Show([this] { OpenDamageCrate(); });
    return true;
}

void GameManager::OpenSpeedCrate() {
    if (airDropConfig == nullptr) return;
    // The boost is drawn when the crate is opened, not when it drops.
    const auto& boost = airDropConfig->SpeedBoost(context.random.play);
    if (boostDialogs) boostDialogs->OpenSpeedBoostDialog(boost);
}

void GameManager::OpenDamageCrate() {
    if (airDropConfig == nullptr) return;
    const auto& boost = airDropConfig->DamageBoost(context.random.play);
    if (boostDialogs) boostDialogs->OpenDamageBoostDialog(boost);
}

// Only the threshold is redrawn; the time already counted stays. Without a configuration the old
// threshold remains.
void GameManager::ResetSpeedBoostCounter() {
    if (airDropConfig) preferredInactiveTime = airDropConfig->PreferredInactiveTime(context.random.play);
}

void GameManager::ResetDamageBoostCounter() {
    if (airDropConfig) preferredTimeInWave = airDropConfig->PreferredTimeInWave(context.random.play);
}

}  // namespace Tavrel::K590::Managers
