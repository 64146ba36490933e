// Reading the achievements' file: the shipped achievements the tutorial needs, and every broken
// entry named with its file, JSON path and rule.
#include "engine/assets/AssetSource.h"
#include "game/data/achievements/AchievementCatalogue.h"
#include "support/ShippedAssets.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace Tavrel;
using K590::Data::AssetReport;
using K590::Data::Achievements::AchievementRewardType;
using K590::Data::Achievements::AchievementType;
using Common::Numerics::Big;

// Tests the achievement loader from two sides. The first test finds shipped achievements through
// Named and pins the values the tutorial depends on. The parameterised test writes a small file
// into memory with a good entry followed by a broken one, loads it, and expects exactly one
// problem with the right file, path and rule while the good entry survives. The rows at the end
// supply the broken entries. Named answers null for an unknown name, so its callers must check
// before using the result.
const K590::Data::Achievements::AchievementData* Named(const std::string& name) {
    for (const auto& achievement : K590Test::ShippedAssets().achievements) {
        if (achievement.Name() == name) return &achievement;
    }
    return nullptr;
}

// The tutorial claims these three: each must be within reach by its step and pay for the next one
// (Collector: gold for the level-ups; Militant: medals for the enhancement).
TEST(AchievementCatalogueTest, TheShippedAchievementsCoverEveryCounterAndFundTheTutorial) {
    const auto& achievements = K590Test::ShippedAssets().achievements;
    // Eight is also the number of achievement types the UnknownType row lists. As a type may be
    // followed by one achievement only, eight loaded entries mean each type has its own.
    EXPECT_EQ(achievements.size(), 8u);
    const auto* collector = Named("Collector");
    const auto* militant = Named("Militant");
    const auto* scientist = Named("Scientist");
    // Must be an ASSERT: the pointers are dereferenced right below, and a renamed achievement
    // would otherwise crash the test.
    ASSERT_TRUE(collector && militant && scientist);
    EXPECT_EQ(collector->GetAchievementType(), AchievementType::CollectTowers);
    EXPECT_FALSE(collector->Repeatable());
    // The new player's tower and the tutorial crate's: two kinds.
    EXPECT_EQ(collector->Milestones().front().Milestone(), Big(2.0f));
    EXPECT_EQ(collector->Milestones().front().RewardType(), AchievementRewardType::Gold);
    EXPECT_EQ(militant->Milestones().front().RewardType(), AchievementRewardType::Medal);
    EXPECT_EQ(scientist->GetAchievementType(), AchievementType::EnhanceTowers);
    // A first milestone of 1 is reached by a single enhancement.
    EXPECT_EQ(scientist->Milestones().front().Milestone(), Big(1.0f));
}

// One row of the suite. The name becomes the test's suffix, so it may hold only letters and
// digits; the entry is a whole JSON object, and path and rule are compared in full, not as
// fragments.
struct Broken {
    const char* name;
    const char* entry;
    const char* path;
    const char* rule;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// the struct's raw bytes.
void PrintTo(const Broken& c, std::ostream* os) { *os << c.name; }

class BrokenAchievementTest : public testing::TestWithParam<Broken> {};

TEST_P(BrokenAchievementTest, IsNamedWithItsPathAndRuleAndLeftOut) {
    const auto& c = GetParam();
    Engine::MemoryAssetSource source;
    // Its name and its type ResetWaves are what the SameName and SecondOfAType rows collide with;
    // changing either here makes those rows fail.
    const std::string good =
        R"({"name": "Good", "achievementType": "ResetWaves", "description": "d {0}", "milestones": [{"milestone": 1, "rewardType": "Gem", "reward": 1}]})";
    // The good entry comes first, which is why the rows' paths begin with $.achievements[1], or
    // name a member below it.
    source.Put(K590::Data::Achievements::AchievementsFile, std::string(R"({"achievements": [)") + good + ", " + c.entry + "]}");
    AssetReport report;
    const auto loaded = K590::Data::Achievements::LoadAchievements(source, report);
    // Guards the indexing below and also demands that a broken entry is reported once, so a row
    // may break just one rule.
    ASSERT_EQ(report.Problems().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Problems()[0].file, K590::Data::Achievements::AchievementsFile);
    EXPECT_EQ(report.Problems()[0].path, c.path);
    EXPECT_EQ(report.Problems()[0].rule, c.rule);
    // One entry left proves both halves: the broken one is dropped, and it does not take its valid
    // neighbour with it.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].Name(), "Good");
}

// Joins adjacent string literals at compile time, so both arguments must be literals.
// ENTRY("Dance", ONE) gives an object named B of type Dance with one milestone. The commas within
// a literal do not split the macro's arguments.
#define ENTRY(type, rest) R"({"name": "B", "achievementType": ")" type R"(", "description": "", )" rest "}"
// A valid milestone list, so that a row using it has only its own fault to report.
#define ONE R"("milestones": [{"milestone": 5, "rewardType": "Gold", "reward": 3}])"

// Descending repeats the milestone 5, showing that equal is not enough. CollectingRepeats lacks a
// step just as RepeatableWithoutStep does, yet expects only the rule on its type, so the loader
// must not report both.
INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenAchievementTest,
    testing::Values(
        Broken{"UnknownType", ENTRY("Dance", ONE), "$.achievements[1].achievementType",
               "is not an achievement type (ClearWaves, KillMonsters, ResetWaves, GoldEarned, UpgradeTowers, EnhanceTowers, "
               "CollectTowers, EvolutionTowers)"},
        Broken{"NoMilestones", ENTRY("KillMonsters", R"("milestones": [])"), "$.achievements[1].milestones",
               "must list at least one milestone"},
        Broken{"Descending", ENTRY("KillMonsters", R"("milestones": [{"milestone": 5, "rewardType": "Gold", "reward": 3},
               {"milestone": 5, "rewardType": "Gold", "reward": 3}])"),
               "$.achievements[1].milestones[1].milestone", "must be above the milestone before it"},
        Broken{"ZeroMilestone", ENTRY("KillMonsters", R"("milestones": [{"milestone": 0, "rewardType": "Gold", "reward": 3}])"),
               "$.achievements[1].milestones[0].milestone", "must be above 0"},
        Broken{"ZeroReward", ENTRY("KillMonsters", R"("milestones": [{"milestone": 4, "rewardType": "Gem", "reward": 0}])"),
               "$.achievements[1].milestones[0].reward", "must be above 0"},
        Broken{"UnknownReward", ENTRY("KillMonsters", R"("milestones": [{"milestone": 4, "rewardType": "Coins", "reward": 1}])"),
               "$.achievements[1].milestones[0].rewardType", "is not a reward type (Gold, Gem, Medal)"},
        Broken{"RepeatableWithoutStep", ENTRY("KillMonsters", R"("repeatable": true, )" ONE), "$.achievements[1]",
               "repeatableMilestone: a repeatable achievement needs its step"},
        Broken{"CollectingRepeats", ENTRY("CollectTowers", R"("repeatable": true, )" ONE), "$.achievements[1].repeatable",
               "a CollectTowers achievement cannot repeat: the kinds run out"},
        Broken{"SecondOfAType", ENTRY("ResetWaves", ONE), "$.achievements[1].achievementType",
               "is followed by an earlier achievement already"},
        Broken{"SameName", R"({"name": "Good", "achievementType": "KillMonsters", "description": "", )" ONE "}",
               "$.achievements[1].name", "is the name of an earlier achievement"}),
    [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

}  // namespace
