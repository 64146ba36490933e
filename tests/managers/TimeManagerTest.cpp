// The heartbeats at any game speed and frame rate, the speed rules, and the day–night cycle.
#include "game/battle/DayNightCycle.h"
#include "game/common/time/TimeManager.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel;
using K590::Managers::TimeManager;

// The expected game ticks are the speed times the real seconds: speed 3 over 10 seconds gives 30.
struct TickCase {
    float speed;
    float framesPerSecond;
    int realSeconds;
    int expectedGameTicks;
};

class TimeManagerTicks : public testing::TestWithParam<TickCase> {};

TEST_P(TimeManagerTicks, GameTicksFollowTheSpeedWhateverTheFrameRate) {
    const auto& c = GetParam();
    Engine::Scene scene;
    auto* time = TimeManager::Instance(scene);
    int realTicks = 0;
    int gameTicks = 0;
    auto a = time->OnRealTimeClockTick.Subscribe([&] { ++realTicks; });
    auto b = time->OnGameTimeClockTick.Subscribe([&] { ++gameTicks; });
    // This frame has no length, so it adds no time to either count before the speed is set.
    scene.Frame(0.0f);
    time->SetGameSpeed(c.speed, true);
    // At 7 frames a second and 10 seconds this makes 70 frames of 1/7 second. Such steps are not
    // exact in floating point and need not add up to exactly 10, yet the tick at the tenth second
    // must still come.
    const int frames = static_cast<int>(c.realSeconds * c.framesPerSecond);
    for (int i = 0; i < frames; ++i) scene.Frame(1.0f / c.framesPerSecond);
    EXPECT_EQ(realTicks, c.realSeconds);
    EXPECT_EQ(gameTicks, c.expectedGameTicks);
}

// The row with 1 frame a second needs three game ticks out of each frame. Speed 0 must stop the
// game ticks while the five real ones go on.
INSTANTIATE_TEST_SUITE_P(Cases, TimeManagerTicks,
                         testing::Values(TickCase{1.0f, 60.0f, 10, 10}, TickCase{3.0f, 60.0f, 10, 30},
                                         TickCase{3.0f, 1.0f, 10, 30}, TickCase{3.0f, 7.0f, 10, 30},
                                         TickCase{2.0f, 144.0f, 5, 10}, TickCase{0.0f, 60.0f, 5, 0}));

TEST(TimeManager, AStoppedGameIsOnlyRestartedByForce) {
    Engine::Scene scene;
    auto* time = TimeManager::Instance(scene);
    // Before the first frame the scale reads -1, not a usable speed.
    EXPECT_EQ(time->GameTimeScale(), -1.0f);
    scene.Frame(0.1f);
    time->SetGameSpeed(2.0f);
    EXPECT_EQ(time->GetGameSpeed(), 2.0f);
    // From a running speed the plain call was enough. Once the speed is 0 the same plain call
    // leaves it at 0, and only the forced one brings the game back.
    time->SetGameSpeed(0.0f, true);
    time->SetGameSpeed(2.0f);
    EXPECT_EQ(time->GetGameSpeed(), 0.0f);
    time->SetGameSpeed(2.0f, true);
    EXPECT_EQ(time->GameTimeScale(), 2.0f);
}

TEST(TimeManager, SetOccurrencePlansOnceOnTheTimeline) {
    Engine::Scene scene;
    auto& timeline = scene.CreateObject("crate").AddComponent<Engine::Timeline>();
    int fired = 0;
    TimeManager::SetOccurrence(&timeline, [&] { ++fired; });
    // Without a timeline the action must be neither run nor kept: together with the first call the
    // count still ends at 1.
    TimeManager::SetOccurrence(nullptr, [&] { ++fired; });
    // 180 frames of 1/60 second let three seconds pass, so an occurrence that repeated within that
    // time would show.
    for (int i = 0; i < 180; ++i) scene.Frame(1.0f / 60.0f);
    EXPECT_EQ(fired, 1);
}

TEST(DayNightCycle, StartsFromTheUtcHourWithItsTint) {
    Engine::Scene scene;
    // 13:30 UTC on 2024-01-01.
    const Engine::ManualDeviceClock clock(K590Test::kFixedNow + (13 * 60 + 30) * Engine::kTicksPerMinute);
    auto& cycle = scene.CreateObject("sun").AddComponent<K590::Map::DayNightCycle>(clock);
    scene.Frame(0.0f);
    // The start takes the whole hour and drops the minutes: 13/24 is about 0.542, while 13:30
    // would be 0.5625.
    EXPECT_NEAR(cycle.CyclePosition(), 13.0f / 24.0f, 1e-6f);
    EXPECT_EQ(cycle.ColorizeAlpha(), 128);
}

TEST(DayNightCycle, TheTintRisesAtDuskAndFallsAtDawn) {
    // One sample: the position in the cycle from 0 to 1, with the light and tint expected there.
    // The samples must be in rising order, since the walk steps forward from one to the next.
    struct Band {
        float t;
        float intensity;
        int alpha;
    };
    const Engine::ManualDeviceClock clock;
    Engine::Scene scene;
    auto& cycle = scene.CreateObject("sun").AddComponent<K590::Map::DayNightCycle>(clock);
    scene.Frame(0.0f);
    // With a day one second long, the seconds given to Step are the same number as the fraction of
    // the cycle they cover.
    cycle.SetDayDuration(1.0f);
    // Walk the cycle from midnight and sample it where the bands say.
    float t = cycle.CyclePosition();
    for (const Band& band : {Band{0.025f, 0.5f, 32}, Band{0.3f, 1.0f, 32}, Band{0.675f, 0.5f, 32}, Band{0.725f, 0.5f, 64},
                             Band{0.74f, 0.8f, 102}, Band{0.975f, 0.5f, 64}}) {
        // Steps by the distance from the last sample, for example 0.3 - 0.025 = 0.275. The step of
        // no length after it leaves the position where it is before the values are read.
        cycle.Step(band.t - t);
        cycle.Step(0.0f);
        t = band.t;
        EXPECT_NEAR(cycle.LightIntensity(), band.intensity, 1e-3f) << band.t;
        // The tolerance of 1 leaves room for rounding to a whole alpha. In the last three samples
        // the alpha is 128 times the intensity: 0.8 gives 102.4, expected as 102.
        EXPECT_NEAR(cycle.ColorizeAlpha(), band.alpha, 1) << band.t;
        EXPECT_GE(cycle.ShadowStrength(), 0.25f);
        EXPECT_LE(cycle.ShadowStrength(), 0.5f);
    }
    // From 0.975 this goes past the end to 1.075. The cycle starts again at exactly 0 and drops
    // the 0.075 left over.
    cycle.Step(0.1f);
    EXPECT_EQ(cycle.CyclePosition(), 0.0f);
}

}  // namespace
