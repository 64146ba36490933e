// The store on disk: one SQLite database file in WAL mode, each flush one committed transaction.
#pragma once

#include "engine/store/KeyValueStore.h"

#include <functional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Tavrel::Engine {

class SqliteStore final : public KeyValueStore {
public:
    // Opens or creates the database at `path` and checks it. Throws StoreError, naming the file, when
    // it cannot be opened or another copy of the game holds it (after waiting up to two seconds), and
    // CorruptStoreError when it is damaged: pages that fail SQLite's check, a key index that does not
    // match the records, a write-ahead log damaged before its end, or any read that SQLite calls corrupt.
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::string& Path() const { return path; }

    // Told before each step of every commit ("begin", "write KEY" or "remove KEY", "commit") and
    // once it is on disk ("committed"): a test can end the process at each step in turn.
    void SetCommitStepHook(std::function<void(const std::string& step)> hook) { commitStepHook = std::move(hook); }

protected:
    void Commit(const Changes& changes) override;

private:
    static constexpr int kLockWaitMilliseconds = 2000;

    void Execute(const char* sql);
    void OpenLocked();
    // Runs `sql` again while the file is busy, up to the lock wait.
    void ExecuteWaiting(const char* sql);
    void CheckPages();
    void LoadEntries();
    [[noreturn]] void Fail(const std::string& what) const;

    std::string path;
    sqlite3* database = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::function<void(const std::string&)> commitStepHook;
};

// Thrown when the file exists but holds no readable store (damaged, or some other file).
class CorruptStoreError : public StoreError {
public:
    using StoreError::StoreError;
};

}  // namespace Tavrel::Engine
