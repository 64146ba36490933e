// The store's entries in memory, the changes pending since the last flush, and the flushes held back
// by a batch.
#include "engine/store/KeyValueStore.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <vector>

namespace Tavrel::Engine {

std::optional<std::string> KeyValueStore::GetString(std::string_view key) const {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    return std::nullopt;
}

std::optional<float> KeyValueStore::GetFloat(std::string_view key) const {
    const auto found = entries.find(key);
    if (found == entries.end()) return std::nullopt;
    if (const auto* number = std::get_if<float>(&found->second)) return *number;
    return std::nullopt;
}

// Nine significant digits are enough to read the same float back: 0.5 gives "0.5", and 0.1 gives
// "0.100000001".
std::optional<std::string> KeyValueStore::GetFloatText(std::string_view key) const {
    const auto number = GetFloat(key);
    if (!number) return std::nullopt;
    const auto unfit = unfitFloatTexts.find(key);
    if (unfit != unfitFloatTexts.end()) return unfit->second;
    std::ostringstream text;
    text << std::setprecision(9) << *number;
    return text.str();
}

// A value of 1e39 with the text "1e39" reads as infinite from GetFloat and as "1e39" from
// GetFloatText. The key is copied first and moved last, as both maps need it.
void KeyValueStore::LoadUnfitFloat(std::string key, double value, std::string text) {
    unfitFloatTexts.insert_or_assign(key, std::move(text));
    LoadEntry(std::move(key), static_cast<float>(value));
}

bool KeyValueStore::HasKey(std::string_view key) const { return entries.find(key) != entries.end(); }

void KeyValueStore::SetString(std::string_view key, std::string value) {
    // A kept text belongs to the loaded number only, so each new value for the key drops it.
    unfitFloatTexts.erase(std::string(key));
    // Copied here and moved on the next line; the other order would store an emptied string.
    entries.insert_or_assign(std::string(key), value);
    pending.insert_or_assign(std::string(key), Value(std::move(value)));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    // Checked before any map is touched, so a refused number leaves the old value standing.
    if (!std::isfinite(value)) throw StoreError("refused to store a number that is not finite under \"" + std::string(key) + "\"");
    unfitFloatTexts.erase(std::string(key));
    entries.insert_or_assign(std::string(key), value);
    pending.insert_or_assign(std::string(key), Value(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto found = entries.find(key);
    // Deleting a missing key adds no change, so it causes no write.
    if (found == entries.end()) return;
    entries.erase(found);
    unfitFloatTexts.erase(std::string(key));
    pending.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::Flush() {
    // Only remembers that a flush was asked for; EndBatch makes up for it.
    if (batchDepth > 0) {
        flushHeldBack = true;
        return;
    }
    ++flushCount;
    if (pending.empty()) return;
    Commit(pending);
    // Reached only when Commit did not throw, so failed changes stay pending.
    pending.clear();
}

void KeyValueStore::ReplaceAll(const Records& records) {
    // Keys are copied out first, because DeleteKey erases from the map this loop walks and still
    // uses the key afterwards. With entries b and c and records a and b, c is deleted and a and b
    // are written.
    std::vector<std::string> gone;
    for (const auto& entry : entries) {
        if (records.find(entry.first) == records.end()) gone.push_back(entry.first);
    }
    for (const auto& key : gone) DeleteKey(key);
    for (const auto& [key, value] : records) {
        unfitFloatTexts.erase(key);
        entries.insert_or_assign(key, value);
        pending.insert_or_assign(key, value);
    }
    Flush();
}

void KeyValueStore::EndBatch() noexcept {
    // Of two nested batches the inner end takes the depth from 2 to 1 and returns; the outer one
    // reaches 0 and flushes, if a flush was held back.
    if (--batchDepth > 0 || !flushHeldBack) return;
    flushHeldBack = false;
    // This runs from the destructor of Batch, where an escaping exception would end the program.
    try {
        Flush();
    } catch (...) {
        // What could not be written stays pending for the next flush.
    }
}

}  // namespace Tavrel::Engine
