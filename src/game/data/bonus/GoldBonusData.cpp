// The gold bonus's record as JSON, and its time stamp as UTC ticks.
#include "game/data/bonus/GoldBonusData.h"

#include "game/common/time/BinaryTimeStamp.h"
#include "game/persistence/StoredRecord.h"

namespace Tavrel::K590::Data::Bonus {

using Tavrel::Common::BinaryTimeStamp;

// Keeps the moments of the last save and the last claim as encoded stamps and moves them to and
// from JSON. A new record starts with the current time and a last claim of 0, which counts as long
// ago, so the first claim need not wait.
GoldBonusData::GoldBonusData(const Tavrel::Engine::DeviceClock& clock) : binaryTime(BinaryTimeStamp::Encode(clock.UtcNowTicks())) {}

std::optional<std::int64_t> GoldBonusData::Time() const { return BinaryTimeStamp::DecodeUtcTicks(binaryTime); }

void GoldBonusData::SetTime(std::int64_t utcTicks) { binaryTime = BinaryTimeStamp::Encode(utcTicks); }

Tavrel::Engine::Json GoldBonusData::ToJson() const {
    Tavrel::Engine::Json json = Tavrel::Engine::Json::object();
    json["binaryTime"] = binaryTime;
    json["lastClaim"] = lastClaim;
    return json;
}

void GoldBonusData::ReadInto(const Tavrel::Engine::JsonReader& reader, GoldBonusData& data, std::int64_t latestUtcTicks) {
    reader.ExpectObject();
    // Both stamps are checked before either is assigned, so a bad `lastClaim` leaves `binaryTime`
    // untouched too.
    const std::int64_t time = Persistence::RequireMomentUpTo(reader, "binaryTime", data.binaryTime, latestUtcTicks);
    const std::int64_t claim = Persistence::RequireMomentUpTo(reader, "lastClaim", data.lastClaim, latestUtcTicks);
    data.binaryTime = time;
    data.lastClaim = claim;
}

}  // namespace Tavrel::K590::Data::Bonus
