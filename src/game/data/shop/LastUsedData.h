// The usage record of a daily-limited offer or pack: the moment of its last use or save as a binary
// time stamp, and the uses counted since the last daily reset. Loaded from and saved to the store
// under the offer's key; text that cannot be read is kept aside and a fresh record used.
#pragma once

#include "engine/json/Json.h"
#include "game/common/GameContext.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tavrel::K590::Data::Shop {

class LastUsedData {
public:
    // A record made now with that count.
    LastUsedData(std::int64_t utcNowTicks, std::int32_t timeUsed);

    std::int32_t TimeUsed() const { return timeUsed; }
    void SetTimeUsed(std::int32_t value) { timeUsed = value; }
    // Nothing when the stamp names no moment.
    std::optional<std::int64_t> Time() const;
    void SetTime(std::int64_t utcTicks);
    std::int64_t BinaryTime() const { return binaryTime; }
    void Reset(std::int64_t utcNowTicks);
    // The record's day began before the device's last local midnight (a stamp of no moment counts so).
    bool IsBeforeToday(const Tavrel::Engine::DeviceClock& clock) const;

    Tavrel::Engine::Json ToJson() const;
    static constexpr std::int32_t MaxTimeUsed = 1'000'000'000;
    // A member of the wrong kind, a count outside 0 to MaxTimeUsed or a moment after `latestUtcTicks`
    // is a JsonError and leaves the record as it was.
    static void ReadInto(const Tavrel::Engine::JsonReader& reader, LastUsedData& data, std::int64_t latestUtcTicks);

    // The record under `key`, or a new one with `fresh` uses when there is none or it cannot be read.
    // Its moment lies at most `aheadTicks` after now (a countdown's end; a day more for a clock put back).
    static LastUsedData Load(GameContext& context, const std::string& key, std::int32_t fresh, std::int64_t aheadTicks = 0);
    // Writes the record under `key` and flushes (inside a batch, with the batch).
    void Save(GameContext& context, const std::string& key) const;

private:
    std::int64_t binaryTime;
    std::int32_t timeUsed;
};

}  // namespace Tavrel::K590::Data::Shop
