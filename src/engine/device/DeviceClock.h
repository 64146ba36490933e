// The device's wall clock, injectable so that tests and replays choose what "now" is. Moments are
// 100-nanosecond ticks since 0001-01-01 00:00:00 UTC.
#pragma once

#include <cstdint>

namespace Tavrel::Engine {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
// Ticks from 0001-01-01 to the Unix epoch, 1970-01-01.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual std::int64_t UtcNowTicks() const = 0;
    // Local time minus UTC, in ticks, as the device is set now.
    virtual std::int64_t LocalOffsetTicks() const = 0;

    // Now on the device's local wall clock, in ticks since 0001-01-01 local time.
    std::int64_t LocalNowTicks() const { return UtcNowTicks() + LocalOffsetTicks(); }
    // The UTC moment of the last local midnight, with the offset as the device is set now: the start
    // of the player's calendar day.
    std::int64_t LocalMidnightUtcTicks() const {
        const std::int64_t local = LocalNowTicks();
        const std::int64_t intoDay = ((local % kTicksPerDay) + kTicksPerDay) % kTicksPerDay;
        return local - intoDay - LocalOffsetTicks();
    }
};

class SystemDeviceClock final : public DeviceClock {
public:
    std::int64_t UtcNowTicks() const override;
    std::int64_t LocalOffsetTicks() const override;
};

// Another clock moved on (or back) by a fixed span: the device's clock after time away.
class ShiftedDeviceClock final : public DeviceClock {
public:
    ShiftedDeviceClock(const DeviceClock& clock, std::int64_t shiftTicks) : clock(clock), shift(shiftTicks) {}

    std::int64_t UtcNowTicks() const override { return clock.UtcNowTicks() + shift; }
    std::int64_t LocalOffsetTicks() const override { return clock.LocalOffsetTicks(); }

private:
    const DeviceClock& clock;
    std::int64_t shift;
};

// A clock that stands still until told otherwise.
class ManualDeviceClock final : public DeviceClock {
public:
    explicit ManualDeviceClock(std::int64_t utcTicks = kUnixEpochTicks, std::int64_t offsetTicks = 0)
        : now(utcTicks), offset(offsetTicks) {}

    std::int64_t UtcNowTicks() const override { return now; }
    std::int64_t LocalOffsetTicks() const override { return offset; }

    void Set(std::int64_t utcTicks) { now = utcTicks; }
    void Advance(std::int64_t ticks) { now += ticks; }
    void AdvanceSeconds(double seconds) { now += static_cast<std::int64_t>(seconds * kTicksPerSecond); }
    void SetOffset(std::int64_t ticks) { offset = ticks; }

private:
    std::int64_t now;
    std::int64_t offset;
};

}  // namespace Tavrel::Engine
