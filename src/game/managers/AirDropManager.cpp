// The air drop's two crates: when they drop, what their taps open, and their drop times.
#include "game/managers/AirDropManager.h"

#include "game/rewards/AirDropCrate.h"

namespace Tavrel::K590::Managers {

// Counts game seconds against two drawn thresholds and shows a crate when its counter gets there.
// A drop parks its threshold at the largest float, which keeps that crate from dropping again
// until a new time is drawn. The hide handler set here does that for both crates, and StartRun and
// StartWave draw times too. Without a configuration nothing is drawn, so the initial thresholds
// hold the crates back.
void AirDropManager::SetAirDropCrates(Rewards::AirDropCrate* speed, Rewards::AirDropCrate* damage) {
    speedCrate = speed;
    damageCrate = damage;
    for (auto* crate : {speedCrate, damageCrate}) {
        if (crate == nullptr) continue;
        crate->onHide = [this] {
            ResetDamageBoostCounter();
            ResetSpeedBoostCounter();
        };
    }
}

void AirDropManager::OnGameTimeClockTick() {
    currentInactiveTime += 1.0f;
    currentTimeInWave += 1.0f;
    // At most one crate drops per tick, speed first. If both are due, the damage crate's counter
    // stays past its threshold and it can drop on the next tick.
    if (!DropSpeedBoost()) DropDamageBoost();
}

void AirDropManager::StartRun() {
    currentTimeInWave = 0.0f;
    currentInactiveTime = 0.0f;
    ResetDamageBoostCounter();
    ResetSpeedBoostCounter();
}

void AirDropManager::StartWave() {
    // The idle stretch is left alone, so it can run across several waves.
    currentTimeInWave = 0.0f;
    ResetDamageBoostCounter();
}

bool AirDropManager::DropSpeedBoost() {
    // A crate still flying is not dropped again.
    if (speedCrate == nullptr || speedCrate->IsShown()) return false;
    // The counter keeps growing while a speed boost runs, so an overdue crate drops on the first
    // tick after the boost ends. With a drawn time of 30, the 30th untouched tick is the earliest.
    if (currentInactiveTime < preferredInactiveTime || boosts.IsCurrentlyBoostSpeed()) return false;
    currentInactiveTime = 0.0f;
    // Parked before Show, so a time drawn by a hide during that call is not overwritten.
    preferredInactiveTime = std::numeric_limits<float>::max();
    speedCrate->Show([this] { OpenSpeedCrate(); });
    return true;
}

bool AirDropManager::DropDamageBoost() {
    if (damageCrate == nullptr || damageCrate->IsShown()) return false;
    if (currentTimeInWave < preferredTimeInWave || boosts.IsCurrentlyBoostDamage()) return false;
    currentTimeInWave = 0.0f;
    preferredTimeInWave = std::numeric_limits<float>::max();
    damageCrate->Show([this] { OpenDamageCrate(); });
    return true;
}

void AirDropManager::OpenSpeedCrate() {
    if (airDropConfig == nullptr) return;
    const auto& boost = airDropConfig->SpeedBoost(random);
    if (boostDialogs) boostDialogs->OpenSpeedBoostDialog(boost);
}

void AirDropManager::OpenDamageCrate() {
    if (airDropConfig == nullptr) return;
    const auto& boost = airDropConfig->DamageBoost(random);
    if (boostDialogs) boostDialogs->OpenDamageBoostDialog(boost);
}

void AirDropManager::ResetSpeedBoostCounter() {
    if (airDropConfig) preferredInactiveTime = airDropConfig->PreferredInactiveTime(random);
}

void AirDropManager::ResetDamageBoostCounter() {
    if (airDropConfig) preferredTimeInWave = airDropConfig->PreferredTimeInWave(random);
}

}  // namespace Tavrel::K590::Managers
