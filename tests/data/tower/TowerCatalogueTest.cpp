// The tower catalogue: type flags, the per-grade models and evolution points of a kind, the name
// look-up, the trait draws by level and name, and the damage curve.
#include "engine/random/Random.h"
#include "game/data/tower/DamageData.h"
#include "game/data/tower/TowersDataBank.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Tavrel::K590::Data::Tower;
using Tavrel::Common::Numerics::Big;

// The order of the arguments matters: the first must hold each bit of the second. Splash alone
// lacks the Poison bit of the pair, so the reversed call is false, while asking Chaos for None is
// true.
TEST(TowerTypesFlags, HasFlagNeedsEveryBit) {
    const auto splashPoison = TowerTypes::Splash | TowerTypes::Poison;
    EXPECT_TRUE(TowerTypesExtension::HasFlag(splashPoison, TowerTypes::Splash));
    EXPECT_FALSE(TowerTypesExtension::HasFlag(TowerTypes::Splash, splashPoison));
    EXPECT_TRUE(TowerTypesExtension::HasFlag(TowerTypes::Chaos, TowerTypes::None));
    EXPECT_EQ(TowerTypesExtension::SetFlag(TowerTypes::Frost, TowerTypes::Multi), TowerTypes::Frost | TowerTypes::Multi);
    EXPECT_EQ(TowerTypesExtension::RemoveFlag(splashPoison, TowerTypes::Splash), TowerTypes::Poison);
    EXPECT_EQ(TowerTypesExtension::ToggleFlag(splashPoison, TowerTypes::Poison), TowerTypes::Splash);
}

// Numbers the model ids from 1, as grades are, so the id that comes back tells which grade was
// picked. Without points the kind has an empty evolution table.
BaseTowerData KindWithModels(std::size_t models, std::vector<std::int32_t> points = {}) {
    BaseTowerData::Fields fields;
    fields.name = "Cannon";
    for (std::size_t i = 1; i <= models; ++i) fields.models.push_back({"cannon-" + std::to_string(i)});
    fields.evolutionPoints = std::move(points);
    return BaseTowerData(std::move(fields));
}

// The grade is clamped to the models there are: 0 gives the first, 6 and 9 the fifth. With no
// models there is nothing to clamp to and the result is null, so a caller has to check it.
TEST(BaseTowerData, ModelOfAGrade) {
    const auto kind = KindWithModels(5);
    const std::pair<int, const char*> cases[] = {{0, "cannon-1"}, {1, "cannon-1"}, {3, "cannon-3"},
                                                 {5, "cannon-5"}, {6, "cannon-5"}, {9, "cannon-5"}};
    for (const auto& [grade, id] : cases) EXPECT_EQ(kind.Model(grade)->id, id) << "grade " << grade;
    EXPECT_EQ(KindWithModels(0).Model(1), nullptr);
}

// Grade g reads entry g - 1, so grade 3 costs 40. A grade past the table repeats the last entry,
// and an empty table costs 0 instead of failing.
TEST(BaseTowerData, EvolutionPointsOfAGrade) {
    const auto kind = KindWithModels(5, {10, 20, 40});
    EXPECT_EQ(kind.GetEvolutionPointRequired(1), 10);
    EXPECT_EQ(kind.GetEvolutionPointRequired(3), 40);
    EXPECT_EQ(kind.GetEvolutionPointRequired(7), 40);
    EXPECT_EQ(KindWithModels(5).GetEvolutionPointRequired(1), 0);
}

BaseTowerData Named(const std::string& name, TowerRarity rarity) {
    BaseTowerData::Fields fields;
    fields.name = name;
    fields.rarity = rarity;
    return BaseTowerData(std::move(fields));
}

// Each rarity keeps the order of the input: Rifle is the second common kind although Lance stands
// between it and Cannon.
TEST(TowersDataBank, GroupsByRarityAndFindsByName) {
    std::vector<BaseTowerData> kinds;
    kinds.push_back(Named("Cannon", TowerRarity::Common));
    kinds.push_back(Named("Lance", TowerRarity::Legendary));
    kinds.push_back(Named("Rifle", TowerRarity::Common));
    const TowersDataBank bank(std::move(kinds), {}, {});
    // This one is an ASSERT because the next line reads index 1, which a shorter list would not
    // have.
    ASSERT_EQ(bank.TotalCommonTowers(), 2);
    EXPECT_EQ(bank.CommonTowers()[1].Name(), "Rifle");
    EXPECT_EQ(bank.TotalLegendaryTowers(), 1);
    EXPECT_EQ(bank.TotalTowers(), 3);
    ASSERT_NE(bank["Lance"], nullptr);
    EXPECT_EQ(bank["Lance"]->Rarity(), TowerRarity::Legendary);
    EXPECT_EQ(bank["Nothing"], nullptr);
    // An unknown name gives null here too, as it does from the index operator, and not an
    // exception.
    EXPECT_EQ(bank.Model("Nothing", 1), nullptr);
}

// A name is a key over the whole bank, not within one rarity, so the constructor refuses the
// second Cannon even though it is Epic.
TEST(TowersDataBank, RejectsADuplicateNameAcrossRarities) {
    std::vector<BaseTowerData> kinds;
    kinds.push_back(Named("Cannon", TowerRarity::Common));
    kinds.push_back(Named("Cannon", TowerRarity::Epic));
    EXPECT_THROW(TowersDataBank(std::move(kinds), {}, {}), std::invalid_argument);
}

// Twin is in both pools with a different bonus type, so the type of a trait found by name shows
// which pool it came from.
class TraitDraws : public testing::Test {
protected:
    // The arguments are the kinds, the common traits and the special traits. Trait draws need no
    // kinds, so that list is empty.
    TowersDataBank bank{{},
                        {BaseTowerTraitData("Keen Eye", 0.02f, TowerTraitBonusType::CriticalChance),
                         BaseTowerTraitData("Twin", 0.1f, TowerTraitBonusType::BonusDamage)},
                        {BaseTowerTraitData("Twin", 0.5f, TowerTraitBonusType::BaseDamage)}};
    Tavrel::Engine::Random random{7};
};

// Each multiple of 25 in the table draws a trait, and those that are multiples of 100 draw it from
// the special pool: 150 is common, 200 special. A null pool name stands for a level that draws
// nothing.
TEST_F(TraitDraws, ByLevel) {
    const std::pair<int, const char*> cases[] = {{24, nullptr}, {25, "common"}, {75, "common"},
                                                 {100, "special"}, {150, "common"}, {200, "special"}};
    for (const auto& [level, pool] : cases) {
        const auto* trait = bank.GetTrait(level, random);
        if (!pool) {
            EXPECT_EQ(trait, nullptr) << level;
            continue;
        }
        // The check below compares addresses, so this has to refer to the bank's own pool; a copy
        // would lie elsewhere in memory.
        const auto& expected = std::string(pool) == "special" ? bank.SpecialTraits() : bank.CommonTraits();
        ASSERT_NE(trait, nullptr) << level;
        // Any element of the right pool will do, so the test does not depend on which one the seed
        // picks.
        EXPECT_TRUE(trait >= expected.data() && trait < expected.data() + expected.size()) << level;
    }
}

// Twin resolves to the special trait with BaseDamage, hiding the common one of that name. Keen Eye
// is missing from the special pool, so the search goes on to the common one.
TEST_F(TraitDraws, ByNameLooksInTheSpecialPoolFirst) {
    EXPECT_EQ(bank.GetTrait(std::string_view("Twin"))->Type(), TowerTraitBonusType::BaseDamage);
    EXPECT_EQ(bank.GetTrait(std::string_view("Keen Eye"))->Type(), TowerTraitBonusType::CriticalChance);
    EXPECT_EQ(bank.GetTrait(std::string_view("")), nullptr);
    EXPECT_EQ(bank.GetTrait(std::string_view("Unknown")), nullptr);
}

// Level 26 is no milestone, so the empty pool is not touched and the result is null. Level 25 has
// to draw and throws.
TEST(TowersDataBankTraits, AnEmptyPoolFailsAtAMilestone) {
    const TowersDataBank bank;
    Tavrel::Engine::Random random;
    EXPECT_EQ(bank.GetTrait(26, random), nullptr);
    EXPECT_THROW(bank.GetTrait(25, random), std::out_of_range);
}

struct BaseDamageCase {
    int level;
    int rank;
    int tier;
    float expected;
};

class DamageCurve : public testing::TestWithParam<BaseDamageCase> {};

// The result is base × 1.05^(level - 1) × (1 + rank / 100) × the tier's factor. The tier indexes
// the table directly, so tier 1 reads the second entry and tier 2 the third.
TEST_P(DamageCurve, GrowsByLevelRankAndTier) {
    const DamageData curve(1.05f, {1.0f, 1.0f, 2.0f});
    const auto& c = GetParam();
    EXPECT_NEAR(curve.GetBaseDamage(c.level, c.rank, c.tier, Big(100.0f)).ToFloat(), c.expected, c.expected * 1e-5f);
}

// Level 3 gives 100 × 1.05² = 110.25 and rank 50 gives 100 × 1.5. Tier 7 is past the table and
// takes its last factor, 2.
INSTANTIATE_TEST_SUITE_P(Cases, DamageCurve,
                         testing::Values(BaseDamageCase{1, 0, 1, 100.0f}, BaseDamageCase{1, 0, 2, 200.0f},
                                         BaseDamageCase{1, 0, 7, 200.0f}, BaseDamageCase{3, 0, 1, 110.25f},
                                         BaseDamageCase{2, 0, 1, 105.0f}, BaseDamageCase{1, 50, 1, 150.0f}));

// An empty table has no last factor to fall back on, so even tier 1 throws. At level 2,000,000 the
// growth is about 10^42378, far above the largest float, so the power has to be worked out in Big.
TEST(DamageCurveLimits, AnEmptyTierTableFailsAndHugeLevelsStayFinite) {
    EXPECT_THROW(DamageData(1.05f, {}).GetBaseDamage(1, 0, 1, Big(1.0f)), std::out_of_range);
    const auto huge = DamageData(1.05f, {1.0f}).GetBaseDamage(2'000'000, 0, 1, Big(1.0f));
    EXPECT_FALSE(huge.IsInfinite());
    EXPECT_GT(huge, Big(1e30f));
}

// The bonuses multiply one after another and are not summed first: 100 becomes 150, 300, 330 and
// then 396.
TEST(DamageCurveOutput, MultipliesEveryBonus) {
    const auto output = DamageData::GetOutputDamage(Big(100.0f), 1.5f, 2.0f, 1.1f, 1.2f);
    EXPECT_NEAR(output.ToFloat(), 396.0f, 1e-3f);
}

}  // namespace
