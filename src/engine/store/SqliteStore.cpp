// The store on disk at work: opening the SQLite file and loading its entries, and writing each flush's
// changes in one transaction.
#include "engine/store/SqliteStore.h"

#include "engine/store/SqliteValueKinds.h"
#include "engine/store/WalCheck.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <set>

namespace Tavrel::Engine {

namespace {

bool IsCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

SqliteStore::SqliteStore(std::string path_) : path(std::move(path_)) {
    // A write-ahead log damaged in its middle would be cut there silently by SQLite, and the saves
    // after the damage thrown away: that is damage to salvage, not a log to replay.
    if (const auto log = CheckWriteAheadLog(path + "-wal"); log.damagedFrame != 0) {
        throw CorruptStoreError(path + ": the write-ahead log is damaged at frame " + std::to_string(log.damagedFrame) +
                                " of " + std::to_string(log.frames));
    }
    try {
        OpenLocked();
        ExecuteWaiting("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
        Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        CheckPages();
        LoadEntries();

        if (sqlite3_prepare_v2(database, "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3) "
                                         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                               -1, &upsert, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(database, "DELETE FROM entries WHERE key = ?1", -1, &remove, nullptr) != SQLITE_OK) {
            Fail("cannot prepare the store");
        }
    } catch (...) {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        sqlite3_close(database);
        throw;
    }
}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_close(database);
}

void SqliteStore::Fail(const std::string& what) const {
    const int code = database ? sqlite3_extended_errcode(database) : SQLITE_CANTOPEN;
    if ((code & 0xff) == SQLITE_BUSY) throw StoreError(path + ": the store is in use by another copy of the game");
    const std::string message = path + ": " + what + " (" + (database ? sqlite3_errmsg(database) : "out of memory") + ")";
    if (IsCorruption(code)) throw CorruptStoreError(message);
    throw StoreError(message);
}

void SqliteStore::OpenLocked() {
    // A second copy started at the same moment waits a little for the first one to settle before it
    // is told the store is in use. A connection that met the lock taken starts over, so that two
    // copies never sit on a shared lock each, waiting for the other's.
    const auto waitUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLockWaitMilliseconds);
    for (int attempt = 0;; ++attempt) {
        // Even a failed open leaves a handle to close.
        const int opened = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (opened != SQLITE_OK) Fail("cannot open the store");
        sqlite3_extended_result_codes(database, 1);
        sqlite3_busy_timeout(database, 50);
        // One game owns its store: holding the lock saves a round of locking on every commit. It is
        // taken here, once, and kept until the store closes.
        Execute("PRAGMA locking_mode=EXCLUSIVE");
        if (sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK) {
            Execute("COMMIT");
            return;
        }
        if ((sqlite3_extended_errcode(database) & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= waitUntil) {
            Fail("cannot lock the store");
        }
        sqlite3_close(database);
        database = nullptr;
        // Apart by a varying pause, so that two copies do not retry in step.
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        sqlite3_sleep(20 + static_cast<int>((ticks / 1000 + attempt * 17) % 60));
    }
}

void SqliteStore::ExecuteWaiting(const char* sql) {
    const auto waitUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLockWaitMilliseconds);
    for (;;) {
        if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return;
        if ((sqlite3_extended_errcode(database) & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= waitUntil) {
            Fail(std::string("cannot run ") + sql);
        }
        sqlite3_sleep(50);
    }
}

void SqliteStore::CheckPages() {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) Fail("cannot check the store");
    std::string problems;
    int step;
    while ((step = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        std::string text = line ? line : "";
        if (text == "ok" || text == "*** in database main ***") continue;
        // One line in the log for the whole finding.
        for (auto& character : text) {
            if (character == '\n') character = ' ';
        }
        if (text.rfind("*** in database main *** ", 0) == 0) text.erase(0, 25);
        if (!problems.empty()) problems += "; ";
        problems += text;
    }
    sqlite3_finalize(check);
    if (step != SQLITE_DONE) Fail("cannot check the store");
    if (!problems.empty()) throw CorruptStoreError(path + ": the store is damaged (" + problems + ")");
}

void SqliteStore::LoadEntries() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT key, kind, value FROM entries NOT INDEXED", -1, &select, nullptr) != SQLITE_OK) {
        Fail("cannot read the store");
    }
    std::set<std::string, std::less<>> keys;
    int step;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const int kind = sqlite3_column_int(select, 1);
        if (key == nullptr) continue;
        keys.insert(key);
        if (kind == SqliteValueKind::kFloat) {
            const double number = sqlite3_column_double(select, 2);
            if (std::isfinite(static_cast<float>(number))) {
                LoadEntry(key, static_cast<float>(number));
            } else {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
                LoadUnfitFloat(key, number, text ? text : "");
            }
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            const int size = sqlite3_column_bytes(select, 2);
            LoadEntry(key, std::string(text ? text : "", static_cast<std::size_t>(size)));
        }
    }
    sqlite3_finalize(select);
    if (step != SQLITE_DONE) Fail("cannot read the store");

    // Every write goes through the key index: one that does not list exactly the stored keys would
    // fail the first save of the session (or, worse, let a key be stored twice).
    sqlite3_stmt* indexed = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT key FROM entries INDEXED BY sqlite_autoindex_entries_1 ORDER BY key", -1,
                           &indexed, nullptr) != SQLITE_OK) {
        Fail("cannot read the store's key index");
    }
    std::size_t listed = 0;
    bool matches = true;
    while ((step = sqlite3_step(indexed)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(indexed, 0));
        ++listed;
        if (key == nullptr || keys.find(key) == keys.end()) matches = false;
    }
    sqlite3_finalize(indexed);
    if (step != SQLITE_DONE) Fail("cannot read the store's key index");
    if (!matches || listed != keys.size()) {
        throw CorruptStoreError(path + ": the store is damaged (its key index does not match its records)");
    }
}

void SqliteStore::Execute(const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(std::string("cannot run ") + sql);
}

void SqliteStore::Commit(const Changes& changes) {
    const auto step = [this](const std::string& name) {
        if (commitStepHook) commitStepHook(name);
    };
    step("begin");
    Execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : changes) {
            step((value ? "write " : "remove ") + key);
            sqlite3_stmt* statement = value ? upsert : remove;
            sqlite3_reset(statement);
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value) {
                if (const auto* text = std::get_if<std::string>(&*value)) {
                    sqlite3_bind_int(statement, 2, SqliteValueKind::kText);
                    sqlite3_bind_text(statement, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
                } else {
                    sqlite3_bind_int(statement, 2, SqliteValueKind::kFloat);
                    sqlite3_bind_double(statement, 3, static_cast<double>(std::get<float>(*value)));
                }
            }
            if (sqlite3_step(statement) != SQLITE_DONE) Fail("cannot write \"" + key + "\"");
        }
        step("commit");
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    step("committed");
}

}  // namespace Tavrel::Engine
