// The device clock's calendar day: the last local midnight, as a UTC moment, on either side of UTC
// and just before and after the local day turns.
#include "engine/device/DeviceClock.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel::Engine;

// 2024-01-01 00:00 UTC.
constexpr std::int64_t kNewYear = K590Test::kFixedNow;

TEST(DeviceClockTest, TheLocalDayStartsAtLocalMidnight) {
    struct Case {
        std::int64_t utc;
        std::int64_t offset;
        std::int64_t midnight;
    };
    for (const Case& c : {Case{kNewYear + 12 * kTicksPerHour, 0, kNewYear},
                          // Local 00:30 on the 1st in UTC+1: midnight was 23:00 UTC on the 31st.
                          Case{kNewYear - 30 * kTicksPerMinute, kTicksPerHour, kNewYear - kTicksPerHour},
                          // Local 23:59 on the 31st in UTC-5.
                          Case{kNewYear + 4 * kTicksPerHour + 59 * kTicksPerMinute, -5 * kTicksPerHour,
                               kNewYear - kTicksPerDay + 5 * kTicksPerHour},
                          // Local 00:00 exactly on the 1st in UTC-5.
                          Case{kNewYear + 5 * kTicksPerHour, -5 * kTicksPerHour, kNewYear + 5 * kTicksPerHour}}) {
        const ManualDeviceClock clock(c.utc, c.offset);
        EXPECT_EQ(clock.LocalMidnightUtcTicks(), c.midnight) << c.utc << " " << c.offset;
        EXPECT_EQ(clock.LocalNowTicks(), c.utc + c.offset);
    }
}

}  // namespace
