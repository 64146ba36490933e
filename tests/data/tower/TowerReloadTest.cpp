// A tower after any mix of level-ups, rank-ups and grade-ups is the tower the profile gives back
// after saving and loading it: the saved fields, then Initialize and InitializeBonus.
#include "engine/random/Random.h"
#include "game/data/tower/BasicTowerContext.h"
#include "game/GameAssets.h"
#include "game/data/tower/TowerAssets.h"
#include "game/data/tower/TowerData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Tavrel::K590::Data::Tower;
using Tavrel::Common::Numerics::Big;

// Bonuses are float sums collected in a different order on reload, so they may differ in the last
// bits; everything counted (levels, traits, tiers, prices from them) must match exactly.
constexpr float kTolerance = 1e-5f;

void ExpectNear(float a, float b, const char* what) {
    EXPECT_LE(std::fabs(a - b), kTolerance * std::max(1.0f, std::fabs(b))) << what << ": " << a << " vs " << b;
}

// Big values are compared by their ratio, so the quotient near 1 is what becomes a float, not the
// values themselves. Equal values return first, which also covers two zeros. After that a zero b
// fails the assertion, and the assertion returns before the division.
void ExpectNear(const Big& a, const Big& b, const char* what) {
    if (a == b) return;
    ASSERT_FALSE(b.IsZero()) << what;
    ExpectNear((a / b).ToFloat(), 1.0f, what);
}

// Counted fields and the prices derived from them are compared exactly, values built from float
// bonuses through ExpectNear. Non-fatal checks let one run list the mismatching fields together.
void ExpectSameTower(const TowerData& played, const TowerData& reloaded) {
    EXPECT_EQ(played.Name(), reloaded.Name());
    EXPECT_EQ(played.Level(), reloaded.Level());
    EXPECT_EQ(played.Grade(), reloaded.Grade());
    EXPECT_EQ(played.Rank(), reloaded.Rank());
    EXPECT_EQ(played.Tier(), reloaded.Tier());
    EXPECT_EQ(played.Traits(), reloaded.Traits());
    EXPECT_EQ(played.BaseDamage(), reloaded.BaseDamage());
    EXPECT_EQ(played.UpgradeCostX1(), reloaded.UpgradeCostX1());
    EXPECT_EQ(played.EnhanceCostX1(), reloaded.EnhanceCostX1());
    EXPECT_EQ(played.DisplayName(), reloaded.DisplayName());
    ExpectNear(played.Damage(), reloaded.Damage(), "damage");
    ExpectNear(played.CriticalDamage(), reloaded.CriticalDamage(), "critical damage");
    ExpectNear(played.DPS(), reloaded.DPS(), "damage per second");
    ExpectNear(played.AttackInterval(), reloaded.AttackInterval(), "attack interval");
    ExpectNear(played.Range(), reloaded.Range(), "range");
    ExpectNear(played.CriticalChance(), reloaded.CriticalChance(), "critical chance");
    ExpectNear(played.CriticalMultiplier(), reloaded.CriticalMultiplier(), "critical multiplier");
    ExpectNear(played.BaseDamageModifier(), reloaded.BaseDamageModifier(), "base damage modifier");
    ExpectNear(played.OutputDamageModifier(), reloaded.OutputDamageModifier(), "output damage modifier");
    ExpectNear(played.AttackSpeedModifier(), reloaded.AttackSpeedModifier(), "attack speed modifier");
    ExpectNear(played.RangeModifier(), reloaded.RangeModifier(), "range modifier");
    ExpectNear(played.RangeIncrease(), reloaded.RangeIncrease(), "range increase");
    ExpectNear(played.OutputDamageModifierToBoss(), reloaded.OutputDamageModifierToBoss(), "boss modifier");
    ExpectNear(played.OutputDamageModifierToNormal(), reloaded.OutputDamageModifierToNormal(), "normal modifier");
    ExpectNear(played.OutputDamageMaxHPModifier(), reloaded.OutputDamageMaxHPModifier(), "max HP modifier");
    ExpectNear(played.OutputDamageRemainingHPModifier(), reloaded.OutputDamageRemainingHPModifier(), "remaining HP modifier");
}

// The loop includes GameSpeedBonus and stops there, so a bonus type placed after it in the enum
// would go uncompared.
void ExpectSamePlayer(const BasicTowerContext& played, const BasicTowerContext& reloaded) {
    for (std::int32_t type = 0; type <= static_cast<std::int32_t>(PlayerBonusType::GameSpeedBonus); ++type) {
        ExpectNear(played.Total(static_cast<PlayerBonusType>(type)), reloaded.Total(static_cast<PlayerBonusType>(type)),
                   "player bonus");
    }
}

class TowerReload : public testing::TestWithParam<std::uint64_t> {
protected:
    // Runs once for the suite, so the seeds share one set of assets, which the tests must leave
    // unchanged.
    static void SetUpTestSuite() {
        const Tavrel::Engine::DirectoryAssetSource source(K590_DEFAULT_ASSETS_DIR);
        Tavrel::K590::Data::AssetReport report;
        // Assigned before the report is checked, so TearDownTestSuite frees the assets even when
        // the assertion fails.
        assets = new TowerAssets(Tavrel::K590::LoadTowerAssets(source, report));
        ASSERT_TRUE(report.Ok()) << report.ToString();
    }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }
    static TowerAssets* assets;
};

TowerAssets* TowerReload::assets = nullptr;

TEST_P(TowerReload, AfterAnyStepsEqualsTheSavedTowerLoadedAgain) {
    // Two generators keep the choice of steps apart from the draws inside LevelUp: however many
    // numbers LevelUp takes, a seed gives the same sequence of steps.
    Tavrel::Engine::Random steps(GetParam());
    Tavrel::Engine::Random play(GetParam() + 1000);
    const auto& bank = assets->towersDataBank;
    for (std::int32_t r = 0; r < kTowerRarityCount; ++r) {
        for (const auto& kind : bank.Towers(static_cast<TowerRarity>(r))) {
            SCOPED_TRACE(kind.Name());
            BasicTowerContext playedContext(assets->Tables());
            auto played = kind.CreateTower(playedContext);
            // The reloaded tower below goes through the same order: Track first, then
            // InitializeBonus.
            playedContext.Track(played);
            played.InitializeBonus();
            const std::int32_t sizes[] = {1, 10, 100};
            for (int step = 0; step < 30; ++step) {
                // The upper bound has to be exclusive: the array holds three sizes, so an index of
                // 3 would read past its end.
                const auto size = sizes[steps.Range(0, 3)];
                // Of the values 0 to 4, two lead to a level-up, two to a rank-up and one to a
                // grade-up.
                switch (steps.Range(0, 5)) {
                    case 0:
                    case 1: played.LevelUp(play, size); break;
                    case 2:
                    case 3: played.RankUp(size); break;
                    default: played.GradeUp(); break;
                }
            }

            Tavrel::Engine::Json json;
            to_json(json, played);
            // Going through text, not just the Json object, puts number formatting and parsing
            // under test as well.
            const auto text = Tavrel::Engine::DumpJson(json);
            std::vector<std::string> problems;
            auto reloaded = ReadTowerData(Tavrel::Engine::JsonReader(Tavrel::Engine::ParseJson(text)), problems);
            ASSERT_TRUE(problems.empty()) << problems.front();
            BasicTowerContext reloadedContext(assets->Tables());
            // The kind is looked up by the name that was read back, so a name lost in saving shows
            // here too.
            reloaded.Initialize(bank[reloaded.Name()], reloadedContext);
            reloadedContext.Track(reloaded);
            reloaded.InitializeBonus();

            ExpectSameTower(played, reloaded);
            ExpectSamePlayer(playedContext, reloadedContext);
            // The contexts were declared before their towers and outlive them, so tracking ends
            // while both still exist.
            playedContext.Untrack();
            reloadedContext.Untrack();
        }
    }
}

// Each seed walks the whole bank. The play generators get the seeds 1001 to 1008, apart from those
// of the steps.
INSTANTIATE_TEST_SUITE_P(Seeds, TowerReload, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace
