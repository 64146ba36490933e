// The 64-bit form in which saved records keep a moment: bits 0–61 count 100-ns ticks since
// 0001-01-01 UTC and bits 62–63 hold the marker 10 (local time), so every real moment is negative.
// The smallest 64-bit value, zero ticks with the marker, stands for "never".
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace Tavrel::Common {

struct BinaryTimeStamp {
    static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::min();
    static constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
    static constexpr std::uint64_t kLocalMarker = std::uint64_t{1} << 63;
    // The last tick of 9999-12-31.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // The stamp of a moment given in UTC ticks.
    static std::int64_t Encode(std::int64_t utcTicks);
    // The UTC ticks of a stamp; nothing for "never" or for a stamp that names no moment.
    static std::optional<std::int64_t> DecodeUtcTicks(std::int64_t stamp);
    // The moment in the device's local time, as it is set now.
    static std::optional<std::int64_t> DecodeLocalTicks(std::int64_t stamp, std::int64_t localOffsetTicks);

    static bool IsNever(std::int64_t stamp) { return stamp == Never; }
};

}  // namespace Tavrel::Common
