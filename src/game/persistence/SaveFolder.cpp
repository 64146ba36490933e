// Finding the save folder and opening the store in it; a damaged file is moved aside with its journals
// and what can still be read of it is carried over into a fresh store.
#include "game/persistence/SaveFolder.h"

#include "engine/store/StoreSalvage.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace Tavrel::K590::Persistence {

namespace fs = std::filesystem;

std::string DefaultSaveFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome != '\0') {
        return (fs::path(dataHome) / "k590").string();
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return (fs::path(home) / ".local" / "share" / "k590").string();
    }
    return "k590-data";
}

namespace {

// Moves the damaged database and its journal files to the first free ".bad" name.
std::string MoveAside(const fs::path& file) {
    fs::path target = file.string() + ".bad";
    for (int copy = 2; fs::exists(target); ++copy) target = file.string() + ".bad." + std::to_string(copy);
    fs::rename(file, target);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        const fs::path journal = file.string() + suffix;
        if (fs::exists(journal, ignored)) fs::rename(journal, target.string() + suffix, ignored);
    }
    return target.string();
}

}  // namespace

std::unique_ptr<Tavrel::Engine::SqliteStore> OpenSaveStore(const std::string& folder, const Tavrel::Engine::Log& log) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw Tavrel::Engine::StoreError(folder + ": cannot create the save folder (" + error.message() + ")");
    // SQLite's own word for this is "unable to open database file"; the player is told what it is.
    if (::access(folder.c_str(), W_OK) != 0) {
        throw Tavrel::Engine::StoreError(folder + ": the save folder is read-only; the game cannot save there");
    }
    const fs::path file = fs::path(folder) / kStoreFileName;
    try {
        return std::make_unique<Tavrel::Engine::SqliteStore>(file.string());
    } catch (const Tavrel::Engine::CorruptStoreError& corrupt) {
        const std::string keptAs = MoveAside(file);
        auto fresh = std::make_unique<Tavrel::Engine::SqliteStore>(file.string());
        const auto salvage = Tavrel::Engine::SalvageStore(keptAs, file.string() + ".salvage", *fresh);
        log.Player(std::string(corrupt.what()) + "; kept the damaged file as " + keptAs + " and started a new store; " +
                    salvage.Describe());
        return fresh;
    }
}

}  // namespace Tavrel::K590::Persistence
