// The level-up and enhancement cost curves: single prices by level, tier and rank, and the totals
// of runs of steps.
#include "game/data/tower/EnhanceCostData.h"
#include "game/data/tower/LevelUpCostData.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel::K590::Data::Tower;
using Tavrel::Common::Numerics::Big;

// The tier indexes the table directly: tier 1 costs the plain price, tier 2 half as much again and
// tier 3 double. The run lengths keep their defaults.
LevelUpCostData Curve(float multiplier) {
    LevelUpCostData::Fields fields;
    fields.multiplier = multiplier;
    fields.tierIncreasements = {1.0f, 1.0f, 1.5f, 2.0f};
    return LevelUpCostData(fields);
}

struct LevelPrice {
    int level;
    int tier;
    float expected;
};

class LevelUpPrice : public testing::TestWithParam<LevelPrice> {};

// The price is base × multiplier^(level - 1) × the tier's factor, so level 1 at tier 1 pays the
// base itself.
TEST_P(LevelUpPrice, GrowsByLevelAndTier) {
    const auto& c = GetParam();
    EXPECT_NEAR(Curve(1.1f).ComputeUpgradeCostForLevel(c.level, c.tier, Big(10.0f)).ToFloat(), c.expected,
                c.expected * 1e-5f);
}

// Level 3 at tier 2 is 10 × 1.21 × 1.5 = 18.15. Tier 9 is past the table and takes the last
// factor: 12.1 × 2 = 24.2.
INSTANTIATE_TEST_SUITE_P(Cases, LevelUpPrice,
                         testing::Values(LevelPrice{1, 1, 10.0f}, LevelPrice{2, 1, 11.0f}, LevelPrice{3, 1, 12.1f},
                                         LevelPrice{3, 2, 18.15f}, LevelPrice{3, 9, 24.2f}));

// The price passed in is that of the first step. From 5 to 7 is two steps, 100 + 200; equal levels
// still cost one step, and a target below the start costs nothing. The middle run is ten doublings
// from 1: 1 + 2 + ... + 512 = 1023.
TEST(LevelUpRuns, TotalOfSeveralLevels) {
    const auto curve = Curve(2.0f);
    EXPECT_EQ(curve.ComputeUpgradeCostToLevel(5, 5, Big(100.0f)), Big(100.0f));
    EXPECT_EQ(curve.ComputeUpgradeCostToLevel(5, 4, Big(100.0f)), Big::Zero);
    EXPECT_NEAR(curve.ComputeUpgradeCostToLevel(5, 7, Big(100.0f)).ToFloat(), 300.0f, 1e-3f);
    EXPECT_NEAR(curve.GetMidUpgradeCost(1, Big(1.0f)).ToFloat(), 1023.0f, 1e-2f);
    EXPECT_NEAR(curve.GetLowUpgradeCost(1, Big(7.0f)).ToFloat(), 7.0f, 1e-4f);
}

// The closed form of a geometric sum divides by multiplier - 1, which is zero here, so a flat
// curve needs its own case: 100 steps at 3 cost 300.
TEST(LevelUpRuns, AFlatCurveCostsNTimesThePrice) {
    const auto curve = Curve(1.0f);
    EXPECT_EQ(curve.GetHighUpgradeCost(1, Big(3.0f)), Big(300.0f));
    EXPECT_EQ(EnhanceCostData(EnhanceCostData::Fields{}).GetMidUpgradeCost(0, Big(4.0f)), Big(40.0f));
}

// 1.5^4999 is about 10^880, beyond any float. The second check shows that prices still grow there
// and are not capped at one value.
TEST(LevelUpRuns, AStepPastTheFloatRangeStaysFinite) {
    const auto price = Curve(1.5f).ComputeUpgradeCostForLevel(5'000, 1, Big(1.0f));
    EXPECT_FALSE(price.IsInfinite());
    EXPECT_GT(price, Curve(1.5f).ComputeUpgradeCostForLevel(4'999, 1, Big(1.0f)));
}

EnhanceCostData EnhanceCurve(float multiplier, float base) {
    EnhanceCostData::Fields fields;
    fields.multiplier = multiplier;
    fields.baseEnhanceCost = Big(base);
    return EnhanceCostData(fields);
}

// A base of exactly one is replaced by the multiplier, 3. The price is base × multiplier^(rank -
// 1), so rank 0 pays 3 / 3 = 1.
TEST(EnhancePrice, ABaseOfOneMeansTheMultiplier) {
    const auto curve = EnhanceCurve(3.0f, 1.0f);
    const auto base = curve.GetBaseEnhanceCost();
    EXPECT_EQ(base, Big(3.0f));
    const float expected[] = {1.0f, 3.0f, 9.0f, 27.0f};
    for (int rank = 0; rank < 4; ++rank) {
        EXPECT_NEAR(curve.ComputeEnhanceCostForRank(rank, base).ToFloat(), expected[rank], expected[rank] * 1e-5f) << rank;
    }
    // Asking again gives the same base: the asset itself is never rewritten.
    EXPECT_EQ(curve.GetBaseEnhanceCost(), base);
}

// Rank 1 pays the base and rank 4 pays 50 × 2³ = 400. The run from rank 1 to 3 is two steps, 50 +
// 100.
TEST(EnhancePrice, AnAuthoredBaseIsUsedAsIs) {
    const auto curve = EnhanceCurve(2.0f, 50.0f);
    const auto base = curve.GetBaseEnhanceCost();
    EXPECT_EQ(base, Big(50.0f));
    EXPECT_EQ(curve.ComputeEnhanceCostForRank(1, base), Big(50.0f));
    EXPECT_NEAR(curve.ComputeEnhanceCostForRank(4, base).ToFloat(), 400.0f, 1e-3f);
    EXPECT_NEAR(curve.ComputeUpgradeCostToRank(1, 3, Big(50.0f)).ToFloat(), 150.0f, 1e-3f);
}

}  // namespace
