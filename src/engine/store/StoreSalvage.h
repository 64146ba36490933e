// Salvaging a damaged store: every record that can still be read is copied, one by one, into a fresh
// store, and what could not be read is named.
#pragma once

#include "engine/store/KeyValueStore.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Tavrel::Engine {

struct SalvageReport {
    std::size_t kept = 0;
    std::vector<std::string> lostKeys;  // records whose key is known but whose value could not be read
    std::size_t lostRows = 0;           // records known to exist whose key could not be read either
    // Parts of the table could not be walked at all: records there may be lost without a trace.
    bool unknownLoss = false;
    std::string failure;  // why the damaged file could not be read at all, if it could not

    bool LostAnything() const { return !lostKeys.empty() || lostRows > 0 || unknownLoss || !failure.empty(); }
    // For the log: how many records were kept and what was lost.
    std::string Describe() const;
};

// Reads what it can out of the damaged store at `damagedPath` (with its "-wal" log, if there is one)
// and writes it into `into`, flushed. The damaged files are never changed: the reading works on a copy
// at `scratchPath`, repaired where the repair is certain (the file header's fixed fields, a log's
// broken checksum chain), and removed afterwards. Never throws for what it finds in the file.
SalvageReport SalvageStore(const std::string& damagedPath, const std::string& scratchPath, KeyValueStore& into);

}  // namespace Tavrel::Engine
