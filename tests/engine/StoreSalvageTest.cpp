// Damaged saves heal themselves: a played save damaged in its header, its key index, a record's page,
// its write-ahead log or its length opens every time, keeps every record still readable, keeps the
// damaged file aside and names what was lost. And two copies opening one store: one gets it.
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreSalvage.h"
#include "game/persistence/SaveFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Tavrel::Engine;
using Tavrel::K590::Persistence::kStoreFileName;
using Tavrel::K590::Persistence::OpenSaveStore;

constexpr std::size_t kPageSize = 4096;
constexpr char kBigFiller = 'Q';

using Record = std::variant<std::string, float>;
using Records = std::map<std::string, Record>;

// A save as a played game leaves it: a profile, gold, a session, towers, settings, and one record
// large enough to span several overflow pages.
Records PlayedRecords() {
    Records records;
    records["profile"] = std::string("{\"level\":37,\"name\":\"player\",\"skills\":[") + std::string(500, '7') + "]}";
    records["gold"] = 123456.5f;
    records["session"] = std::string("{\"wave\":412,\"started\":1700000000,\"speed\":2}");
    records["settings"] = std::string("{\"music\":0.4,\"sound\":1}");
    for (int tower = 0; tower < 12; ++tower) {
        records["tower." + std::to_string(tower)] =
            "{\"tower\":" + std::to_string(tower) + ",\"history\":\"" + std::string(700, static_cast<char>('a' + tower)) + "\"}";
    }
    records["big"] = std::string(30000, kBigFiller);
    return records;
}

// Written over a few sessions, as a game writes them: some records first, then the rest, then updates.
void WriteSessions(SqliteStore& store, const Records& records) {
    std::size_t written = 0;
    for (const auto& [key, value] : records) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            store.SetString(key, *text);
        } else {
            store.SetFloat(key, std::get<float>(value));
        }
        if (++written % 5 == 0) store.Flush();
    }
    store.Flush();
}

std::vector<char> ReadBytes(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& file, const std::vector<char>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Overwrite(const std::string& file, std::size_t at, const std::string& bytes) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(static_cast<std::streamoff>(at));
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The pages of one kind ("leaf", "overflow", "internal") of a table or index, as SQLite lists them.
std::vector<std::size_t> Pages(const std::string& file, const std::string& name, const std::string& type) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    std::vector<std::size_t> pages;
    if (sqlite3_prepare_v2(database, "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = ?2 ORDER BY pageno", -1,
                           &select, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(select, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(select, 2, type.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(select) == SQLITE_ROW) pages.push_back(static_cast<std::size_t>(sqlite3_column_int64(select, 0)));
    }
    sqlite3_finalize(select);
    sqlite3_close(database);
    return pages;
}

// The records whose key is written in `bytes`: those a damaged table page may take with it.
std::set<std::string> KeysIn(const std::vector<char>& bytes, std::size_t from, std::size_t to, const Records& records) {
    const std::string text(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
    std::set<std::string> keys;
    for (const auto& [key, value] : records) {
        // A key followed by its record's first byte, so that "tower.1" does not stand for "tower.10".
        const auto* textValue = std::get_if<std::string>(&value);
        const std::string marker = textValue ? key + textValue->substr(0, 1) : key;
        if (text.find(marker) != std::string::npos) keys.insert(key);
    }
    return keys;
}

// Damages the save at `file` and says which records it may have made unreadable.
using Damage = std::function<std::set<std::string>(const std::string& file, const Records& records)>;

// A played save left by a game that was killed: its last sessions are still in the write-ahead log.
void WriteKilledSession(const std::string& file, const Records& records) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);
        {
            SqliteStore store(file);
            store.SetString("session", "{\"wave\":413}");
            store.Flush();
            for (const auto& [key, value] : records) {
                if (key.rfind("tower.", 0) == 0) store.SetString(key, std::get<std::string>(value) + " ");
            }
            store.Flush();
            store.SetString("session", std::get<std::string>(records.at("session")));
            for (const auto& [key, value] : records) {
                if (const auto* text = std::get_if<std::string>(&value)) {
                    store.SetString(key, *text);
                } else {
                    store.SetFloat(key, std::get<float>(value));
                }
            }
            store.Flush();
            // Killed here: the store is never closed, the log never folded into the file.
            _exit(0);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
}

struct DamageCase {
    const char* what;
    bool leftInTheLog;  // the save is left by a killed game, its last sessions in the write-ahead log
    Damage damage;
};

const DamageCase kDamageCases[] = {
    {"the file header's magic", false,
     [](const std::string& file, const Records&) {
         Overwrite(file, 0, "XXXX");
         return std::set<std::string>{};
     }},
    {"the file header's page size and versions", false,
     [](const std::string& file, const Records&) {
         Overwrite(file, 16, std::string("\x00\x07\x09\x09", 4));
         return std::set<std::string>{};
     }},
    {"an index page's cell count", false,
     [](const std::string& file, const Records&) {
         const auto pages = Pages(file, "sqlite_autoindex_entries_1", "leaf");
         if (pages.empty()) return std::set<std::string>{"no index page found"};
         Overwrite(file, (pages.front() - 1) * kPageSize + 3, std::string("\x7f\x13\x00\x09", 4));
         return std::set<std::string>{};
     }},
    {"a key inside an index page", false,
     [](const std::string& file, const Records&) {
         const auto pages = Pages(file, "sqlite_autoindex_entries_1", "leaf");
         if (pages.empty()) return std::set<std::string>{"no index page found"};
         // The cells fill the page from its end: the last ones hold keys.
         const auto bytes = ReadBytes(file);
         const std::size_t page = (pages.front() - 1) * kPageSize;
         const std::string text(bytes.begin() + static_cast<std::ptrdiff_t>(page),
                                bytes.begin() + static_cast<std::ptrdiff_t>(page + kPageSize));
         const auto at = text.rfind("tower.");
         Overwrite(file, page + at, "zzzz");
         return std::set<std::string>{};
     }},
    {"the first overflow page of the large record", false,
     [](const std::string& file, const Records&) {
         const auto pages = Pages(file, "entries", "overflow");
         if (pages.empty()) return std::set<std::string>{"no overflow page found"};
         Overwrite(file, (pages.front() - 1) * kPageSize, std::string("\x7f\xff\xff\xf0", 4));
         return std::set<std::string>{"big"};
     }},
    {"a table leaf page's cell pointers", false,
     [](const std::string& file, const Records& records) {
         const auto pages = Pages(file, "entries", "leaf");
         if (pages.empty()) return std::set<std::string>{"no leaf page found"};
         const std::size_t page = (pages.front() - 1) * kPageSize;
         const auto lost = KeysIn(ReadBytes(file), page, page + kPageSize, records);
         Overwrite(file, page + 8, std::string("\xff\xf0\xff\xf0", 4));
         return lost;
     }},
    {"a frame in the middle of the write-ahead log", true,
     [](const std::string& file, const Records&) {
         // The first frame of a leaf page, in its free space: the damage SQLite would stop the log at.
         const std::string wal = file + "-wal";
         const auto bytes = ReadBytes(wal);
         const std::size_t frameSize = 24 + kPageSize;
         for (std::size_t at = 32; at + 2 * frameSize <= bytes.size(); at += frameSize) {
             const auto* page = reinterpret_cast<const unsigned char*>(bytes.data() + at + 24);
             if (page[0] != 0x0d) continue;
             const std::size_t cells = (std::size_t{page[3]} << 8) | page[4];
             const std::size_t content = (std::size_t{page[5]} << 8) | page[6];
             const std::size_t freeStart = 8 + 2 * cells;
             if (content < freeStart + 8) continue;
             Overwrite(wal, at + 24 + (freeStart + content) / 2, "\x55\x66\x77\x88");
             return std::set<std::string>{};
         }
         return std::set<std::string>{"no frame to damage"};
     }},
    {"the file cut short by its last page", false,
     [](const std::string& file, const Records& records) {
         auto bytes = ReadBytes(file);
         const std::size_t cut = bytes.size() - kPageSize;
         auto lost = KeysIn(bytes, cut, bytes.size(), records);
         if (std::string(bytes.begin() + static_cast<std::ptrdiff_t>(cut) + 8, bytes.begin() + static_cast<std::ptrdiff_t>(cut) + 64) ==
             std::string(56, kBigFiller)) {
             lost.insert("big");
         }
         bytes.resize(cut);
         WriteBytes(file, bytes);
         return lost;
     }},
};

std::optional<Record> Stored(KeyValueStore& store, const std::string& key, const Record& like) {
    if (std::holds_alternative<float>(like)) {
        if (const auto value = store.GetFloat(key)) return Record(*value);
    } else if (const auto value = store.GetString(key)) {
        return Record(*value);
    }
    return std::nullopt;
}

TEST(StoreSalvage, ADamagedPlayedSaveKeepsEveryReadableRecord) {
    std::size_t keptInAll = 0;
    std::size_t writtenInAll = 0;
    for (const auto& damageCase : kDamageCases) {
        SCOPED_TRACE(damageCase.what);
        K590Test::TempFolder folder("salvage");
        const auto file = folder.File(kStoreFileName);
        const auto records = PlayedRecords();
        {
            SqliteStore store(file);
            WriteSessions(store, records);
        }
        if (damageCase.leftInTheLog) {
            WriteKilledSession(file, records);
            ASSERT_TRUE(fs::exists(file + "-wal")) << "the killed game left no log";
        }
        const auto mayLose = damageCase.damage(file, records);
        for (const auto& key : mayLose) ASSERT_TRUE(records.count(key)) << key;
        const auto damagedBytes = ReadBytes(file);
        // An earlier damaged file is never overwritten.
        std::ofstream(file + ".bad") << "an earlier damaged save";

        std::vector<std::string> messages;
        std::size_t kept = 0;
        {
            auto store = OpenSaveStore(folder.path, Log::Recording(messages));
            ASSERT_EQ(messages.size(), 1u) << "the damage went unnoticed";
            const std::string& message = messages[0];
            EXPECT_NE(message.find("kept the damaged file as " + file + ".bad.2"), std::string::npos) << message;
            for (const auto& [key, value] : records) {
                const auto stored = Stored(*store, key, value);
                if (stored) {
                    EXPECT_EQ(*stored, value) << key << " came back changed";
                    ++kept;
                } else {
                    EXPECT_TRUE(mayLose.count(key)) << key << " was readable and is lost";
                    EXPECT_NE(message.find("\"" + key + "\""), std::string::npos) << key << " lost unnamed: " << message;
                }
            }
            if (kept == records.size()) {
                EXPECT_NE(message.find("nothing was lost"), std::string::npos) << message;
            }
            // The salvaged store takes the next save.
            store->SetString("session", "{\"wave\":1}");
            store->Flush();
        }
        EXPECT_EQ(ReadBytes(file + ".bad.2"), damagedBytes);
        EXPECT_EQ(ReadBytes(file + ".bad"), std::vector<char>({'a', 'n', ' ', 'e', 'a', 'r', 'l', 'i', 'e', 'r', ' ', 'd', 'a',
                                                                'm', 'a', 'g', 'e', 'd', ' ', 's', 'a', 'v', 'e'}));
        // And it opens from now on without a word.
        messages.clear();
        {
            auto store = OpenSaveStore(folder.path, Log::Recording(messages));
            EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
            EXPECT_EQ(store->GetString("session"), "{\"wave\":1}");
        }
        std::cout << "[ salvage  ] " << damageCase.what << ": kept " << kept << " of " << records.size() << " records\n";
        keptInAll += kept;
        writtenInAll += records.size();
    }
    std::cout << "[ salvage  ] in all: kept " << keptInAll << " of " << writtenInAll << " records\n";
}

// Two copies started together: each forked child opens the store, says how it went, and (if it got
// it) keeps it until the parent has heard both, or only a moment when `holdMilliseconds` says so.
struct LockCase {
    const char* what;
    int holdMilliseconds;  // 0: hold until the test ends
    int expectedRefused;
};

TEST(SqliteStore, ASecondCopyWaitsForTheLockThenRefuses) {
    const LockCase cases[] = {
        {"the first copy keeps running", 0, 1},
        {"the first copy quits within the wait", 300, 0},
    };
    for (const auto& lockCase : cases) {
        SCOPED_TRACE(lockCase.what);
        K590Test::TempFolder folder("salvage");
        const auto file = folder.File(kStoreFileName);
        {
            SqliteStore store(file);
            store.SetString("profile", "{}");
            store.Flush();
        }
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        std::vector<pid_t> children;
        for (int copy = 0; copy < 2; ++copy) {
            const pid_t child = fork();
            if (child == 0) {
                close(reports[0]);
                alarm(20);
                std::string line;
                try {
                    SqliteStore store(file);
                    line = "got\n";
                    if (write(reports[1], line.data(), line.size()) < 0) _exit(3);
                    if (lockCase.holdMilliseconds > 0) {
                        usleep(static_cast<useconds_t>(lockCase.holdMilliseconds) * 1000);
                        _exit(0);
                    }
                    for (;;) pause();
                } catch (const StoreError& error) {
                    line = std::string("refused ") + error.what() + "\n";
                }
                if (write(reports[1], line.data(), line.size()) < 0) _exit(3);
                _exit(0);
            }
            children.push_back(child);
        }
        close(reports[1]);
        FILE* input = fdopen(reports[0], "r");
        std::vector<std::string> lines;
        char buffer[1024];
        while (lines.size() < 2 && std::fgets(buffer, sizeof buffer, input) != nullptr) lines.emplace_back(buffer);
        for (const pid_t child : children) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        std::fclose(input);
        ASSERT_EQ(lines.size(), 2u);
        int refused = 0;
        for (const auto& line : lines) {
            if (line.rfind("refused", 0) == 0) {
                ++refused;
                EXPECT_NE(line.find("the store is in use"), std::string::npos) << line;
            } else {
                EXPECT_EQ(line, "got\n");
            }
        }
        EXPECT_EQ(refused, lockCase.expectedRefused);
    }
}

// A salvaged number no float can hold is not lost, nor written as infinite: its own text goes on
// under its key, for the reader to set aside.
TEST(StoreSalvage, ANumberPastAFloatGoesOnAsItsText) {
    K590Test::TempFolder folder("salvage");
    const auto file = folder.File("store.sqlite");
    {
        SqliteStore store(file);
        store.SetFloat("mana", 1.0f);
        store.SetFloat("gold", 2.5f);
        store.Flush();
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "UPDATE entries SET value = 1e300 WHERE key = 'mana'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    MemoryStore into;
    const auto report = SalvageStore(file, folder.File("scratch.sqlite"), into);
    EXPECT_FALSE(report.LostAnything()) << report.Describe();
    EXPECT_EQ(into.GetString("mana"), "1.0e+300");
    EXPECT_EQ(into.GetFloat("gold"), 2.5f);
}

}  // namespace
