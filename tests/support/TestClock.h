// The moment the tests' device clocks stand at unless a test moves them: the first midnight of 2024,
// UTC, in the device clock's ticks (100 ns since 0001-01-01).
#pragma once

#include "engine/device/DeviceClock.h"

#include <cstdint>

namespace K590Test {

inline constexpr std::int64_t kFixedNow = 638'396'640'000'000'000;
// 2024-01-01 00:00:00 UTC is 1'704'067'200 seconds after the Unix epoch.
static_assert(kFixedNow == Tavrel::Engine::kUnixEpochTicks + 1'704'067'200 * Tavrel::Engine::kTicksPerSecond);

}  // namespace K590Test
