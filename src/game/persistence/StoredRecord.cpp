// Loading a stored JSON record, and keeping any text that cannot be read under a ".bad" key with a
// warning in the log.
#include "game/persistence/StoredRecord.h"

#include "game/common/time/BinaryTimeStamp.h"

namespace Tavrel::K590::Persistence {

// Reads JSON records from the key-value store and sets a copy aside when one cannot be used as it
// stands. The simpler LoadStoredRecord does the reading and sorts the result into missing, loaded
// or recovered; the other overload wraps it to collect out-of-range numbers. Both save copies
// through KeepUnreadable, which tries ".bad", then ".bad.2" and so on, so an earlier copy is not
// overwritten. The original key is left untouched, and replacing its text is up to the caller.
std::string KeepUnreadable(Tavrel::Engine::KeyValueStore& store, std::string_view key, const std::string& text) {
    std::string keptAs = std::string(key) + ".bad";
    for (int copy = 2; store.HasKey(keptAs); ++copy) keptAs = std::string(key) + ".bad." + std::to_string(copy);
    store.SetString(keptAs, text);
    store.Flush();
    return keptAs;
}

// Returns the stamp as stored, not the decoded ticks; decoding serves only the comparison. A
// missing key gives the fallback, which is not checked against the limit.
std::int64_t RequireMomentUpTo(const Tavrel::Engine::JsonReader& reader, std::string_view key, std::int64_t fallback,
                               std::int64_t latestUtcTicks) {
    const auto member = reader.Find(key);
    if (!member) return fallback;
    const std::int64_t stamp = member->AsInt64();
    const auto moment = Tavrel::Common::BinaryTimeStamp::DecodeUtcTicks(stamp);
    if (!moment || *moment <= latestUtcTicks) return stamp;
    member->Fail("is " + std::to_string(stamp) + ", a moment after " +
                 std::to_string(Tavrel::Common::BinaryTimeStamp::Encode(latestUtcTicks)) + ", the latest it can be");
}

RecordLoadResult LoadStoredRecord(Tavrel::Engine::KeyValueStore& store, const Tavrel::Engine::Log& log,
                                  std::string_view key, std::string_view what,
                                  const std::function<void(const Tavrel::Engine::JsonReader&)>& read) {
    const auto text = store.GetString(key);
    if (!text) {
        // No text but an existing key means a value of another type, which must not be taken for a
        // missing record.
        if (store.HasKey(key)) {
            // Something other than text sits under the key.
            const std::string keptAs = KeepUnreadable(store, key, store.GetFloatText(key).value_or(""));
            log.Player("stored " + std::string(what) + " is not text; kept it as \"" + keptAs + "\" and started afresh");
            return {RecordLoad::Recovered, keptAs};
        }
        return {};
    }
    std::string failure;
    if (text->empty()) {
        failure = "it is empty";
    } else {
        try {
            const auto document = Tavrel::Engine::ParseJson(*text);
            // The callback should fill its target only once everything has been read: if it throws
            // midway, whatever it already changed stays changed. Exceptions other than JsonError
            // pass through, and no copy is kept.
            read(Tavrel::Engine::JsonReader(document));
            return {RecordLoad::Loaded, {}};
        } catch (const Tavrel::Engine::JsonError& error) {
            failure = error.what();
        }
    }
    const std::string keptAs = KeepUnreadable(store, key, *text);
    log.Player("could not read the stored " + std::string(what) + " (" + failure + "); kept it as \"" + keptAs +
                "\" and started afresh");
    return {RecordLoad::Recovered, keptAs};
}

RecordLoadResult LoadStoredRecord(
    Tavrel::Engine::KeyValueStore& store, const Tavrel::Engine::Log& log, std::string_view key, std::string_view what,
    const std::function<void(const Tavrel::Engine::JsonReader&, std::vector<std::string>& problems)>& read) {
    std::vector<std::string> problems;
    // A one-argument lambda fits only the other overload, so this call does not recurse.
    auto result = LoadStoredRecord(store, log, key, what, [&](const Tavrel::Engine::JsonReader& reader) {
        problems.clear();
        read(reader, problems);
    });
    // A recovered record already has its copy and message, so it must not get a second one here.
    if (result.outcome != RecordLoad::Loaded || problems.empty()) return result;
    std::string named;
    for (const auto& problem : problems) named += (named.empty() ? "" : "; ") + problem;
    // The problems came from text that parsed, so the copy preserves the original numbers before
    // the caller writes its defaults over them.
    result.keptAs = KeepUnreadable(store, key, store.GetString(key).value_or(""));
    log.Player("the stored " + std::string(what) + " has numbers outside their range: " + named +
               "; kept the whole text as \"" + result.keptAs + "\" and went on");
    return result;
}

}  // namespace Tavrel::K590::Persistence
