// The random source: ranges as promised, the same seed the same draws, and the cosmetic stream
// independent of the play stream.
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Tavrel::Engine::Random;
using Tavrel::Engine::RandomSources;

TEST(Random, IntegerRangeExcludesItsUpperBound) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    // The five values are -2, -1, 0, 1 and 2, so the lower bound is drawn and 3 is not. A range
    // with equal bounds gives that bound.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random random(11);
    bool sawMin = false;
    bool sawMax = false;
    // Each exact end is a rare draw, so the loop runs until both have turned up, and the large
    // count is only a cap.
    for (int i = 0; i < 200'000'000 && !(sawMin && sawMax); ++i) {
        const float value = random.Range(0.0f, 1.0f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sawMin |= value == 0.0f;
        sawMax |= value == 1.0f;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheSameSeedReplaysTheSameDraws) {
    Random a(42);
    Random b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextUInt(), b.NextUInt());
    // Seeded differently on purpose: the matching draw can then come only from the copied state,
    // taken after a hundred draws.
    Random restored(1);
    restored.SetState(a.GetState());
    EXPECT_EQ(restored.Range(0, 1000000), a.Range(0, 1000000));
}

TEST(Random, CosmeticDrawsDoNotShiftPlay) {
    RandomSources quiet(5);
    RandomSources busy(5);
    // If the two streams shared state, the busy play stream would now be fifty draws ahead.
    for (int i = 0; i < 50; ++i) busy.cosmetic.NextUInt();
    for (int i = 0; i < 100; ++i) ASSERT_EQ(quiet.play.NextUInt(), busy.play.NextUInt());
}

}  // namespace
