// The usage record's JSON, its day, and its trip to and from the store.
#include "game/data/shop/LastUsedData.h"

#include "game/common/time/BinaryTimeStamp.h"
#include "game/persistence/StoredRecord.h"

namespace Tavrel::K590::Data::Shop {

using Tavrel::Common::BinaryTimeStamp;

// The count is taken as given; its range is checked only when a record is read.
LastUsedData::LastUsedData(std::int64_t utcNowTicks, std::int32_t timeUsed)
    : binaryTime(BinaryTimeStamp::Encode(utcNowTicks)), timeUsed(timeUsed) {}

std::optional<std::int64_t> LastUsedData::Time() const { return BinaryTimeStamp::DecodeUtcTicks(binaryTime); }

void LastUsedData::SetTime(std::int64_t utcTicks) { binaryTime = BinaryTimeStamp::Encode(utcTicks); }

void LastUsedData::Reset(std::int64_t utcNowTicks) {
    SetTime(utcNowTicks);
    timeUsed = 0;
}

// Both sides are UTC ticks, so they compare directly. A stamp exactly at local midnight, or later
// than now, does not count as before today.
bool LastUsedData::IsBeforeToday(const Tavrel::Engine::DeviceClock& clock) const {
    const auto at = Time();
    return !at || *at < clock.LocalMidnightUtcTicks();
}

Tavrel::Engine::Json LastUsedData::ToJson() const {
    Tavrel::Engine::Json json = Tavrel::Engine::Json::object();
    // Stored in its encoded form, the same form ReadInto takes back.
    json["binaryTime"] = binaryTime;
    json["timeUsed"] = timeUsed;
    return json;
}

void LastUsedData::ReadInto(const Tavrel::Engine::JsonReader& reader, LastUsedData& data, std::int64_t latestUtcTicks) {
    reader.ExpectObject();
    // Both members are checked into locals before either is assigned; otherwise a bad count would
    // leave a new moment beside the old count.
    const std::int64_t time = Persistence::RequireMomentUpTo(reader, "binaryTime", data.binaryTime, latestUtcTicks);
    const std::int32_t used = Persistence::RequireInRange(reader, "timeUsed", data.timeUsed, 0, MaxTimeUsed);
    data.binaryTime = time;
    data.timeUsed = used;
}

LastUsedData LastUsedData::Load(GameContext& context, const std::string& key, std::int32_t fresh, std::int64_t aheadTicks) {
    // Stamped now, this is also the result when reading fails, since ReadInto changes nothing on
    // failure.
    LastUsedData record(context.deviceClock.UtcNowTicks(), fresh);
    // An empty entry is no record either.
    if (context.store.GetString(key).value_or("").empty()) return record;
    const auto result = Persistence::LoadStoredRecord(context.store, context.log, key, "usage record",
                                                      [&](const Tavrel::Engine::JsonReader& reader) {
                                                          ReadInto(reader, record, Persistence::LatestStoredMoment(context.deviceClock, aheadTicks));
                                                      });
    // Replaces the unreadable text with the fresh record. A missing or empty entry returned
    // earlier and is not written here.
    if (result.outcome == Persistence::RecordLoad::Recovered) record.Save(context, key);
    return record;
}

// The stamp is written as it stands; a caller that wants a new moment sets it first.
void LastUsedData::Save(GameContext& context, const std::string& key) const {
    context.store.SetString(key, Tavrel::Engine::DumpJson(ToJson()));
    context.store.Flush();
}

}  // namespace Tavrel::K590::Data::Shop
