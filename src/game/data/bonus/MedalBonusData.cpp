// The medal bonus's record as JSON, and its time stamp as UTC ticks.
#include "game/data/bonus/MedalBonusData.h"

#include "game/common/time/BinaryTimeStamp.h"
#include "game/persistence/StoredRecord.h"

namespace Tavrel::K590::Data::Bonus {

using Tavrel::Common::BinaryTimeStamp;

// Keeps the record's own moment in encoded form: the constructor and SetTime encode UTC ticks into
// binaryTime, and Time decodes them again on each call. ToJson and ReadInto pass the stored number
// through without converting it, so what is saved is the encoded stamp and not plain ticks.
MedalBonusData::MedalBonusData(const Tavrel::Engine::DeviceClock& clock) : binaryTime(BinaryTimeStamp::Encode(clock.UtcNowTicks())) {}

std::optional<std::int64_t> MedalBonusData::Time() const { return BinaryTimeStamp::DecodeUtcTicks(binaryTime); }

void MedalBonusData::SetTime(std::int64_t utcTicks) { binaryTime = BinaryTimeStamp::Encode(utcTicks); }

Tavrel::Engine::Json MedalBonusData::ToJson() const {
    Tavrel::Engine::Json json = Tavrel::Engine::Json::object();
    json["binaryTime"] = binaryTime;
    json["claimed"] = claimed;
    json["lastClaimed"] = lastClaimed;
    return json;
}

void MedalBonusData::ReadInto(const Tavrel::Engine::JsonReader& reader, MedalBonusData& data, std::int64_t latestUtcTicks) {
    reader.ExpectObject();
    // All three members are checked into locals before any field changes, so a lastClaimed that
    // fails last cannot leave a new binaryTime beside an old count.
    const std::int64_t time = Persistence::RequireMomentUpTo(reader, "binaryTime", data.binaryTime, latestUtcTicks);
    const std::int32_t count = Persistence::RequireInRange(reader, "claimed", data.claimed, 0, MaxCount);
    const std::int64_t claim = Persistence::RequireMomentUpTo(reader, "lastClaimed", data.lastClaimed, latestUtcTicks);
    data.binaryTime = time;
    data.claimed = count;
    data.lastClaimed = claim;
}

}  // namespace Tavrel::K590::Data::Bonus
