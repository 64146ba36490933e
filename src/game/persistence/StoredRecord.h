// Reading a JSON record from the store without ever losing it: text that cannot be read is copied
// under the key + ".bad" (".bad.2", ... when earlier copies exist), flushed, and reported, so the
// caller can start from a fresh record and the player's data is still there to recover.
#pragma once

#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "engine/json/Json.h"
#include "engine/store/KeyValueStore.h"

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tavrel::K590::Persistence {

enum class RecordLoad {
    Missing,    // nothing stored under the key
    Loaded,     // read into the record
    Recovered,  // unreadable: kept aside under the returned key, the record is left as it was
};

struct RecordLoadResult {
    RecordLoad outcome = RecordLoad::Missing;
    // Where the unreadable text was kept, for Recovered; for Loaded, where the text of a record
    // with numbers outside their range was kept (empty when none were).
    std::string keptAs;
};

// `read` turns the parsed document into the record and throws Engine::JsonError when it breaks a
// rule. `what` names the record in messages ("the session").
RecordLoadResult LoadStoredRecord(Tavrel::Engine::KeyValueStore& store, const Tavrel::Engine::Log& log,
                                  std::string_view key, std::string_view what,
                                  const std::function<void(const Tavrel::Engine::JsonReader&)>& read);

// The same, for a record kept when some of its numbers are not: `read` names each such number in
// `problems` and goes on with that field's default. Any problem keeps the whole text aside (the
// result's `keptAs`, outcome Loaded) with one message naming them all; the caller writes back what
// it went on with.
RecordLoadResult LoadStoredRecord(
    Tavrel::Engine::KeyValueStore& store, const Tavrel::Engine::Log& log, std::string_view key, std::string_view what,
    const std::function<void(const Tavrel::Engine::JsonReader&, std::vector<std::string>& problems)>& read);

// "$.key is 7, outside 0 to 5": how a number held to its range is named.
template <typename T>
std::string OutOfRange(const Tavrel::Engine::JsonReader& member, T low, T high) {
    std::ostringstream rule;
    rule << member.Path() << " is " << Tavrel::Engine::DumpJson(member.Value()) << ", outside " << low << " to " << high;
    return rule.str();
}

// A stored number as T (a wrong kind fails the read).
template <typename T>
T ReadNumber(const Tavrel::Engine::JsonReader& member) {
    if constexpr (std::is_same_v<T, float>) return member.AsFloat();
    else if constexpr (std::is_same_v<T, std::int64_t>) return member.AsInt64();
    else return member.AsInt();
}

// A stored number kept only inside [low, high]; one outside is named in `problems` and `fallback`
// goes on.
template <typename T>
T NumberInRange(const Tavrel::Engine::JsonReader& reader, std::string_view key, T fallback, T low, T high,
                std::vector<std::string>& problems) {
    const auto member = reader.Find(key);
    if (!member) return fallback;
    const T value = ReadNumber<T>(*member);
    // Written so that NaN fails too.
    if (value >= low && value <= high) return value;
    std::ostringstream went;
    went << "; went on with " << fallback;
    problems.push_back(OutOfRange(*member, low, high) + went.str());
    return fallback;
}

// A stored number that must lie inside [low, high], or the whole record is set aside.
template <typename T>
T RequireInRange(const Tavrel::Engine::JsonReader& reader, std::string_view key, T fallback, T low, T high) {
    const auto member = reader.Find(key);
    if (!member) return fallback;
    const T value = ReadNumber<T>(*member);
    if (value >= low && value <= high) return value;
    std::ostringstream rule;
    rule << "is " << Tavrel::Engine::DumpJson(member->Value()) << ", outside " << low << " to " << high;
    member->Fail(rule.str());
}

// The latest moment a record saved on this device can name, `ahead` of now at most (a countdown's
// end), with a day more for a clock that was put back a little since.
inline std::int64_t LatestStoredMoment(const Tavrel::Engine::DeviceClock& clock, std::int64_t aheadTicks = 0) {
    return clock.UtcNowTicks() + aheadTicks + Tavrel::Engine::kTicksPerDay;
}

// A stored moment (a binary time stamp) that must not lie after `latestUtcTicks`, or the whole record
// is set aside: a far-future stamp would hold a day's choices or a countdown forever. A stamp that
// names no moment ("never") reads as long ago and is kept.
std::int64_t RequireMomentUpTo(const Tavrel::Engine::JsonReader& reader, std::string_view key, std::int64_t fallback,
                               std::int64_t latestUtcTicks);

// Copies `text` under the first free key of key + ".bad", key + ".bad.2", ... and flushes.
std::string KeepUnreadable(Tavrel::Engine::KeyValueStore& store, std::string_view key, const std::string& text);

}  // namespace Tavrel::K590::Persistence
