// Turning UTC ticks into saved time stamps and back, in UTC or in the device's local time.
#include "game/common/time/BinaryTimeStamp.h"

namespace Tavrel::Common {

std::int64_t BinaryTimeStamp::Encode(std::int64_t utcTicks) {
    const std::int64_t clamped = utcTicks < 1 ? 1 : (utcTicks > kMaxTicks ? kMaxTicks : utcTicks);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(clamped) | kLocalMarker);
}

std::optional<std::int64_t> BinaryTimeStamp::DecodeUtcTicks(std::int64_t stamp) {
    if (IsNever(stamp)) return std::nullopt;
    const auto bits = static_cast<std::uint64_t>(stamp);
    const std::uint64_t marker = bits >> 62;
    // 00 unspecified and 01 UTC carry their ticks as they are; 10 is ours; 11 is no stamp at all.
    if (marker == 3) return std::nullopt;
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (ticks > kMaxTicks) return std::nullopt;
    return ticks;
}

std::optional<std::int64_t> BinaryTimeStamp::DecodeLocalTicks(std::int64_t stamp, std::int64_t localOffsetTicks) {
    const auto utc = DecodeUtcTicks(stamp);
    if (!utc) return std::nullopt;
    return *utc + localOffsetTicks;
}

}  // namespace Tavrel::Common
