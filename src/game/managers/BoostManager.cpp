// The running boosts: the speed boosts' queue and the game speed, the damage boost, and the gold
// boost's indicator.
#include "game/managers/BoostManager.h"

#include <algorithm>

namespace Tavrel::K590::Managers {

using Data::Boosters::DamageBoostData;
using Data::Boosters::SpeedBoostData;

// Keeps the started boosts and counts the running ones down by one second per real-time tick.
// `speedBoosters` owns the speed boosts, while `currentRunningSpeedBoost` merely points at one of
// them and must be cleared or moved when that one is erased. A boost that reaches 0 is ended by
// the following tick, which hands the game speed to a waiting boost or back to the global bonus.
// Damage has a single slot, and its callback runs after the slot changes, so DamageBonus already
// gives the new value.
BoostManager::BoostManager(TimeManager& time_, std::function<void()> damageBoostChanged_)
    : time(time_), damageBoostChanged(std::move(damageBoostChanged_)) {}

// ---- speed ----

void BoostManager::UseSpeedBoost(const SpeedBoostData* boost, bool isTripleDuration) {
    if (boost == nullptr) return;
    for (auto& started : speedBoosters) {
        if (started->Id() != boost->Id()) continue;
        // The started copy gains the seconds, running or waiting: 5 left plus a boost of 30 makes
        // 35.
        started->ExtendDuration(boost->Duration());
        OnBoostDurationChanged.Raise(currentRunningSpeedBoost);
        return;
    }
    // A copy is counted down, so the caller's data keeps its duration. Holding it by pointer keeps
    // its address valid when the vector grows or is sorted.
    speedBoosters.push_back(std::make_unique<SpeedBoostData>(*boost, isTripleDuration));
    currentRunningSpeedBoost = speedBoosters.back().get();
    OnApplyBoost.Raise(currentRunningSpeedBoost);
}

void BoostManager::ApplySpeedBoost() {
    // The queue is searched only when nothing runs; past this block the running pointer is set.
    if (currentRunningSpeedBoost == nullptr && !RunSmallestWaitingSpeedBoost()) {
        ChangeGameSpeed(globalGameSpeedBonus);
        return;
    }
    // Checked before the countdown, so a boost of 2 seconds drives the speed on two ticks and ends
    // on the third.
    if (currentRunningSpeedBoost->Duration() <= 0.0f) {
        const auto* over = currentRunningSpeedBoost;
        speedBoosters.erase(std::remove_if(speedBoosters.begin(), speedBoosters.end(),
                                           [over](const auto& boost) { return boost.get() == over; }),
                            speedBoosters.end());
        // The erase has just freed this boost, so the pointer must be cleared before another is
        // chosen.
        currentRunningSpeedBoost = nullptr;
        if (!RunSmallestWaitingSpeedBoost()) {
            ChangeGameSpeed(globalGameSpeedBonus);
            return;
        }
        // The waiting boost that takes over shows its indicator again.
        OnApplyBoost.Raise(currentRunningSpeedBoost);
    }
    // The parts are added: a modifier of 1 on the default bonus of 1 gives speed 2. Setting it on
    // each tick also picks up a changed global bonus. A boost that has just taken over spends its
    // first second here.
    ChangeGameSpeed(currentRunningSpeedBoost->SpeedModifier() + globalGameSpeedBonus);
    currentRunningSpeedBoost->ExtendDuration(-1.0f);
    OnBoostDurationChanged.Raise(currentRunningSpeedBoost);
}

bool BoostManager::RunSmallestWaitingSpeedBoost() {
    if (speedBoosters.empty()) return false;
    // Equal boosts keep their order in the queue, and sorting moves the owning pointers, not the
    // boosts.
    std::stable_sort(speedBoosters.begin(), speedBoosters.end(),
                     [](const auto& a, const auto& b) { return SpeedBoostData::Comparison(*a, *b); });
    currentRunningSpeedBoost = speedBoosters.front().get();
    return true;
}

void BoostManager::ChangeGameSpeed(float speed) { time.SetGameSpeed(speed); }

// ---- damage and gold ----

void BoostManager::UseDamageBoost(const DamageBoostData* boost, bool isTripleDuration) {
    if (boost == nullptr) return;
    if (currentRunningDamageBoost) {
        // The running modifier stays even if the new boost's differs, so the global damage bonus
        // needs no update.
        currentRunningDamageBoost->ExtendDuration(boost->Duration());
        OnBoostDurationChanged.Raise(currentRunningDamageBoost.get());
        return;
    }
    currentRunningDamageBoost = std::make_unique<DamageBoostData>(*boost, isTripleDuration);
    damageBoostChanged();
    OnApplyBoost.Raise(currentRunningDamageBoost.get());
}

void BoostManager::ApplyDamageBoost() {
    if (!currentRunningDamageBoost) return;
    if (currentRunningDamageBoost->Duration() <= 0.0f) {
        // Raised while the boost still exists, so listeners can read its spent duration; the reset
        // must come before the callback, or DamageBonus would still count it.
        OnBoostDurationChanged.Raise(currentRunningDamageBoost.get());
        currentRunningDamageBoost.reset();
        damageBoostChanged();
        return;
    }
    currentRunningDamageBoost->ExtendDuration(-1.0f);
    OnBoostDurationChanged.Raise(currentRunningDamageBoost.get());
}

float BoostManager::DamageBonus() const { return currentRunningDamageBoost ? currentRunningDamageBoost->DamageModifier() : 0.0f; }

void BoostManager::UseGoldBoost() { OnApplyBoost.Raise(nullptr); }

void BoostManager::ChangeGoldBoostDuration(float duration) { OnGoldBoostDurationChanged.Raise(duration); }

void BoostManager::OnRealTimeClockTick() {
    ApplySpeedBoost();
    ApplyDamageBoost();
}

void BoostManager::EndBoosts() {
    if (currentRunningSpeedBoost != nullptr) {
        // The running boost is kept at 0 for the next tick to end, which also restores the game
        // speed.
        currentRunningSpeedBoost->SetDuration(0.0f);
        OnBoostDurationChanged.Raise(currentRunningSpeedBoost);
    }
    const auto* running = currentRunningSpeedBoost;
    // Waiting boosts go now, so none can take over on that tick.
    speedBoosters.erase(std::remove_if(speedBoosters.begin(), speedBoosters.end(),
                                       [running](const auto& boost) { return boost.get() != running; }),
                        speedBoosters.end());
    if (currentRunningDamageBoost) {
        // DamageBonus still includes this boost until ApplyDamageBoost removes it.
        currentRunningDamageBoost->SetDuration(0.0f);
        OnBoostDurationChanged.Raise(currentRunningDamageBoost.get());
    }
}

}  // namespace Tavrel::K590::Managers
