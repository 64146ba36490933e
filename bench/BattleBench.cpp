// One frame of a full battle on the shipped data: every pedestal of the run holds a tower, 200
// enemies walk, and projectiles and beams fly.
#include "ShippedData.h"
#include "game/Game.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

using namespace Tavrel;

void FullBattleFrame(benchmark::State& state) {
    auto loaded = K590::Bench::LoadOrSkip(state);
    if (!loaded) return;
    auto& assets = *loaded;
    // A crowd that lives long enough to keep every tower busy.
    auto& waves = assets.enemy.waves;
    waves.SetMaxEnemy(200);
    waves.SetInterval({0.05f, 0.05f});
    waves.SetHPConfigs({K590::Data::Enemy::HPConfiguration(1, std::numeric_limits<std::int32_t>::max(), 1e9f, 0, 1.0f, 1.0f)});

    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock;
    const Engine::Log log([](Engine::LogLevel, const std::string&) {});
    K590::Game game({store, clock, log, 1, assets});
    game.Frame();
    auto& manager = game.Manager();
    auto* player = &game.Player();
    std::vector<std::string> kinds;
    for (int rarity = 0; rarity <= 5; ++rarity) {
        for (const auto& kind : assets.tower.towersDataBank.Towers(static_cast<K590::Data::Tower::TowerRarity>(rarity))) {
            kinds.push_back(kind.Name());
        }
    }
    player->Towers().AddTowers(kinds);
    std::size_t next = 0;
    for (auto* pedestal : game.MapController().SessionPedestals()) {
        manager.SelectPedestal(pedestal);
        manager.SpawnTower(player->Towers()[kinds[next++ % kinds.size()]]);
    }
    manager.SelectPedestal(nullptr);
    manager.StartGame();
    for (int i = 0; i < 60 * 40; ++i) game.Frame();

    for (auto _ : state) game.Frame();

    auto* map = &game.MapController();
    std::size_t flying = 0;
    for (auto* tower : map->GetTowersInRange()) {
        for (const auto* effect : tower->Effects()) flying += effect->IsActive() ? 1 : 0;
    }
    state.counters["walking"] = static_cast<double>(map->ActiveEnemies().size());
    state.counters["towers"] = static_cast<double>(map->GetTowersInRange().size());
    state.counters["effects"] = static_cast<double>(flying);
}
BENCHMARK(FullBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
