// The key-value store as one JSON file, for platforms without SQLite (the browser, where the file
// lives in IndexedDB). Each flush writes the whole store to a new file and renames it over the old
// one, so a crash leaves the last flush or the one before it; a hook then makes the file durable.
#pragma once

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

#include <functional>
#include <string>

namespace Tavrel::Engine {

class FileStore final : public KeyValueStore {
public:
    // Called after each flush has reached the file (the browser copies its files to IndexedDB there).
    using Written = std::function<void()>;

    // Opens `path`, or starts empty when there is none. A file that cannot be read as a store is never
    // overwritten: it is renamed to path + ".bad" (".bad.2", ... when taken), the player is told, and
    // the store starts empty. Throws StoreError when the folder cannot be written.
    FileStore(std::string path, const Log& log, Written written = {});

    const std::string& Path() const { return path; }

protected:
    void Commit(const Changes& changes) override;

private:
    std::string path;
    Written written;
};

}  // namespace Tavrel::Engine
