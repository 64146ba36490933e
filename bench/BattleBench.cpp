// One frame of a full battle on the shipped data: every pedestal of the run holds a tower, 200
// enemies walk, and projectiles and beams fly; the same with three player skills running, and with
// the towers whose skills act most often (on every hit, every tick or every enemy around).
#include "ShippedData.h"
#include "game/Game.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

namespace {

using namespace Tavrel;

// The battle under way: towers of every kind (or of `only`) on the run's pedestals and the crowd walking.
std::unique_ptr<K590::Game> StartBattle(K590::GameAssets& assets, Engine::KeyValueStore& store, const Engine::DeviceClock& clock,
                                        const Engine::Log& log, const std::vector<std::string>& only = {}) {
    // A crowd that lives long enough to keep every tower busy.
    auto& waves = assets.enemy.waves;
    waves.SetMaxEnemy(200);
    waves.SetInterval({0.05f, 0.05f});
    waves.SetHPConfigs({K590::Data::Enemy::HPConfiguration(1, std::numeric_limits<std::int32_t>::max(), 1e9f, 0, 1.0f, 1.0f)});
    auto game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 1, assets});
    game->Frame();
    auto& manager = game->Manager();
    auto* player = &game->Player();
    std::vector<std::string> kinds;
    for (int rarity = 0; rarity <= 5; ++rarity) {
        for (const auto& kind : assets.tower.towersDataBank.Towers(static_cast<K590::Data::Tower::TowerRarity>(rarity))) {
            kinds.push_back(kind.Name());
        }
    }
    if (!only.empty()) kinds = only;
    player->Towers().AddTowers(kinds);
    std::size_t next = 0;
    for (auto* pedestal : game->MapController().SessionPedestals()) {
        manager.SelectPedestal(pedestal);
        manager.SpawnTower(player->Towers()[kinds[next++ % kinds.size()]]);
    }
    manager.SelectPedestal(nullptr);
    manager.StartGame();
    for (int i = 0; i < 60 * 40; ++i) game->Frame();
    return game;
}

void FullBattleFrame(benchmark::State& state) {
    auto loaded = K590::Bench::LoadOrSkip(state);
    if (!loaded) return;
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock;
    const Engine::Log log([](Engine::LogLevel, const std::string&) {});
    auto battle = StartBattle(*loaded, store, clock, log);
    auto& game = *battle;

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

// The same battle with a cold wave holding the crowd, oil slowing it and the towers overclocked, all
// three lasting the whole measurement.
void FullBattleFrameWithSkills(benchmark::State& state) {
    auto loaded = K590::Bench::LoadOrSkip(state);
    if (!loaded) return;
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock;
    const Engine::Log log([](Engine::LogLevel, const std::string&) {});
    auto battle = StartBattle(*loaded, store, clock, log);
    auto& game = *battle;
    auto& profile = *game.Player().PlayerData();
    profile.SetSkillDurationBonus(100000.0f);
    int running = 0;
    for (const char* id : {"ColdWave", "OilSpill", "Overclocking"}) {
        auto& skill = profile.AddSkill(std::make_unique<K590::Player::SkillData>(id));
        skill.Initialize(loaded->playerSkills.CreateInstance(id, game.Skills()));
        profile.SetMana(profile.MaxMana());
        running += game.Player().Skills().UseSkill(&skill) ? 1 : 0;
    }
    if (running != 3) state.SkipWithError("the three skills did not all start");

    for (auto _ : state) game.Frame();

    state.counters["walking"] = static_cast<double>(game.MapController().ActiveEnemies().size());
    state.counters["skills"] = running;
}
BENCHMARK(FullBattleFrameWithSkills)->Unit(benchmark::kMicrosecond);

// The busiest shipped skills together: poison ticking on every enemy hit, a stun and a burn on every
// hit, lightning over the range, rocket bursts, a slow on every enemy that enters, two auras.
void FullBattleFrameBusiestSkills(benchmark::State& state) {
    auto loaded = K590::Bench::LoadOrSkip(state);
    if (!loaded) return;
    const std::vector<std::string> busiest = {"Venom Sprayer", "Shock Pylon", "Storm Coil", "Rocket Battery", "Whirlwind Launcher",
                                              "Ember Mortar", "Toxin Mortar", "War Drum", "Banner Spire"};
    for (const auto& name : busiest) {
        if (loaded->tower.towersDataBank[name] == nullptr) return state.SkipWithError(("no tower kind " + name).c_str());
    }
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock;
    const Engine::Log log([](Engine::LogLevel, const std::string&) {});
    auto battle = StartBattle(*loaded, store, clock, log, busiest);
    auto& game = *battle;

    for (auto _ : state) game.Frame();

    state.counters["walking"] = static_cast<double>(game.MapController().ActiveEnemies().size());
    state.counters["towers"] = static_cast<double>(game.MapController().GetTowersInRange().size());
}
BENCHMARK(FullBattleFrameBusiestSkills)->Unit(benchmark::kMicrosecond);

}  // namespace
