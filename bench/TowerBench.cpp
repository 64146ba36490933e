// What a change of a player-wide bonus costs: every statistic of 60 owned towers recomputed, with
// the shipped catalogue and curves, at early and late progression.
#include "ShippedData.h"
#include "engine/random/Random.h"
#include "game/data/tower/BasicTowerContext.h"
#include "game/data/tower/TowerAssets.h"
#include "game/data/tower/TowerData.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Tavrel::K590::Data::Tower;

// Members are destroyed in reverse order, so the towers go before the context they were created
// with, and the context before the assets whose tables it was given.
struct OwnedTowers {
    explicit OwnedTowers(std::int32_t level) {
        assets = std::make_unique<TowerAssets>(Tavrel::K590::Bench::LoadOrThrow(Tavrel::K590::Bench::ShippedData()).tower);
        context = std::make_unique<BasicTowerContext>(assets->Tables());
        std::vector<const BaseTowerData*> kinds;
        for (std::int32_t r = 0; r < kTowerRarityCount; ++r) {
            for (const auto& kind : assets->towersDataBank.Towers(static_cast<TowerRarity>(r))) kinds.push_back(&kind);
        }
        Tavrel::Engine::Random random(1);
        towers.reserve(60);
        for (std::size_t i = 0; i < 60; ++i) {
            // Goes round the kinds until there are 60 towers; there must be at least one kind, as
            // the index is a remainder by their count.
            towers.push_back(kinds[i % kinds.size()]->CreateTower(*context));
            auto& tower = towers.back();
            tower.InitializeBonus();
            // Spreads the towers over neighbouring levels: a start of 5000 asks for 4999 level-ups
            // for the first tower and 5058 for the last, a start of 1 for 0 and 59.
            tower.LevelUp(random, level - 1 + static_cast<std::int32_t>(i));
            tower.RankUp(static_cast<std::int32_t>(i) * 7);
        }
        // Tracked only once the vector has its last tower, since growing it could move the towers
        // to other addresses.
        for (auto& tower : towers) context->Track(tower);
    }

    std::unique_ptr<TowerAssets> assets;
    std::unique_ptr<BasicTowerContext> context;
    std::vector<TowerData> towers;
};

void RecomputeSixtyTowers(benchmark::State& state) {
    OwnedTowers owned(static_cast<std::int32_t>(state.range(0)));
    float bonus = 1.0f;
    for (auto _ : state) {
        // Alternates 1.25 and 1.0, beginning with 1.25, so no round recomputes with the bonus of
        // the one before. Both values are exact in binary, which makes the == reliable.
        bonus = bonus == 1.0f ? 1.25f : 1.0f;
        owned.context->Modifiers().overclockPercentage = bonus;
        owned.context->ComputeAll();
        benchmark::DoNotOptimize(owned.towers.back().DPS());
    }
}
BENCHMARK(RecomputeSixtyTowers)->Arg(1)->Arg(5'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The cheaper path of a global damage bonus change: damage and damage per second only.
void RecomputeSixtyTowersDamage(benchmark::State& state) {
    OwnedTowers owned(static_cast<std::int32_t>(state.range(0)));
    float bonus = 1.0f;
    for (auto _ : state) {
        bonus = bonus == 1.0f ? 1.25f : 1.0f;
        owned.context->SetGlobalDamageBonus(bonus);
        benchmark::DoNotOptimize(owned.towers.back().DPS());
    }
}
BENCHMARK(RecomputeSixtyTowersDamage)->Arg(5'000)->Unit(benchmark::kMicrosecond);

}  // namespace
