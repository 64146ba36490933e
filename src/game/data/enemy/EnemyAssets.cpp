// Loading the enemy catalogue, the wave configuration and the map layout in one go.
#include "game/data/enemy/EnemyAssets.h"

#include "game/data/map/MapLayoutReader.h"
#include "game/data/enemy/EnemyCatalogueReader.h"
#include "game/data/enemy/WaveConfigurationReader.h"

#include <algorithm>

namespace Tavrel::K590::Data::Enemy {

using Tavrel::Engine::JsonReader;

namespace {

// The largest ground and flying kinds of the catalogue, scale included, which each path must fit.
Tavrel::K590::Map::PathEnemySizes LargestEnemies(const Tavrel::K590::Enemy::EnemiesDataBank& enemies) {
    Tavrel::K590::Map::PathEnemySizes sizes;
    // Bosses walk the same paths, so both lists count.
    for (const auto* kinds : {&enemies.CommonEnemies(), &enemies.BossEnemies()}) {
        for (const auto& kind : *kinds) {
            const auto scale = kind.MapScale();
            // Only the ground plane matters: a scale of (1.5, 3, 2) gives EnemyFootprint times 2,
            // and the height of 3 is ignored.
            const float size = Tavrel::K590::Map::MapLayout::EnemyFootprint * std::max(scale.x, scale.z);
            // Binds to the maximum this kind belongs to; without flying kinds, sizes.air keeps its
            // initial value.
            float& largest = kind.IsFlying() ? sizes.air : sizes.ground;
            largest = std::max(largest, size);
        }
    }
    return sizes;
}

}  // namespace

EnemyAssets LoadEnemyAssets(const Tavrel::Engine::AssetSource& source, AssetReport& report,
                            const Tavrel::K590::Data::Skills::Enemies::EnemySkillLookup& skills) {
    EnemyAssets assets;
    // The catalogue goes first because both later steps use it. If a file yields no JSON, its part
    // keeps its default and loading goes on, so one run can report problems from all three files.
    if (const auto catalogue = ReadAssetJson(source, EnemyCatalogueFile, report)) {
        assets.enemies = ReadEnemiesDataBank(JsonReader(*catalogue), source.Describe(EnemyCatalogueFile), report);
    }
    // The wave tables point at kinds inside assets.enemies, so that bank must not be replaced or
    // refilled after this step.
    if (const auto waves = ReadAssetJson(source, WaveConfigurationFile, report)) {
        assets.waves = ReadWaveConfiguration(JsonReader(*waves), source.Describe(WaveConfigurationFile), assets.enemies,
                                             skills, report);
    }
    // Passes the sizes measured from the loaded catalogue, so larger scales there can make an
    // unchanged map fail its checks.
    if (const auto map = ReadAssetJson(source, MapLayoutFile, report)) {
        assets.map = Tavrel::K590::Map::ReadMapLayout(JsonReader(*map), source.Describe(MapLayoutFile), report,
                                                     LargestEnemies(assets.enemies));
    }
    return assets;
}

}  // namespace Tavrel::K590::Data::Enemy
