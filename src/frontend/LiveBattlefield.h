// The battlefield of the running game as a plain snapshot: the map's paths and pedestals, the towers
// on the run's pedestals, the walking enemies and the boss, every tower's shots, the boss warning,
// the day-night tint and the camera shake. The screen fits the world area into its band.
#pragma once

#include "frontend/BattlefieldSnapshot.h"
#include "game/Game.h"
#include "game/ui/main/EnemyHPBar.h"

#include <cstdint>
#include <functional>

namespace Tavrel::K590::Frontend {

struct LiveBattlefieldLook {
    // The day-night cycle's tint alpha, 0 to 255.
    std::uint8_t tintAlpha = 0;
    // The camera shake in world units (x and z of the shake's offset); the screen scales it.
    float shakeX = 0.0f;
    float shakeZ = 0.0f;
    // The hit-point bar of an enemy, when the screen keeps one; without, a bar shows while the enemy
    // is below full hit points.
    std::function<const UI::Main::EnemyHPBar*(const Enemy::EnemyController&)> hitPointBar;
};

// The world area is the box of the paths and the pedestals with a margin; the screen area is left
// empty for the caller. The snapshot's pedestals are the map's run pedestals in their order. An empty snapshot when the game runs without a map.
BattlefieldSnapshot LiveBattlefield(Game& game, const LiveBattlefieldLook& look = {});

// A pedestal's aim: the turret's yaw in degrees about the vertical (0 along +z, clockwise seen from
// above) as the renderer's angle (radians, 0 along +x, counter-clockwise).
float AimFromYaw(float yawDegrees);

}  // namespace Tavrel::K590::Frontend
