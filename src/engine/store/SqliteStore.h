// The store on disk: one SQLite database file in WAL mode, each flush one committed transaction.
#pragma once

#include "engine/store/KeyValueStore.h"

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Tavrel::Engine {

class SqliteStore final : public KeyValueStore {
public:
    // Opens or creates the database at `path`. Throws StoreError, naming the file, when it cannot be
    // opened or is not a store; `IsCorrupt()` on the error's cause tells the two apart.
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::string& Path() const { return path; }

protected:
    void Commit(const Changes& changes) override;

private:
    void Execute(const char* sql);
    [[noreturn]] void Fail(const std::string& what) const;

    std::string path;
    sqlite3* database = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
};

// Thrown when the file exists but holds no readable store (damaged, or some other file).
class CorruptStoreError : public StoreError {
public:
    using StoreError::StoreError;
};

}  // namespace Tavrel::Engine
