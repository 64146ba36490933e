// The folder that holds the player's store: $XDG_DATA_HOME/k590, else ~/.local/share/k590, unless a
// folder is chosen. A damaged store file is moved aside, never overwritten, and salvaged.
#pragma once

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

#include <memory>
#include <string>

namespace Tavrel::K590::Persistence {

inline constexpr const char* kStoreFileName = "k590.sqlite";

std::string DefaultSaveFolder();

// Opens (creating the folder and the file if need be) the store in `folder`. A damaged file is
// renamed to "k590.sqlite.bad" (or .bad.2, ...), every record still readable in it is copied into a
// fresh store, and one message to the player names the kept file, the records saved and those lost.
// Throws Engine::StoreError when the folder cannot be used at all (it cannot be made, it is
// read-only, or another copy of the game holds the store).
std::unique_ptr<Tavrel::Engine::SqliteStore> OpenSaveStore(const std::string& folder, const Tavrel::Engine::Log& log);

}  // namespace Tavrel::K590::Persistence
