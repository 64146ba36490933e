// The persistent key-value store: text and float values under text keys. Writes are kept in memory
// until `Flush`, which makes all of them durable together; a crash after a flush loses nothing of it.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Tavrel::Engine {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KeyValueStore {
public:
    using Value = std::variant<std::string, float>;
    using Records = std::map<std::string, Value, std::less<>>;

    virtual ~KeyValueStore() = default;

    // A value stored under `key` as another kind reads as missing.
    std::optional<std::string> GetString(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;
    // The float under `key` as it was stored: a number too large for a float (which reads as
    // infinite) keeps its original text here, so that it is never lost as "inf".
    std::optional<std::string> GetFloatText(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    void SetString(std::string_view key, std::string value);
    // An infinite or NaN value is never written: it throws StoreError.
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);

    // Writes every change since the last flush durably, all or nothing.
    void Flush();

    // Every record now held, flushed or not.
    const Records& Entries() const { return entries; }
    // Makes `records` the whole store: every other key goes, and the change is one flush.
    void ReplaceAll(const Records& records);

    // Holds back the flushes asked for while it lives and makes them one when it ends, so that the
    // writes of one operation (a payment and what it bought) land together or not at all.
    class Batch {
    public:
        explicit Batch(KeyValueStore& store) : store(&store) { ++store.batchDepth; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch() { store->EndBatch(); }

    private:
        KeyValueStore* store;
    };
    [[nodiscard]] Batch BatchFlushes() { return Batch(*this); }

    // The flushes that reached the backend.
    std::size_t FlushCount() const { return flushCount; }

protected:
    // Key → value, or nothing for a deleted key.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    // For the backends: what is stored when the store opens, and the writing of a batch of changes.
    void LoadEntry(std::string key, Value value) { entries.insert_or_assign(std::move(key), std::move(value)); }
    // A stored number a float cannot hold, with its text.
    void LoadUnfitFloat(std::string key, double value, std::string text);
    virtual void Commit(const Changes& changes) = 0;

private:
    void EndBatch() noexcept;

    Records entries;
    std::map<std::string, std::string, std::less<>> unfitFloatTexts;
    Changes pending;
    std::size_t flushCount = 0;
    int batchDepth = 0;
    bool flushHeldBack = false;
};

// Keeps everything in memory: for tests, and for a run that must leave no trace.
class MemoryStore final : public KeyValueStore {
protected:
    void Commit(const Changes&) override {}
};

}  // namespace Tavrel::Engine
