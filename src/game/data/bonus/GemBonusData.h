// The gem bonus's stored record: the gems received on the counting day, the moment of the last save
// (whose day is the counting day) and the moment of the last claim, as binary time stamps. Stored as
// JSON under the gem bonus's key.
#pragma once

#include "engine/device/DeviceClock.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <optional>

namespace Tavrel::K590::Data::Bonus {

class GemBonusData {
public:
    // A new record: its time is now, no claim yet.
    explicit GemBonusData(const Tavrel::Engine::DeviceClock& clock, std::int32_t totalReceived = 0);

    std::int32_t TotalReceived() const { return totalReceived; }
    void SetTotalReceived(std::int32_t value) { totalReceived = value; }
    // The moment in `binaryTime` as UTC ticks; nothing when the stamp names no moment.
    std::optional<std::int64_t> Time() const;
    void SetTime(std::int64_t utcTicks);
    std::int64_t BinaryTime() const { return binaryTime; }
    // The stamp of the last claim; 0 (the smallest date) when there was none.
    std::int64_t LastClaim() const { return lastClaim; }
    void SetLastClaim(std::int64_t stamp) { lastClaim = stamp; }

    Tavrel::Engine::Json ToJson() const;
    // A day's count is never past this: a stored one past it is refused like a negative one.
    static constexpr std::int32_t MaxCount = 1'000'000'000;
    // Members left out keep their values; a member of the wrong kind, a count outside 0 to MaxCount
    // or a moment after `latestUtcTicks` is a JsonError, and then the record is left as it was.
    static void ReadInto(const Tavrel::Engine::JsonReader& reader, GemBonusData& data, std::int64_t latestUtcTicks);

private:
    std::int32_t totalReceived = 0;
    std::int64_t binaryTime = 0;
    std::int64_t lastClaim = 0;
};

}  // namespace Tavrel::K590::Data::Bonus
