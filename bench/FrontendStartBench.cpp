// The start of k590 to its first drawn frame, as a whole process under SDL's dummy drivers: loading
// the data, opening the store and the window, one frame, the save on quitting.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// k590 from its start to its first drawn frame (and its quit and save) on a fresh store.
void BM_GameStartToFirstFrame(benchmark::State& state) {
    // A folder of its own: other builds on the machine may run the benchmarks at the same time.
    char name[] = "/tmp/k590-bench-start-XXXXXX";
    if (mkdtemp(name) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string folder = name;
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + K590_GAME_PATH + " --data-dir " + folder +
                                " --frames 1 >/dev/null 2>&1";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("k590 failed");
            break;
        }
    }
    std::filesystem::remove_all(folder);
}
// Timed on the wall clock: the time is spent in the child process.
BENCHMARK(BM_GameStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
