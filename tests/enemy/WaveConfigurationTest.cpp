// The wave configuration: kill gold by wave, the choice of enemy table, weighted kind draws, skill
// draws for regular enemies and bosses, spawn delays and the skill tables' display text.
#include "game/data/enemy/WaveConfiguration.h"
#include "support/FakeEnemySkill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::Engine::Random;
using Tavrel::K590::Data::Enemy::BaseEnemyData;
using Tavrel::K590::Data::Enemy::EnemyConfig;
using Tavrel::K590::Data::Enemy::SkillConfiguration;
using Tavrel::K590::Data::Enemy::WaveConfig;
using Tavrel::K590::Data::Enemy::WaveConfiguration;
using Tavrel::K590::Data::Skills::Enemies::EnemySkill;
using K590Test::FakeEnemySkill;

// The draws tell kinds apart by their address, so a name is all that these kinds need.
BaseEnemyData Kind(const std::string& name) {
    BaseEnemyData kind;
    kind.SetName(name);
    return kind;
}

// The division is done in Big, since gold on late waves does not fit a float while the ratio does.
float WaveRatio(const Big& a, const Big& b) { return (a / b).ToFloat(); }

TEST(WaveGold, GrowsByItsMultiplierAndABossPaysItsFactor) {
    WaveConfiguration waves;
    waves.SetGoldDrop(Big(3.0f));
    waves.SetGoldMultiplier(1.13f);
    waves.SetBossMultiplier(10.0f);
    // The exponent is the wave less one, so the first wave pays the plain drop and the second pays
    // 3 × 1.13 = 3.39.
    EXPECT_EQ(waves.Gold(1, false), Big(3.0f));
    EXPECT_NEAR(waves.Gold(2, false).ToFloat(), 3.0f * 1.13f, 1e-5f);
    // The growth 1.13 passes the float range at the power 726, which belongs to wave 727. Waves
    // 726 and 727 therefore stand on either side of that edge, where the boss factor must still be
    // exactly ten.
    for (const int wave : {1, 2, 57, 726, 727, 5000}) {
        EXPECT_NEAR(WaveRatio(waves.Gold(wave, true), waves.Gold(wave, false)), 10.0f, 1e-4f) << "wave " << wave;
    }
}

TEST(WaveGold, StaysFiniteWhereAFloatPowerIsInfinite) {
    const WaveConfiguration waves;  // gold 1, growth 1.13
    EXPECT_TRUE(std::isinf(std::pow(1.13f, 726.0f)));
    // Neighbouring waves must still differ by the growth factor; a value stuck at some ceiling
    // would give a ratio of 1.
    EXPECT_NEAR((waves.Gold(801, false) / waves.Gold(800, false)).ToFloat(), 1.13f, 1e-3f);
    for (const bool isBoss : {false, true}) {
        const Big gold = waves.Gold(100000, isBoss);
        EXPECT_FALSE(gold.IsInfinite());
        EXPECT_FALSE(std::isnan(gold.Numeral()));
        // Comparing with a much earlier wave shows that the gold is still growing and has not
        // merely stayed finite.
        EXPECT_GT(gold, waves.Gold(800, isBoss));
    }
}

class WaveTables : public testing::Test {
protected:
    void SetUp() override {
        // The three tables end at waves 10, 50 and 100. They refer to the kinds by pointer, so the
        // kinds are declared ahead of waves and outlive it.
        waves.SetWaveConfigs({WaveConfig(10, {EnemyConfig(&a, 100.0f)}, {EnemyConfig(&boss, 100.0f)}),
                              WaveConfig(50, {EnemyConfig(&b, 100.0f)}, {EnemyConfig(&boss, 100.0f)}),
                              WaveConfig(100, {EnemyConfig(&c, 100.0f)}, {EnemyConfig(&boss, 100.0f)})});
    }
    BaseEnemyData a = Kind("A"), b = Kind("B"), c = Kind("C"), boss = Kind("Boss");
    WaveConfiguration waves;
};

TEST_F(WaveTables, EachWaveUsesTheFirstTableThatReachesItAndLaterWavesTheLast) {
    // Maps a wave to the last wave of the table it should get. The end is included, so 10 stays in
    // the first table and 11 moves on. There is no lower limit, which puts -5 in the first table,
    // and 5000 falls back to the last.
    const std::map<int, int> expectedTable = {{-5, 10}, {1, 10}, {10, 10}, {11, 50}, {50, 50}, {51, 100}, {100, 100}, {5000, 100}};
    for (const auto& [wave, maxIndex] : expectedTable) EXPECT_EQ(waves.GetWaveConfig(wave).MaxIndex(), maxIndex) << wave;
}

TEST(WaveTablesEmpty, NoTableIsAnError) {
    try {
        // The fallback to the last table needs at least one table, so an empty configuration
        // throws.
        WaveConfiguration().GetWaveConfig(1);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No config in wave configs");
    }
}

TEST(EnemyDraw, FollowsTheCumulativeThresholds) {
    const BaseEnemyData a = Kind("A"), b = Kind("B"), c = Kind("C");
    // Each number is the upper end of a share on a scale of 100, not a weight: A has 0 to 60, B
    // the 30 up to 90 and C the last 10. The entries must therefore stand in rising order.
    const std::vector<EnemyConfig> table = {EnemyConfig(&a, 60.0f), EnemyConfig(&b, 90.0f), EnemyConfig(&c, 100.0f)};
    Random random(42);
    std::map<const BaseEnemyData*, int> counts;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) ++counts[WaveConfig::GetRandomEnemy(table, random)];
    // With 20000 draws the standard deviation of a share is at most about 0.0035, so 0.02 leaves
    // ample room for chance and still tells the shares apart.
    EXPECT_NEAR(counts[&a] / double(draws), 0.60, 0.02);
    EXPECT_NEAR(counts[&b] / double(draws), 0.30, 0.02);
    EXPECT_NEAR(counts[&c] / double(draws), 0.10, 0.02);
}

TEST(EnemyDraw, ASingleEntryIsAlwaysDrawnWhateverItsThreshold) {
    const BaseEnemyData only = Kind("Only");
    // On a scale of 100 a threshold of 5 covers a twentieth of the range. Going by it strictly,
    // most of the 500 draws would find nothing.
    const std::vector<EnemyConfig> table = {EnemyConfig(&only, 5.0f)};
    Random random(7);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(WaveConfig::GetRandomEnemy(table, random), &only);
}

TEST(EnemyDraw, TheRegularAndTheBossTablesAreKeptApart) {
    const BaseEnemyData regular = Kind("Regular"), boss = Kind("Boss");
    const WaveConfig table(10, {EnemyConfig(&regular, 100.0f)}, {EnemyConfig(&boss, 100.0f)});
    Random random(1);
    // The flag alone picks the list; the same table serves both sorts of enemy.
    EXPECT_EQ(table.RandomEnemy(false, random), &regular);
    EXPECT_EQ(table.RandomEnemy(true, random), &boss);
    // An empty list has nothing to return and throws, so no null kind reaches the caller.
    EXPECT_THROW(WaveConfig::GetRandomEnemy({}, random), std::invalid_argument);
}

// Skill draws, one row per situation.
struct SkillDrawCase {
    const char* name;
    bool isBoss;
    int wave;
    // Given to the boss side or the regular side of the configuration, depending on isBoss.
    std::vector<SkillConfiguration> tables;
    // Each draw's skill ids, joined by "+", and how often that outcome may occur (fraction of draws).
    std::map<std::string, std::pair<double, double>> outcomes;
};

void PrintTo(const SkillDrawCase& c, std::ostream* os) { *os << c.name; }

// These live as long as the program, because the cases below keep pointers to them after the
// function that builds the cases has returned.
FakeEnemySkill gSpeed("speed", "Speed");
FakeEnemySkill gHeal("heal", "Heal");
FakeEnemySkill gShield("shield", "Shield");

std::vector<SkillDrawCase> SkillDrawCases() {
    using Table = SkillConfiguration;
    // A range of 1.0 to 1.0 means that every draw must end that way. For the boss with two skills,
    // the first draw is even and the second, always made, repeats it half of the time. That leaves
    // four outcomes at a quarter each: either skill alone, or both in either order.
    return {
        {"RegularWithoutTables", false, 1, {}, {{"", {1.0, 1.0}}}},
        {"BossWithoutTables", true, 1, {}, {{"", {1.0, 1.0}}}},
        // A chance of 0 never gives a regular enemy a skill.
        {"RegularChanceZero", false, 5, {Table(1, 100, 0.0f, {&gSpeed, &gHeal})}, {{"", {1.0, 1.0}}}},
        {"RegularChanceOne", false, 5, {Table(1, 100, 1.0f, {&gSpeed})}, {{"speed", {1.0, 1.0}}}},
        {"RegularChanceHalf", false, 5, {Table(1, 100, 0.5f, {&gSpeed})}, {{"", {0.45, 0.55}}, {"speed", {0.45, 0.55}}}},
        // The boss's one skill is drawn once: the optional draw repeats its id and is dropped.
        {"BossSingleSkill", true, 5, {Table(1, 100, 1.0f, {&gShield})}, {{"shield", {1.0, 1.0}}}},
        {"BossTwoSkillsAlways", true, 5, {Table(1, 100, 1.0f, {&gSpeed, &gHeal})},
         {{"speed", {0.2, 0.3}}, {"heal", {0.2, 0.3}}, {"speed+heal", {0.2, 0.3}}, {"heal+speed", {0.2, 0.3}}}},
        {"BossChanceZeroStillGetsOne", true, 5, {Table(1, 100, 0.0f, {&gSpeed, &gHeal})},
         {{"speed", {0.45, 0.55}}, {"heal", {0.45, 0.55}}}},
        // The first table that still serves the wave is used, and later ones are not looked at.
        {"FirstTableReachingTheWave", true, 60, {Table(1, 50, 1.0f, {&gSpeed}), Table(51, 100, 1.0f, {&gHeal}), Table(1, 200, 1.0f, {&gShield})},
         {{"heal", {1.0, 1.0}}}},
        {"RegularUsesTheSameRule", false, 20, {Table(1, 10, 1.0f, {&gSpeed}), Table(11, 30, 1.0f, {&gHeal})}, {{"heal", {1.0, 1.0}}}},
        {"NoTableReachesTheWave", true, 101, {Table(1, 100, 1.0f, {&gSpeed})}, {{"", {1.0, 1.0}}}},
    };
}

class SkillDraws : public testing::TestWithParam<SkillDrawCase> {};

TEST_P(SkillDraws, GiveTheExpectedSkills) {
    const auto& c = GetParam();
    WaveConfiguration waves;
    // Only the side under test gets tables. A draw that looked at the other side would find none
    // and show up as an empty outcome.
    if (c.isBoss) {
        waves.SetBossEnemySkills(c.tables);
    } else {
        waves.SetNormalEnemySkills(c.tables);
    }
    Random random(2024);
    std::map<std::string, int> seen;
    constexpr int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        std::string outcome;
        for (const EnemySkill* skill : waves.GetEnemySkills(c.wave, c.isBoss, random)) {
            // Must stand before the id is read, since it ends the test on a null skill.
            ASSERT_NE(skill, nullptr);
            // The ids are joined in the order drawn, so "speed+heal" and "heal+speed" are counted
            // apart.
            outcome += (outcome.empty() ? "" : "+") + skill->Id();
        }
        ++seen[outcome];
    }
    // An expected outcome that never came up is noticed as well, through the others. The shares
    // add up to 1, and three outcomes of at most 0.3, or one of at most 0.55, cannot reach that.
    for (const auto& [outcome, count] : seen) {
        const auto expected = c.outcomes.find(outcome);
        ASSERT_NE(expected, c.outcomes.end()) << "unexpected outcome \"" << outcome << "\"";
        // For an even choice over 4000 draws the standard deviation is about 0.008, so the ranges
        // of 0.05 to either side are about six of them wide.
        const double share = count / double(draws);
        EXPECT_GE(share, expected->second.first) << outcome;
        EXPECT_LE(share, expected->second.second) << outcome;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SkillDraws, testing::ValuesIn(SkillDrawCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkillTable, AnEmptyTableCannotDrawAGuaranteedSkill) {
    Random random(3);
    const SkillConfiguration empty(1, 10, 1.0f, {});
    // The true asks for a skill in any case, which a table without skills cannot meet.
    EXPECT_THROW(empty.Random(true, random), std::invalid_argument);
}

TEST(SkillTable, DisplayTextJoinsTheNamesAndIsKept) {
    SkillConfiguration table(50, 100, 0.25f, {&gSpeed, &gHeal, &gShield});
    // The names appear in table order; the wave range and the chance are not part of the text.
    EXPECT_EQ(table.Skills(), "Speed, Heal, Shield");
    EXPECT_EQ(SkillConfiguration().Skills(), "");
    // New skills drop the kept text.
    table.SetAvailableSkills({&gHeal});
    EXPECT_EQ(table.Skills(), "Heal");
}

TEST(SpawnInterval, StaysWithinItsRangeBothEndsIncluded) {
    WaveConfiguration waves;
    Random random(5);
    waves.SetInterval({2.0f, 2.0f});
    // With equal ends the result must be exactly that value, so no tolerance is used.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(waves.Interval(random), 2.0f);
    waves.SetInterval({0.5f, 1.5f});
    // Both start outside the range on the far side, so the first delay replaces them.
    float low = 10.0f, high = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float delay = waves.Interval(random);
        low = std::min(low, delay);
        high = std::max(high, delay);
    }
    EXPECT_GE(low, 0.5f);
    EXPECT_LE(high, 1.5f);
    // With delays spread evenly over a width of 1, all 2000 missing the lowest twentieth has a
    // chance of 0.95^2000, which is practically nil. The same holds for the upper end.
    EXPECT_LT(low, 0.55f);
    EXPECT_GT(high, 1.45f);
}

}  // namespace
