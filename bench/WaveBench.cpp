// Setting up a wave's enemies: the kind draw, the hit points of a far wave and the skill draw that
// each of the twenty enemies of a wave goes through; and reading the shipped data from disk.
#include "ShippedData.h"
#include "game/data/enemy/EnemyAssets.h"
#include "game/data/enemy/EnemyData.h"
#include "game/skills/enemies/EnemySkillCatalogueReader.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Tavrel;
using K590::Data::Enemy::EnemyData;

void PrepareWave(benchmark::State& state) {
    const auto shipped = K590::Bench::LoadOrSkip(state);
    if (!shipped) return;
    const auto& assets = shipped->enemy;
    const auto wave = static_cast<std::int32_t>(state.range(0));
    Engine::Random random(3);
    std::vector<EnemyData> enemies;
    for (auto _ : state) {
        enemies.clear();
        const auto& table = assets.waves.GetWaveConfig(wave);
        for (int i = 0; i < assets.waves.MaxEnemy(); ++i) {
            enemies.emplace_back(*table.RandomEnemy(false, random));
            enemies.back().Initialize(assets.waves, wave, false, random);
        }
        benchmark::DoNotOptimize(enemies.data());
    }
    state.SetItemsProcessed(state.iterations() * assets.waves.MaxEnemy());
}
BENCHMARK(PrepareWave)->Arg(1)->Arg(1000)->Arg(100000);

// The enemy part of the game's load: the enemy skills, then the catalogue, waves and map that name them.
void LoadEnemyAssetsFromDisk(benchmark::State& state) {
    const K590::Bench::ShippedData source;
    for (auto _ : state) {
        K590::Data::AssetReport report;
        const auto skills = K590::Data::Skills::Enemies::LoadEnemySkillCatalogue(source, report);
        const auto assets = K590::Data::Enemy::LoadEnemyAssets(source, report, skills.Lookup());
        if (!K590::Bench::OkOrSkip(state, report)) break;
        benchmark::DoNotOptimize(assets.enemies.TotalEnemies());
    }
}
BENCHMARK(LoadEnemyAssetsFromDisk)->Unit(benchmark::kMicrosecond);

// Every data file, read and checked as the game does when it starts.
void LoadShippedDataFromDisk(benchmark::State& state) {
    const K590::Bench::ShippedData source;
    for (auto _ : state) {
        K590::Data::AssetReport report;
        const auto assets = K590::LoadGameAssets(source, report);
        if (!K590::Bench::OkOrSkip(state, report)) break;
        benchmark::DoNotOptimize(assets.tower.towersDataBank.TotalTowers());
    }
}
BENCHMARK(LoadShippedDataFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
