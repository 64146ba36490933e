// Writes a counter and a 20 KB value into a store and flushes, over and over, printing each counter
// once its flush has returned. The crash test kills it at some moment and checks the store.
#include "engine/store/SqliteStore.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: k590-store-writer STORE\n");
        return 2;
    }
    Tavrel::Engine::SqliteStore store(argv[1]);
    long counter = 0;
    if (const auto stored = store.GetString("counter")) counter = std::stol(*stored);
    for (;;) {
        ++counter;
        store.SetString("counter", std::to_string(counter));
        store.SetString("payload", std::string(20000, static_cast<char>('a' + counter % 26)));
        store.Flush();
        std::printf("%ld\n", counter);
        std::fflush(stdout);
    }
}
