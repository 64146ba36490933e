// One frame of the battlefield with 200 enemies walking, each carrying a skill that fires every
// frame of its walk and every game second.
#include "game/Game.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

using namespace Tavrel;
using Big = Common::Numerics::Big;
namespace Skills = K590::Data::Skills;

// A skill that looks for targets around its owner and finds none: the cost of an aura's check.
class PulseSkill final : public Skills::Enemies::EnemySkill {
public:
    explicit PulseSkill(Skills::Base::SkillActivationTrigger trigger) {
        SetId("pulse");
        SetActivationTrigger(trigger);
    }
    std::string Description() const override { return "pulse"; }
    // The copy carries the trigger and the count so far; from then on each copy counts its own
    // checks.
    std::unique_ptr<Skills::Base::BaseSkill> Clone() const override { return std::make_unique<PulseSkill>(*this); }
    std::vector<K590::Interfaces::IAffectable*> RetrieveTargets(K590::Interfaces::IAffectable* owner) override {
        // The owner is dereferenced without a test, so it must not be null. The count goes up only
        // for an owner whose bounds have some width.
        checks += owner->Bounds().extents.x > 0.0f ? 1 : 0;
        return {};
    }
    bool ApplySkillEffect(K590::Interfaces::IAffectable*) override { return false; }
    int checks = 0;
};

void MapFrameWith200Walkers(benchmark::State& state) {
    K590::GameAssets assets;
    auto& enemy = assets.enemy;
    K590::Data::Enemy::BaseEnemyData walker;
    walker.SetName("Walker");
    walker.SetSpeed(2.0f);
    walker.SetHitPoints(Big(1000.0f));
    K590::Data::Enemy::BaseEnemyData boss = walker;
    boss.SetName("Boss");
    // The bank is filled before the waves are configured, because the wave configuration below
    // takes the addresses of its first common and first boss entry.
    enemy.enemies = K590::Enemy::EnemiesDataBank({walker}, {boss});
    std::vector<K590::Map::PedestalPlacement> pedestals;
    for (int i = 0; i < 12; ++i) pedestals.push_back({i, {static_cast<float>(i) * 20.0f, 0.0f, 10.0f}});
    enemy.map.SetPedestals(pedestals);
    enemy.map.SetGroundWayPoints({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    enemy.map.SetAirWayPoints({{0, 5, 0}, {100, 5, 100}});
    enemy.waves.SetMaxEnemy(200);
    enemy.waves.SetInterval({0.01f, 0.01f});
    enemy.waves.SetHPConfigs({K590::Data::Enemy::HPConfiguration()});
    enemy.waves.SetWaveConfigs({K590::Data::Enemy::WaveConfig(
        std::numeric_limits<std::int32_t>::max(), {K590::Data::Enemy::EnemyConfig(&enemy.enemies.CommonEnemies()[0], 100.0f)},
        {K590::Data::Enemy::EnemyConfig(&enemy.enemies.BossEnemies()[0], 100.0f)})});
    const PulseSkill onMove(Skills::Base::SkillActivationTrigger::OnMove);
    enemy.waves.SetNormalEnemySkills(
        {K590::Data::Enemy::SkillConfiguration(1, std::numeric_limits<std::int32_t>::max(), 1.0f, {&onMove})});

    // The store, clock, log and assets are declared before the game that receives them, so they
    // are destroyed after it.
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock;
    const Engine::Log log([](Engine::LogLevel, const std::string&) {});
    K590::Game game({store, clock, log, 1, assets});
    game.Frame();
    game.Manager().StartGame();
    // Set-up of 200 enemies at 0.1 s each, then all of them released.
    for (int i = 0; i < 60 * 30; ++i) game.Frame();
    // A skipped state runs no iterations of the loop below, so a crowd of another size is never
    // timed.
    if (game.MapController().ActiveEnemies().size() != 200) state.SkipWithError("the wave did not put 200 enemies on the path");

    // Only these frames are timed; the set-up and the 1800 frames above stay outside the
    // measurement.
    for (auto _ : state) game.Frame();
    // Read after the last timed frame, so a number below 200 shows that enemies dropped out while
    // the frames were measured.
    state.counters["walking"] = static_cast<double>(game.MapController().ActiveEnemies().size());
}
BENCHMARK(MapFrameWith200Walkers)->Unit(benchmark::kMicrosecond);

}  // namespace
