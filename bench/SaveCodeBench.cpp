// The cost of moving a save: writing the code of a played game's store, and checking a code (read,
// checksum, and a game started on it in memory), the part the player waits for before the confirmation.
#include "ShippedData.h"

#include "engine/device/DeviceClock.h"
#include "engine/store/SaveFiles.h"
#include "game/Game.h"
#include "game/SaveTransfer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Tavrel;

struct PlayedSave {
    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock;
    Engine::MemorySaveFiles files;
    Engine::Log log{Engine::Log::Sink{}};
};

// A store after a short run: a tower placed, the run started and moved on to wave 40.
bool Play(benchmark::State& state, const K590::GameAssets& assets, PlayedSave& save) {
    K590::Game game({save.store, save.clock, save.log, 7, assets});
    game.Frame();
    auto& manager = game.Manager();
    manager.SelectPedestal(game.MapController().SessionPedestals().front());
    manager.SpawnTower(game.Player().Towers().DormantTowers().front());
    manager.SelectPedestal(nullptr);
    manager.StartGame();
    manager.GoToWave(40);
    game.Frames(60);
    game.Quit();
    if (!save.store.HasKey(K590::Managers::PlayerController::PlayerDataKey)) {
        state.SkipWithError("the game saved no profile");
        return false;
    }
    return true;
}

void SaveCodeExport(benchmark::State& state) {
    const auto assets = K590::Bench::LoadOrSkip(state);
    PlayedSave save;
    if (!assets || !Play(state, *assets, save)) return;
    const K590::SaveTransfer transfer({save.store, save.clock, *assets, save.files, save.log, {}});
    for (auto _ : state) benchmark::DoNotOptimize(transfer.Code());
}
BENCHMARK(SaveCodeExport)->Unit(benchmark::kMicrosecond);

void SaveCodeCheck(benchmark::State& state) {
    const auto assets = K590::Bench::LoadOrSkip(state);
    PlayedSave save;
    if (!assets || !Play(state, *assets, save)) return;
    K590::SaveTransfer transfer({save.store, save.clock, *assets, save.files, save.log, {}});
    const std::string code = transfer.Code();
    for (auto _ : state) {
        const auto checked = transfer.Check(code);
        if (!checked.refusal.empty()) {
            state.SkipWithError(checked.refusal.c_str());
            break;
        }
    }
    state.counters["codeCharacters"] = static_cast<double>(code.size());
}
BENCHMARK(SaveCodeCheck)->Unit(benchmark::kMillisecond);

}  // namespace
