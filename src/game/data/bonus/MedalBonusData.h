// The medal bonus's stored record: the moment of the last save (whose day is the counting day), the
// medals claimed that day before any doubling, and the moment of the last claim. Stored as JSON under
// the medal bonus's key.
#pragma once

#include "engine/device/DeviceClock.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <optional>

namespace Tavrel::K590::Data::Bonus {

class MedalBonusData {
public:
    // A new record: its time is now, nothing claimed.
    explicit MedalBonusData(const Tavrel::Engine::DeviceClock& clock);

    // The moment in `binaryTime` as UTC ticks; nothing when the stamp names no moment.
    std::optional<std::int64_t> Time() const;
    void SetTime(std::int64_t utcTicks);
    std::int64_t BinaryTime() const { return binaryTime; }
    std::int32_t Claimed() const { return claimed; }
    void SetClaimed(std::int32_t value) { claimed = value; }
    // The stamp of the last claim; 0 (the smallest date) when there was none.
    std::int64_t LastClaimed() const { return lastClaimed; }
    void SetLastClaimed(std::int64_t stamp) { lastClaimed = stamp; }

    Tavrel::Engine::Json ToJson() const;
    // A day's count is never past this: a stored one past it is refused like a negative one.
    static constexpr std::int32_t MaxCount = 1'000'000'000;
    // Members left out keep their values; a member of the wrong kind, a count outside 0 to MaxCount
    // or a moment after `latestUtcTicks` is a JsonError, and then the record is left as it was.
    static void ReadInto(const Tavrel::Engine::JsonReader& reader, MedalBonusData& data, std::int64_t latestUtcTicks);

private:
    std::int64_t binaryTime = 0;
    std::int32_t claimed = 0;
    std::int64_t lastClaimed = 0;
};

}  // namespace Tavrel::K590::Data::Bonus
