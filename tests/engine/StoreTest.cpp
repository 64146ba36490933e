// The key-value store: values survive a reopen once flushed, a damaged file is moved aside, and a
// process killed while it writes and flushes loses nothing it had flushed.
#include "engine/store/SqliteStore.h"
#include "game/persistence/SaveFolder.h"
#include "support/KilledChild.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Tavrel::Engine;

// The number a killed child reported last; 0 before it reported any.
long LastReported(const std::vector<std::string>& lines) { return lines.empty() ? 0 : std::atol(lines.back().c_str()); }

TEST(Store, ValuesOfBothKindsLiveUnderTheirKeys) {
    MemoryStore store;
    store.SetString("text", "hello");
    store.SetFloat("mana", 12.5f);
    EXPECT_EQ(store.GetString("text"), "hello");
    EXPECT_EQ(store.GetFloat("mana"), 12.5f);
    // The other kind reads as missing.
    EXPECT_FALSE(store.GetFloat("text"));
    EXPECT_FALSE(store.GetString("mana"));
    store.DeleteKey("text");
    EXPECT_FALSE(store.HasKey("text"));
}

TEST(SqliteStore, OnlyFlushedValuesSurviveAReopen) {
    K590Test::TempFolder folder("store");
    const auto file = folder.File("store.sqlite");
    {
        SqliteStore store(file);
        store.SetString("kept", "flushed");
        store.SetFloat("gold", 0.1f);
        store.SetString("gone", "deleted later");
        store.Flush();
        store.DeleteKey("gone");
        store.Flush();
        store.SetString("lost", "never flushed");
    }
    SqliteStore reopened(file);
    EXPECT_EQ(reopened.GetString("kept"), "flushed");
    EXPECT_EQ(reopened.GetFloat("gold"), 0.1f);
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_FALSE(reopened.HasKey("lost"));
}

// A file may hold a number no float can: it reads as infinite, but its own text is kept for
// whoever sets it aside; and no infinite or NaN number is ever written.
TEST(SqliteStore, ANumberPastAFloatKeepsItsTextAndNoneIsWrittenInfinite) {
    K590Test::TempFolder folder("store");
    const auto file = folder.File("store.sqlite");
    {
        SqliteStore store(file);
        store.SetFloat("mana", 12.5f);
        store.SetFloat("huge", 1.0f);
        store.Flush();
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "UPDATE entries SET value = 1e300 WHERE key = 'huge'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    SqliteStore store(file);
    EXPECT_TRUE(std::isinf(store.GetFloat("huge").value_or(0.0f)));
    EXPECT_EQ(store.GetFloatText("huge"), "1.0e+300");
    EXPECT_EQ(store.GetFloatText("mana"), "12.5");
    EXPECT_FALSE(store.GetFloatText("missing"));
    for (const float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_THROW(store.SetFloat("mana", bad), StoreError) << bad;
    }
    EXPECT_EQ(store.GetFloat("mana"), 12.5f);
    // Written again, the number is an ordinary one.
    store.SetFloat("huge", 2.0f);
    EXPECT_EQ(store.GetFloatText("huge"), "2");
}

TEST(SqliteStore, ReportsAFileThatIsNoStore) {
    K590Test::TempFolder folder("store");
    const auto file = folder.File("store.sqlite");
    std::ofstream(file) << "this is not a database, just some text that is long enough to have a header";
    EXPECT_THROW(SqliteStore{file}, CorruptStoreError);
    EXPECT_THROW(SqliteStore{folder.File("missing/folder/store.sqlite")}, StoreError);
}

TEST(SqliteStore, OneGameAtATimeOwnsItsStore) {
    K590Test::TempFolder folder("store");
    const auto file = folder.File("store.sqlite");
    SqliteStore first(file);
    first.SetString("k", "v");
    first.Flush();
    try {
        SqliteStore second(file);
        FAIL() << "a second store opened on a file in use";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find("in use by another copy of the game"), std::string::npos) << error.what();
    }
}

TEST(SaveFolder, ADamagedStoreIsMovedAsideAndANewOneOpened) {
    K590Test::TempFolder folder("store");
    const auto file = folder.File(Tavrel::K590::Persistence::kStoreFileName);
    const std::string damaged = "this is not a database, just some text that is long enough to have a header";
    std::ofstream(file) << damaged;
    std::vector<std::string> messages;
    const auto log = Log::Recording(messages);
    auto store = Tavrel::K590::Persistence::OpenSaveStore(folder.path, log);
    store->SetString("k", "v");
    store->Flush();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(".bad"), std::string::npos);
    std::ifstream kept(file + ".bad");
    const std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, damaged);
}

// The writer prints each value after its flush returned; whatever it printed last must be in the
// store after the kill, and the store must open cleanly.
TEST(SqliteStore, AKilledWriterLosesNothingItFlushed) {
    K590Test::TempFolder folder("store");
    const auto file = folder.File("store.sqlite");
    for (int round = 0; round < 3; ++round) {
        // Let it write a while (a varying number of flushes a round), then kill it mid-stream.
        const long target = 200 + 150 * round;
        const auto run = K590Test::RunUntilKilled(
            [&](const K590Test::Report& report) {
                dup2(report.PipeEnd(), STDOUT_FILENO);
                execl(K590_STORE_WRITER_PATH, K590_STORE_WRITER_PATH, file.c_str(), static_cast<char*>(nullptr));
                _exit(127);
            },
            [&](const std::vector<std::string>& lines) { return LastReported(lines) >= target; });
        const long lastFlushed = LastReported(run.lines);
        ASSERT_TRUE(run.killed) << run.Ended();
        ASSERT_GE(lastFlushed, target);

        SqliteStore reopened(file);
        const auto counter = reopened.GetString("counter");
        ASSERT_TRUE(counter);
        EXPECT_GE(std::stol(*counter), lastFlushed);
        // The big value written with each counter is whole.
        const auto payload = reopened.GetString("payload");
        ASSERT_TRUE(payload);
        EXPECT_EQ(payload->size(), 20000u);
        EXPECT_EQ(payload->find_first_not_of(payload->front()), std::string::npos);
    }
}

}  // namespace

namespace {

using namespace Tavrel::Engine;

TEST(Store, ABatchMakesItsFlushesOne) {
    MemoryStore store;
    {
        const auto batch = store.BatchFlushes();
        store.SetString("gold", "90");
        store.Flush();
        {
            const auto inner = store.BatchFlushes();
            store.SetString("level", "11");
            store.Flush();
        }
        EXPECT_EQ(store.FlushCount(), 0u);
    }
    EXPECT_EQ(store.FlushCount(), 1u);
    // Without a flush asked for, the batch writes nothing.
    { const auto idle = store.BatchFlushes(); }
    EXPECT_EQ(store.FlushCount(), 1u);
}

// Each batch writes the same number under two keys, flushing after each. The child tells over a pipe
// how many batches it finished; the parent kills it only after that. Parked inside an open batch, the
// kill must leave exactly the finished batches; killed at a random moment of the stream (a commit
// under way, most likely), both keys must still agree and hold at least what the child reported.
TEST(SqliteStore, AKilledProcessKeepsABatchWholeOrNotAtAll) {
    struct Round {
        const char* what;
        long batches;  // the finished batches the parent waits for before the kill
        bool parkInsideABatch;
    };
    const Round rounds[] = {
        {"parked inside batch 4", 3, true},
        {"mid-stream after batch 200", 200, false},
        {"mid-stream after batch 500", 500, false},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.what);
        K590Test::TempFolder folder("store");
        const auto file = folder.File("store.sqlite");
        const auto run = K590Test::RunUntilKilled(
            [&](const K590Test::Report& report) {
                const auto tell = [&](long finished) { report(std::to_string(finished)); };
                SqliteStore store(file);
                for (long i = 1;; ++i) {
                    {
                        const auto batch = store.BatchFlushes();
                        store.SetString("paid", std::to_string(i));
                        store.Flush();
                        if (round.parkInsideABatch && i == round.batches + 1) {
                            // Half of this batch is set and "flushed"; wait here for the kill.
                            tell(i - 1);
                            for (;;) pause();
                        }
                        store.SetString("bought", std::to_string(i));
                        store.Flush();
                    }
                    if (!round.parkInsideABatch) tell(i);
                }
            },
            [&](const std::vector<std::string>& lines) { return LastReported(lines) >= round.batches; });
        const long reported = LastReported(run.lines);
        ASSERT_TRUE(run.killed) << "the writer ended on its own: " << run.Ended();
        ASSERT_EQ(reported, round.batches) << "the writer stopped reporting early";

        SqliteStore reopened(file);
        const auto paid = reopened.GetString("paid");
        const auto bought = reopened.GetString("bought");
        ASSERT_TRUE(paid);
        ASSERT_TRUE(bought);
        EXPECT_EQ(*paid, *bought);
        if (round.parkInsideABatch) {
            EXPECT_EQ(std::stol(*paid), round.batches);
        } else {
            EXPECT_GE(std::stol(*paid), round.batches);
        }
    }
}

}  // namespace
