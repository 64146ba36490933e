// The window's pace: fixed game steps owed to real time whatever the drawing rate, the settings'
// cap between drawn frames, and the few frames a second of a screen on which nothing moves.
#include "frontend/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using Tavrel::K590::Frontend::FramePacer;

constexpr double kStep = 1.0 / 60.0;

TEST(FramePacer, StepsTheGameByRealTimeAtAnyDrawingRate) {
    for (const int rate : {30, 60, 120}) {
        FramePacer pacer(kStep);
        pacer.Restart(0.0);
        int steps = 0;
        // Two seconds drawn at `rate`: the game still takes 120 steps.
        for (int frame = 1; frame <= 2 * rate; ++frame) steps += pacer.StepsDue(frame / static_cast<double>(rate) + 1e-9);
        EXPECT_EQ(steps, 120) << rate << " frames a second";
    }
}

TEST(FramePacer, AStallIsNotCaughtUpAndTheBackgroundIsNotSteppedThrough) {
    FramePacer pacer(kStep);
    pacer.Restart(0.0);
    EXPECT_EQ(pacer.StepsDue(10.0), FramePacer::kMostStepsAtOnce);
    EXPECT_EQ(pacer.StepsDue(10.0), 0) << "what was owed beyond the most is dropped";
    pacer.Restart(100.0);
    EXPECT_EQ(pacer.StepsDue(100.0 + kStep), 1);
}

TEST(FramePacer, CapsTheDrawsAndSlowsDownOnceTheScreenStandsStill) {
    FramePacer pacer(kStep);
    pacer.Drawn(1, 0.0);
    EXPECT_NEAR(pacer.NextDraw(30), 1.0 / 30.0, 1e-9);
    EXPECT_NEAR(pacer.NextDraw(60), 1.0 / 60.0, 1e-9);
    EXPECT_NEAR(pacer.NextDraw(0), 0.0, 1e-9) << "no cap: the display's refresh paces it";

    // The same picture for a moment: a few frames a second.
    double now = 0.0;
    while (now < FramePacer::kStillAfterSeconds - 0.05) {
        now += 1.0 / 60.0;
        pacer.Drawn(1, now);
        EXPECT_FALSE(pacer.Still()) << now;
    }
    now += 0.1;
    pacer.Drawn(1, now);
    EXPECT_TRUE(pacer.Still());
    EXPECT_NEAR(pacer.NextDraw(60), now + 1.0 / FramePacer::kStillFrameRate, 1e-9);

    // A picture that changes wakes it at once.
    now += 0.25;
    pacer.Drawn(2, now);
    EXPECT_FALSE(pacer.Still());
    EXPECT_NEAR(pacer.NextDraw(60), now + 1.0 / 60.0, 1e-9);
}

TEST(FramePacer, ATouchWakesAStillScreenWithoutLosingGameTime) {
    FramePacer pacer(kStep);
    pacer.Restart(0.0);
    int steps = 0;
    for (double now = 0.0; now < 2.0; now += 0.25) {
        steps += pacer.StepsDue(now);
        pacer.Drawn(7, now);
    }
    ASSERT_TRUE(pacer.Still());
    pacer.Wake(2.1);
    EXPECT_FALSE(pacer.Still());
    steps += pacer.StepsDue(2.1 + 1e-9);
    EXPECT_EQ(steps, 126);
}

}  // namespace
