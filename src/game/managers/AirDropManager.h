// The air drop: two crates that drop on the game-time heartbeat, the speed crate after a stretch
// with no touch and the damage crate a while into each wave, each when no boost of its kind runs.
// A tapped crate opens its boost dialog; however a crate goes, both drop times are drawn anew.
#pragma once

#include "engine/random/Random.h"
#include "game/data/boosters/AirDropConfig.h"
#include "game/managers/BoostManager.h"
#include "game/managers/IBoostDialogs.h"

#include <limits>

namespace Tavrel::K590::Rewards {
class AirDropCrate;
}

namespace Tavrel::K590::Managers {

class AirDropManager {
public:
    AirDropManager(const BoostManager& boosts, Tavrel::Engine::Random& random) : boosts(boosts), random(random) {}
    AirDropManager(const AirDropManager&) = delete;
    AirDropManager& operator=(const AirDropManager&) = delete;

    // The drop configuration, the two crates and the dialogs their taps open; any may be missing.
    void SetAirDropConfig(const Data::Boosters::AirDropConfig* config) { airDropConfig = config; }
    void SetAirDropCrates(Rewards::AirDropCrate* speed, Rewards::AirDropCrate* damage);
    void SetBoostDialogs(IBoostDialogs* dialogs) { boostDialogs = dialogs; }

    // One game second of a started run: the counters grow and a crate may drop.
    void OnGameTimeClockTick();
    // The player touches the screen: the idle stretch starts again.
    void ResetInactiveTime() { currentInactiveTime = 0.0f; }
    // A run starts: both counters from zero, both drop times drawn anew.
    void StartRun();
    // A new wave: the time in the wave from zero, the damage crate's drop time drawn anew.
    void StartWave();

    bool DropSpeedBoost();
    bool DropDamageBoost();
    void OpenSpeedCrate();
    void OpenDamageCrate();
    void ResetSpeedBoostCounter();
    void ResetDamageBoostCounter();

    float CurrentInactiveTime() const { return currentInactiveTime; }
    float CurrentTimeInWave() const { return currentTimeInWave; }
    float PreferredTimeInWave() const { return preferredTimeInWave; }
    float PreferredInactiveTime() const { return preferredInactiveTime; }
    Rewards::AirDropCrate* SpeedCrate() const { return speedCrate; }
    Rewards::AirDropCrate* DamageCrate() const { return damageCrate; }

private:
    const BoostManager& boosts;
    Tavrel::Engine::Random& random;
    const Data::Boosters::AirDropConfig* airDropConfig = nullptr;
    Rewards::AirDropCrate* speedCrate = nullptr;
    Rewards::AirDropCrate* damageCrate = nullptr;
    IBoostDialogs* boostDialogs = nullptr;
    float currentTimeInWave = 0.0f;
    float preferredTimeInWave = std::numeric_limits<float>::max();
    float currentInactiveTime = 0.0f;
    float preferredInactiveTime = std::numeric_limits<float>::max();
};

}  // namespace Tavrel::K590::Managers
