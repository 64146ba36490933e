// Everything the battlefield shows in one frame, as plain values: the game fills it from the map,
// the pedestals, the towers, the enemies and the effects, and the renderer draws it. World positions
// are on the ground plane (the world's x and z); the renderer maps the world area onto the screen
// area with the world's far side (high z) at the top.
#pragma once

#include "game/data/KindLooks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::K590::Frontend {

struct SnapshotColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

struct WorldPoint {
    float x = 0.0f;
    float z = 0.0f;
};

struct BattlefieldSnapshot {
    struct Area {
        float minX = 0.0f;
        float minY = 0.0f;
        float maxX = 0.0f;
        float maxY = 0.0f;
    };

    enum class PedestalState { Free, Occupied, Selected };

    struct Pedestal {
        WorldPoint position;
        PedestalState state = PedestalState::Free;
        // The range of the tower on it, drawn while selected; 0 draws none.
        float range = 0.0f;
    };

    struct Tower {
        // The pedestal it stands on (index into `pedestals`).
        int pedestal = 0;
        std::string kindId;
        // TowerRarity: 0 Common to 5 Mystical.
        int rarity = 0;
        int grade = 0;
        // Where the barrel points, radians, 0 along +x, counter-clockwise seen from above.
        float aim = 1.5707964f;
        // 0 to 1: how far the barrel has kicked back after a shot.
        float recoil = 0.0f;
        Data::TowerLook look = {};
    };

    struct Enemy {
        WorldPoint position;
        // The enemy's colour scheme.
        SnapshotColor primary{200, 60, 60, 255};
        SnapshotColor secondary{250, 220, 120, 255};
        // 0 to 1.
        float hitPointFraction = 1.0f;
        // The bar shows once the enemy has been hurt.
        bool showBar = false;
        bool boss = false;
        bool flying = false;
        // Body radius in world units.
        float size = 0.35f;
        // Direction of travel, radians.
        float heading = 0.0f;
        // Held in place by a player skill: frozen.
        bool held = false;
        Data::EnemyLook look = {};
    };

    struct Projectile {
        WorldPoint position;
        // Direction of flight, radians.
        float heading = 0.0f;
        SnapshotColor color{255, 230, 120, 255};
        float size = 0.12f;
    };

    struct Beam {
        WorldPoint from;
        WorldPoint to;
        SnapshotColor color{120, 220, 255, 255};
        float width = 0.12f;
    };

    struct Impact {
        WorldPoint position;
        // 0 when it starts, 1 when it is over.
        float age = 0.0f;
        SnapshotColor color{255, 200, 90, 255};
        float radius = 0.6f;
    };

    // A hit's damage rising from the enemy.
    struct Number {
        WorldPoint position;
        // 0 when it starts, 1 when it is over.
        float age = 0.0f;
        std::string text;
        bool critical = false;
    };

    // The smoke where an enemy died.
    struct Puff {
        WorldPoint position;
        float age = 0.0f;
        bool boss = false;
    };

    // An air-drop crate in flight.
    struct Crate {
        WorldPoint position;
        // Its spin about the vertical axis, degrees.
        float spin = 0.0f;
        // The speed crate, or the damage crate.
        bool speed = true;
    };

    // The world area shown, in world units, and the screen area it is drawn in, in pixels.
    Area world;
    Area screen;

    std::vector<WorldPoint> groundPath;
    std::vector<WorldPoint> airPath;
    std::vector<Pedestal> pedestals;
    std::vector<Tower> towers;
    std::vector<Enemy> enemies;
    std::vector<Projectile> projectiles;
    std::vector<Beam> beams;
    std::vector<Impact> impacts;
    std::vector<Crate> crates;
    std::vector<Number> numbers;
    std::vector<Puff> puffs;
    // The boss's entrance, 0 to 1 while it lasts; negative when no boss is arriving.
    float bossEntrance = -1.0f;

    bool bossWarning = false;
    // The warning's word, in the language shown.
    std::string bossWarningText;
    // The enemies' clock runs slow (a player skill's oil on the road).
    bool enemiesSlowed = false;
    // The day-night cycle's tint over everything; alpha 0 in daylight.
    SnapshotColor tint{20, 30, 90, 0};
    // The camera shake, in pixels.
    float shakeX = 0.0f;
    float shakeY = 0.0f;
    // Seconds, for what pulses and sways.
    float time = 0.0f;
    // The settings' shadows and post-processing (vignette and tint).
    bool shadows = true;
    bool postProcessing = true;
};

}  // namespace Tavrel::K590::Frontend
