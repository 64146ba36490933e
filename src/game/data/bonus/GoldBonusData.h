// The gold bonus's stored record: the moment of the last save and of the last claim, as binary time
// stamps. Stored as JSON under the gold bonus's key.
#pragma once

#include "engine/device/DeviceClock.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <optional>

namespace Tavrel::K590::Data::Bonus {

class GoldBonusData {
public:
    // A new record: its time is now, no claim yet.
    explicit GoldBonusData(const Tavrel::Engine::DeviceClock& clock);

    // The moment in `binaryTime` as UTC ticks; nothing when the stamp names no moment.
    std::optional<std::int64_t> Time() const;
    void SetTime(std::int64_t utcTicks);
    std::int64_t BinaryTime() const { return binaryTime; }
    // The stamp of the last claim; 0 (the smallest date) when there was none.
    std::int64_t LastClaim() const { return lastClaim; }
    void SetLastClaim(std::int64_t stamp) { lastClaim = stamp; }

    Tavrel::Engine::Json ToJson() const;
    // Members left out keep their values; a member of the wrong kind or a moment after
    // `latestUtcTicks` is a JsonError, and then the record is left as it was.
    static void ReadInto(const Tavrel::Engine::JsonReader& reader, GoldBonusData& data, std::int64_t latestUtcTicks);

private:
    std::int64_t binaryTime = 0;
    std::int64_t lastClaim = 0;
};

}  // namespace Tavrel::K590::Data::Bonus
