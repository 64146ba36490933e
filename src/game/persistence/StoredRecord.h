// Reading a JSON record from the store without ever losing it: text that cannot be read is copied
// under the key + ".bad" (".bad.2", ... when earlier copies exist), flushed, and reported, so the
// caller can start from a fresh record and the player's data is still there to recover.
#pragma once

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/store/KeyValueStore.h"

#include <functional>
#include <string>
#include <string_view>

namespace Tavrel::K590::Persistence {

enum class RecordLoad {
    Missing,    // nothing stored under the key
    Loaded,     // read into the record
    Recovered,  // unreadable: kept aside under the returned key, the record is left as it was
};

struct RecordLoadResult {
    RecordLoad outcome = RecordLoad::Missing;
    // Where the unreadable text was kept, for Recovered.
    std::string keptAs;
};

// `read` turns the parsed document into the record and throws Engine::JsonError when it breaks a
// rule. `what` names the record in messages ("the session").
RecordLoadResult LoadStoredRecord(Tavrel::Engine::KeyValueStore& store, const Tavrel::Engine::Log& log,
                                  std::string_view key, std::string_view what,
                                  const std::function<void(const Tavrel::Engine::JsonReader&)>& read);

// Copies `text` under the first free key of key + ".bad", key + ".bad.2", ... and flushes.
std::string KeepUnreadable(Tavrel::Engine::KeyValueStore& store, std::string_view key, const std::string& text);

}  // namespace Tavrel::K590::Persistence
