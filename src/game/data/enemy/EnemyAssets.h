// EnemyAssets: the authored data of enemies, waves and the map, loaded in one go — the enemy
// catalogue, the wave configuration that draws from it and the map layout the enemies walk.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/data/map/MapLayout.h"
#include "game/data/AssetReport.h"
#include "game/data/enemy/EnemiesDataBank.h"
#include "game/data/enemy/WaveConfiguration.h"
#include "game/data/enemy/skills/EnemySkill.h"

namespace Tavrel::K590::Data::Enemy {

// The files, relative to the data folder.
inline constexpr const char* EnemyCatalogueFile = "enemies/catalogue.json";
inline constexpr const char* WaveConfigurationFile = "waves.json";
inline constexpr const char* MapLayoutFile = "map.json";

// The wave tables point at kinds of `enemies`: move the whole, never copy a part out of it.
struct EnemyAssets {
    Tavrel::K590::Enemy::EnemiesDataBank enemies;
    WaveConfiguration waves;
    Tavrel::K590::Map::MapLayout map;
};

// Loads the three files from `source`. Every problem found, in any of them, is added to `report`
// (file, JSON path, rule); the caller decides whether the game may start. Skill tables name their
// skills by id and are resolved through `skills`.
EnemyAssets LoadEnemyAssets(const Tavrel::Engine::AssetSource& source, AssetReport& report,
                            const Tavrel::K590::Data::Skills::Enemies::EnemySkillLookup& skills = {});

}  // namespace Tavrel::K590::Data::Enemy
