// The cost of one durable write: a value set and flushed into the on-disk store.
#include "engine/store/SqliteStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void StoreWriteAndFlush(benchmark::State& state) {
    char name[] = "/tmp/k590-bench-XXXXXX";
    const std::string folder = mkdtemp(name);
    {
        // The block closes the store before remove_all deletes the folder its file lies in.
        Tavrel::Engine::SqliteStore store(folder + "/store.sqlite");
        std::string value(static_cast<std::size_t>(state.range(0)), 'x');
        std::size_t i = 0;
        for (auto _ : state) {
            // Sets one letter a round, going through the value and round again: with 100 bytes,
            // round 0 puts 'a' at 0 and round 100 puts 'w' there, as 100 % 26 is 22.
            value[i % value.size()] = static_cast<char>('a' + i % 26);
            ++i;
            store.SetString("Tavrel.K590.PlayerData", value);
            store.Flush();
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(StoreWriteAndFlush)->Arg(100)->Arg(20 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace
