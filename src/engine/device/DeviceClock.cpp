// The system's wall clock: now in UTC ticks and the device's local offset from UTC.
#include "engine/device/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace Tavrel::Engine {

std::int64_t SystemDeviceClock::UtcNowTicks() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

std::int64_t SystemDeviceClock::LocalOffsetTicks() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace Tavrel::Engine
