// The hit-point curve: one segment's formula, the choice of segment by wave, the errors before a
// segment's first wave and past the last one, and growth that stays finite where a float power would
// have overflowed long before.
#include "game/data/enemy/WaveConfiguration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::K590::Data::Enemy::HPConfiguration;
using Tavrel::K590::Data::Enemy::WaveConfiguration;

// The largest 32-bit wave serves as the end of a segment that is meant to have none.
constexpr std::int32_t kLastWave = std::numeric_limits<std::int32_t>::max();

// Divides while both values are still Big. Turning each into a float first would fail once they
// pass the float range, although their ratio is small.
float Ratio(const Big& a, const Big& b) { return (a / b).ToFloat(); }

// One point on one segment, with the hit points worked out by hand.
struct SegmentCase {
    const char* name;
    HPConfiguration segment;
    float baseHP;
    std::int32_t wave;
    float expected;
};

void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

class HitPointSegment : public testing::TestWithParam<SegmentCase> {};

TEST_P(HitPointSegment, Computes) {
    const auto& c = GetParam();
    // The tolerance is relative, one part in ten thousand, so that 8 and 5120 are held to the same
    // precision.
    EXPECT_NEAR(c.segment.HitPoints(Big(c.baseHP), c.wave).ToFloat(), c.expected, c.expected * 1e-4f);
}

// The growth exponent is the distance from the segment's first wave. That wave itself gives 10 × 3
// = 30. Wave 20 of a segment from 11 gives 2^9 = 512, and wave 21 gives 2^10 × 5 = 5120, as the
// tenth wave of distance brings the first whole step. With a step of 0 or below, the last factor
// is ignored: 4 × 2.5 = 10 and 2^3 = 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitPointSegment,
    testing::Values(
        // 10 × 2 × 1.1^24 × 3^(24 ÷ 10).
        SegmentCase{"Example", HPConfiguration(1, kLastWave, 2.0f, 10, 1.1f, 3.0f), 10.0f, 25, 1773.0f},
        SegmentCase{"FirstWaveOfSegment", HPConfiguration(40, 80, 3.0f, 10, 1.5f, 4.0f), 10.0f, 40, 30.0f},
        SegmentCase{"FlatWithoutStep", HPConfiguration(1, kLastWave, 2.5f, 0, 1.0f, 7.0f), 4.0f, 500, 10.0f},
        SegmentCase{"NegativeStepIsOff", HPConfiguration(1, kLastWave, 1.0f, -3, 2.0f, 7.0f), 1.0f, 4, 8.0f},
        SegmentCase{"StepNotYetReached", HPConfiguration(11, 99, 1.0f, 10, 2.0f, 5.0f), 1.0f, 20, 512.0f},
        SegmentCase{"StepReached", HPConfiguration(11, 99, 1.0f, 10, 2.0f, 5.0f), 1.0f, 21, 5120.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HitPointSegment, AStepMultipliesByBothFactors) {
    // With a first wave of 5 and a step of 10, the first whole step falls on wave 15.
    const HPConfiguration segment(5, kLastWave, 1.0f, 10, 1.2f, 3.0f);
    const Big baseHP(50.0f);
    // Waves min + 9 and min + 10 differ by multiplier × additionalMultiplier.
    EXPECT_NEAR(Ratio(segment.HitPoints(baseHP, 15), segment.HitPoints(baseHP, 14)), 1.2f * 3.0f, 1e-4f);
    // Distances 9 and 8 both hold no whole step, so only the growth per wave remains.
    EXPECT_NEAR(Ratio(segment.HitPoints(baseHP, 14), segment.HitPoints(baseHP, 13)), 1.2f, 1e-4f);
}

TEST(HitPointSegment, AWaveBeforeTheSegmentIsRefused) {
    const HPConfiguration segment(10, 20, 1.0f, 0, 1.1f, 1.0f);
    try {
        // Wave 9 is one short of the segment's first wave, the closest one that must be refused.
        segment.HitPoints(Big::One, 9);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "waveIndex must be larger than minimumWaveIndex");
    }
}

class HitPointCurve : public testing::Test {
protected:
    void SetUp() override {
        // The segments follow on without a gap, but each starts afresh from the base hit points:
        // wave 101 gives 10 × 500 whatever wave 100 had reached.
        waves.SetHPConfigs({HPConfiguration(1, 100, 1.0f, 10, 1.1f, 1.6f), HPConfiguration(101, 200, 500.0f, 0, 1.05f, 1.0f),
                            HPConfiguration(201, kLastWave, 1000.0f, 100, 1.13f, 2.0f)});
    }
    WaveConfiguration waves;
};

TEST_F(HitPointCurve, EachWaveUsesTheFirstSegmentThatReachesIt) {
    const Big baseHP(10.0f);
    // On a segment's first wave both powers have exponent zero, so the result can be compared
    // exactly.
    EXPECT_EQ(waves.HitPoints(baseHP, 1), Big(10.0f));
    // 10 × 1.1^99 × 1.6^9 (nine whole steps of ten) = 10 × 12527.83 × 68.719 = 8.609 million.
    EXPECT_NEAR(waves.HitPoints(baseHP, 100).ToFloat(), 8'609'059.0f, 8'609'059.0f * 1e-4f);
    EXPECT_EQ(waves.HitPoints(baseHP, 101), Big(5000.0f));
    // 5000 × 1.05^99 = 5000 × 125.2393.
    EXPECT_NEAR(waves.HitPoints(baseHP, 200).ToFloat(), 626'196.5f, 626'196.5f * 1e-4f);
    // The third segment takes over right after wave 200, with 10 × 1000.
    EXPECT_EQ(waves.HitPoints(baseHP, 201), Big(10000.0f));
}

TEST_F(HitPointCurve, StaysFiniteAndKeepsGrowingFarBeyondTheFloatRange) {
    const Big baseHP(10.0f);
    // 1.13^1500 is far beyond a float, yet the curve still grows by its factor each wave.
    EXPECT_TRUE(std::isinf(std::pow(1.13f, 1500.0f)));
    // The distances from wave 201 are 1550 and 1549. Both hold fifteen whole steps of 100, so the
    // step factor cancels out and only 1.13 is left.
    EXPECT_NEAR(Ratio(waves.HitPoints(baseHP, 1751), waves.HitPoints(baseHP, 1750)), 1.13f, 1e-3f);
    const Big far = waves.HitPoints(baseHP, 100000);
    EXPECT_FALSE(far.IsInfinite());
    // An overflow inside the power could also end as NaN, which the check for infinity does not
    // catch.
    EXPECT_FALSE(std::isnan(far.Numeral()));
    EXPECT_GE(far, waves.HitPoints(baseHP, 1751));
    // The largest wave there is: its result has more than a hundred million digits, and the
    // exponent of Big must still hold it.
    EXPECT_FALSE(waves.HitPoints(baseHP, kLastWave).IsInfinite());
}

TEST(HitPointCurveLimits, PastTheLastSegmentIsRefusedWithTheWave) {
    WaveConfiguration waves;
    waves.SetHPConfigs({HPConfiguration(1, 50, 1.0f, 0, 1.1f, 1.0f), HPConfiguration(51, 100, 2.0f, 0, 1.1f, 1.0f)});
    // A segment's last wave is included, so 100 is still served and 101 is the first to be
    // refused.
    EXPECT_NO_THROW(waves.HitPoints(Big::One, 100));
    try {
        waves.HitPoints(Big::One, 101);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "waveIndex = 101 larger than maximum supported waveIndex");
    }
    // A configuration with no segments refuses even wave 1, with the same type of exception.
    EXPECT_THROW(WaveConfiguration().HitPoints(Big::One, 1), std::invalid_argument);
}

}  // namespace
