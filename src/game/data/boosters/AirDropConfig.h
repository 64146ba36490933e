// When the aircraft drops its crates and what they hold: a damage crate a while into each wave, a
// speed crate after a stretch without touches, each with a chance of the triple boost. Every read of
// a derived value draws anew from the play stream it is given.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "game/data/boosters/AirDropFlight.h"
#include "game/data/boosters/DamageBoostData.h"
#include "game/data/boosters/SpeedBoostData.h"

namespace Tavrel::K590::Data::Boosters {

struct AirDropConfig {
    // Game-time seconds (min, max) from the start of a wave to a damage crate.
    Tavrel::Engine::Vector2 loopTime{1.0f, 1.0f};
    // Percent.
    float tripleDamagePercentage = 0.0f;
    DamageBoostData doubleDamageBoost;
    DamageBoostData tripleDamageBoost;
    // Game-time seconds (min, max) without a touch before a speed crate.
    Tavrel::Engine::Vector2 inactiveTime{1.0f, 1.0f};
    float tripleSpeedPercentage = 0.0f;
    SpeedBoostData doubleSpeedBoost;
    SpeedBoostData tripleSpeedBoost;
    // The two crates' flights over the map.
    AirDropFlight speedCrate;
    AirDropFlight damageCrate;

    float PreferredTimeInWave(Tavrel::Engine::Random& random) const { return random.Range(loopTime.x, loopTime.y); }
    float PreferredInactiveTime(Tavrel::Engine::Random& random) const { return random.Range(inactiveTime.x, inactiveTime.y); }
    // The triple boost when a draw in [0, 100] comes out at or below its chance (so a draw of exactly
    // 0 gives it even at 0 %).
    const SpeedBoostData& SpeedBoost(Tavrel::Engine::Random& random) const {
        return random.Range(0.0f, 100.0f) <= tripleSpeedPercentage ? tripleSpeedBoost : doubleSpeedBoost;
    }
    const DamageBoostData& DamageBoost(Tavrel::Engine::Random& random) const {
        return random.Range(0.0f, 100.0f) <= tripleDamagePercentage ? tripleDamageBoost : doubleDamageBoost;
    }
};

}  // namespace Tavrel::K590::Data::Boosters
