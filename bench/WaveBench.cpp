// Setting up a wave's enemies: the kind draw, the hit points of a far wave and the skill draw that
// each of the twenty enemies of a wave goes through.
#include "game/data/enemy/EnemyAssets.h"
#include "game/data/enemy/EnemyData.h"

#include <benchmark/benchmark.h>

namespace {

using Tavrel::K590::Data::Enemy::EnemyAssets;
using Tavrel::K590::Data::Enemy::EnemyData;

const EnemyAssets& Shipped() {
    static const EnemyAssets assets = [] {
        Tavrel::K590::Data::AssetReport report;
        auto loaded = Tavrel::K590::Data::Enemy::LoadEnemyAssets(Tavrel::Engine::DirectoryAssetSource(K590_DEFAULT_ASSETS_DIR), report);
        if (!report.Ok()) throw Tavrel::K590::Data::AssetError(report);
        return loaded;
    }();
    return assets;
}

void PrepareWave(benchmark::State& state) {
    const auto& assets = Shipped();
    const auto wave = static_cast<std::int32_t>(state.range(0));
    Tavrel::Engine::Random random(3);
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

void LoadEnemyAssetsFromDisk(benchmark::State& state) {
    const Tavrel::Engine::DirectoryAssetSource source(K590_DEFAULT_ASSETS_DIR);
    for (auto _ : state) {
        Tavrel::K590::Data::AssetReport report;
        auto assets = Tavrel::K590::Data::Enemy::LoadEnemyAssets(source, report);
        benchmark::DoNotOptimize(assets.enemies.TotalEnemies());
    }
}
BENCHMARK(LoadEnemyAssetsFromDisk);

}  // namespace
