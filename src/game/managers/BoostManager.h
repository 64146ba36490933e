// The running boosts: speed boosts that queue and take over the game speed one at a time, the
// damage boost that the game folds into its global damage bonus, and the gold boost's indicator.
// The real-time heartbeat counts them down; a reset ends them.
#pragma once

#include "engine/core/Event.h"
#include "game/common/time/TimeManager.h"
#include "game/data/boosters/BaseBoostData.h"
#include "game/data/boosters/DamageBoostData.h"
#include "game/data/boosters/SpeedBoostData.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tavrel::K590::Managers {

class BoostManager {
public:
    // `damageBoostChanged` runs when a damage boost starts or ends: the global damage bonus follows it.
    BoostManager(TimeManager& time, std::function<void()> damageBoostChanged);
    BoostManager(const BoostManager&) = delete;
    BoostManager& operator=(const BoostManager&) = delete;

    // A speed boost of an id already started extends it by the plain duration; another id runs at
    // once, and the one it displaced waits.
    void UseSpeedBoost(const Data::Boosters::SpeedBoostData* boost, bool isTripleDuration);
    // One real second of the running speed boost; the game speed follows it.
    void ApplySpeedBoost();
    // Makes the waiting boost with the smallest modifier the running one; false when none waits.
    bool RunSmallestWaitingSpeedBoost();
    void ChangeGameSpeed(float speed);
    // A running damage boost is extended by the plain duration, whatever the id.
    void UseDamageBoost(const Data::Boosters::DamageBoostData* boost, bool isTripleDuration);
    void ApplyDamageBoost();
    // The gold boost indicator shows (raised with no boost).
    void UseGoldBoost();
    void ChangeGoldBoostDuration(float duration);

    // One real second: both running boosts count down.
    void OnRealTimeClockTick();

    // What a reset of the run does to the boosts: the running speed and damage boosts drop to 0
    // seconds (they end on the next real-time tick) and every waiting speed boost goes.
    void EndBoosts();
    float GlobalGameSpeedBonus() const { return globalGameSpeedBonus; }
    void SetGlobalGameSpeedBonus(float value) { globalGameSpeedBonus = value; }
    void ResetGlobalGameSpeedBonus() { globalGameSpeedBonus = 1.0f; }

    bool IsCurrentlyBoostSpeed() const { return currentRunningSpeedBoost != nullptr; }
    bool IsCurrentlyBoostDamage() const { return currentRunningDamageBoost != nullptr; }
    const Data::Boosters::SpeedBoostData* CurrentRunningSpeedBoost() const { return currentRunningSpeedBoost; }
    const Data::Boosters::DamageBoostData* CurrentRunningDamageBoost() const { return currentRunningDamageBoost.get(); }
    // The running damage boost's share of the global damage bonus (0 without one).
    float DamageBonus() const;
    std::size_t SpeedBoosterCount() const { return speedBoosters.size(); }

    // A damage boost starts, a speed boost takes over the game speed, or the gold boost starts (null).
    Tavrel::Engine::Event<const Data::Boosters::BaseBoostData*> OnApplyBoost;
    // A running boost's duration changed; 0 or less means it is over.
    Tavrel::Engine::Event<const Data::Boosters::BaseBoostData*> OnBoostDurationChanged;
    Tavrel::Engine::Event<float> OnGoldBoostDurationChanged;

private:
    TimeManager& time;
    std::function<void()> damageBoostChanged;
    // Every speed boost started and not yet over; the running one is among them.
    std::vector<std::unique_ptr<Data::Boosters::SpeedBoostData>> speedBoosters;
    Data::Boosters::SpeedBoostData* currentRunningSpeedBoost = nullptr;
    std::unique_ptr<Data::Boosters::DamageBoostData> currentRunningDamageBoost;
    float globalGameSpeedBonus = 1.0f;
};

}  // namespace Tavrel::K590::Managers
