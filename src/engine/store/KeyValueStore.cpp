// The store's entries in memory, the changes pending since the last flush, and the flushes held back
// by a batch.
#include "engine/store/KeyValueStore.h"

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

bool KeyValueStore::HasKey(std::string_view key) const { return entries.find(key) != entries.end(); }

void KeyValueStore::SetString(std::string_view key, std::string value) {
    entries.insert_or_assign(std::string(key), value);
    pending.insert_or_assign(std::string(key), Value(std::move(value)));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    entries.insert_or_assign(std::string(key), value);
    pending.insert_or_assign(std::string(key), Value(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return;
    entries.erase(found);
    pending.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::Flush() {
    if (batchDepth > 0) {
        flushHeldBack = true;
        return;
    }
    ++flushCount;
    if (pending.empty()) return;
    Commit(pending);
    pending.clear();
}

void KeyValueStore::ReplaceAll(const Records& records) {
    std::vector<std::string> gone;
    for (const auto& entry : entries) {
        if (records.find(entry.first) == records.end()) gone.push_back(entry.first);
    }
    for (const auto& key : gone) DeleteKey(key);
    for (const auto& [key, value] : records) {
        entries.insert_or_assign(key, value);
        pending.insert_or_assign(key, value);
    }
    Flush();
}

void KeyValueStore::EndBatch() noexcept {
    if (--batchDepth > 0 || !flushHeldBack) return;
    flushHeldBack = false;
    try {
        Flush();
    } catch (...) {
        // What could not be written stays pending for the next flush.
    }
}

}  // namespace Tavrel::Engine
