// What the three timed bonuses share about their stored records: loading one under its key (text that
// cannot be read is kept under ".bad" and said so, and a new record is used), saving it with the
// moment of the save, the calendar day's start, and "longer ago than" on the device's wall clock.
#pragma once

#include "engine/device/DeviceClock.h"
#include "engine/json/Json.h"
#include "game/common/GameContext.h"
#include "game/common/time/BinaryTimeStamp.h"
#include "game/persistence/StoredRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrel::K590::Data::Bonus {

// A new record (its time now) unless a readable one is stored under `key`.
template <class Record>
Record LoadBonusRecord(GameContext& context, const std::string& key, std::string_view what) {
    Record record(context.deviceClock);
    const auto result = Persistence::LoadStoredRecord(
        context.store, context.log, key, what, [&](const Tavrel::Engine::JsonReader& reader) {
            Record::ReadInto(reader, record, Persistence::LatestStoredMoment(context.deviceClock));
        });
    // The unreadable text is kept aside once: the new record takes its place at once.
    if (result.outcome == Persistence::RecordLoad::Recovered) {
        context.store.SetString(key, Tavrel::Engine::DumpJson(record.ToJson()));
        context.store.Flush();
    }
    return record;
}

// The record's time becomes now, then the whole record is written and flushed.
template <class Record>
void SaveBonusRecord(GameContext& context, const std::string& key, Record& record) {
    record.SetTime(context.deviceClock.UtcNowTicks());
    context.store.SetString(key, Tavrel::Engine::DumpJson(record.ToJson()));
    context.store.Flush();
}

// A record time (UTC ticks) before the last local midnight; a time that names no moment counts as
// before.
inline bool IsBeforeToday(const std::optional<std::int64_t>& utcTicks, const Tavrel::Engine::DeviceClock& clock) {
    return !utcTicks || *utcTicks < clock.LocalMidnightUtcTicks();
}

// The stamp lies more than `seconds` in the past (exactly that long is not enough). A stamp that
// names no moment ("never", or 0, the smallest date) is always long ago.
inline bool IsLongerAgo(std::int64_t stamp, double seconds, const Tavrel::Engine::DeviceClock& clock) {
    const auto at = Tavrel::Common::BinaryTimeStamp::DecodeUtcTicks(stamp);
    if (!at) return true;
    const double elapsed = static_cast<double>(clock.UtcNowTicks() - *at);
    return elapsed > seconds * static_cast<double>(Tavrel::Engine::kTicksPerSecond);
}

}  // namespace Tavrel::K590::Data::Bonus
