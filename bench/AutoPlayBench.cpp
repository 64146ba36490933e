// How fast the headless runner plays: the built-in player on the shipped data, in game seconds a
// wall second (the counter), for an hour of game at speed 1; the second with the resetter's play.
#include "ShippedData.h"
#include "app/SimPlayer.h"
#include "game/Game.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Tavrel;

void PlayHour(benchmark::State& state, K590::App::SimStrategy strategy) {
    const auto assets = K590::Bench::LoadOrSkip(state);
    if (!assets) return;
    const Engine::ManualDeviceClock clock;
    const Engine::Log log([](Engine::LogLevel, const std::string&) {});
    constexpr double kGameSeconds = 3600.0;
    for (auto _ : state) {
        Engine::MemoryStore store;
        K590::Game game({store, clock, log, 1, *assets});
        game.Frame();
        K590::App::SimPlayer player(game, {}, true, strategy);
        const auto& gameClock = game.GetScene().Clocks().Game();
        player.Step(0.0);
        while (gameClock.Time() < kGameSeconds) {
            game.Frame();
            player.Step(gameClock.Time());
        }
        benchmark::DoNotOptimize(game.Manager().CurrentWaveIndex());
    }
    state.counters["gameSecondsPerSecond"] =
        benchmark::Counter(kGameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
void AutoPlayHour(benchmark::State& state) { PlayHour(state, K590::App::SimStrategy::Active); }
BENCHMARK(AutoPlayHour)->Unit(benchmark::kMillisecond);
void ResetterPlayHour(benchmark::State& state) { PlayHour(state, K590::App::SimStrategy::Resetter); }
BENCHMARK(ResetterPlayHour)->Unit(benchmark::kMillisecond);

}  // namespace
