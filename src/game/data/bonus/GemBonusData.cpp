// The gem bonus's record as JSON, and its time stamp as UTC ticks.
#include "game/data/bonus/GemBonusData.h"

#include "game/common/time/BinaryTimeStamp.h"
#include "game/persistence/StoredRecord.h"

namespace Tavrel::K590::Data::Bonus {

using Tavrel::Common::BinaryTimeStamp;

// Holds both moments as encoded stamps. Time and SetTime convert the save moment from and to UTC
// ticks, while the last claim goes in and out already encoded; ToJson writes the stamps unchanged
// and ReadInto checks them before taking them over.
GemBonusData::GemBonusData(const Tavrel::Engine::DeviceClock& clock, std::int32_t totalReceived)
    : totalReceived(totalReceived), binaryTime(BinaryTimeStamp::Encode(clock.UtcNowTicks())) {}

std::optional<std::int64_t> GemBonusData::Time() const { return BinaryTimeStamp::DecodeUtcTicks(binaryTime); }

void GemBonusData::SetTime(std::int64_t utcTicks) { binaryTime = BinaryTimeStamp::Encode(utcTicks); }

Tavrel::Engine::Json GemBonusData::ToJson() const {
    Tavrel::Engine::Json json = Tavrel::Engine::Json::object();
    json["totalReceived"] = totalReceived;
    json["binaryTime"] = binaryTime;
    json["lastClaim"] = lastClaim;
    return json;
}

void GemBonusData::ReadInto(const Tavrel::Engine::JsonReader& reader, GemBonusData& data, std::int64_t latestUtcTicks) {
    reader.ExpectObject();
    // All three members are read into locals before any is assigned, so a failure in the last one
    // cannot leave a half-read record. The current values serve as fallbacks: without
    // `binaryTime`, a new record keeps its creation time.
    const std::int32_t received = Persistence::RequireInRange(reader, "totalReceived", data.totalReceived, 0, MaxCount);
    const std::int64_t time = Persistence::RequireMomentUpTo(reader, "binaryTime", data.binaryTime, latestUtcTicks);
    const std::int64_t claim = Persistence::RequireMomentUpTo(reader, "lastClaim", data.lastClaim, latestUtcTicks);
    data.totalReceived = received;
    data.binaryTime = time;
    data.lastClaim = claim;
}

}  // namespace Tavrel::K590::Data::Bonus
