// The owned tower record against a small hand-made catalogue: tiers, damage, critical hits, the
// milestones of level-ups and rank-ups, prices, bonuses that act beyond the tower, skill hooks,
// sort order and the saved form.
#include "engine/random/Random.h"
#include "game/data/colors/TowerRarityColor.h"
#include "game/data/colors/TowerTypeColor.h"
#include "game/data/tower/BasicTowerContext.h"
#include "game/data/tower/DamageData.h"
#include "game/data/tower/EnhanceCostData.h"
#include "game/data/tower/LevelUpCostData.h"
#include "game/data/tower/TowerData.h"
#include "game/data/tower/TowersDataBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

using namespace Tavrel::K590::Data::Tower;
using Tavrel::Common::Numerics::Big;
using Tavrel::Engine::Json;
using Tavrel::Engine::JsonReader;
using Tavrel::Engine::ParseJson;

// The kinds share round numbers, 100 damage, a price of 10 and one shot a second, so the expected
// values below can be worked out by hand. Changing one of them shifts results in many tests.
BaseTowerData Kind(const std::string& name, TowerRarity rarity, std::vector<BaseEnhancementData> enhancements = {},
                   float criticalChance = 0.0f) {
    BaseTowerData::Fields fields;
    fields.name = name;
    fields.rarity = rarity;
    fields.damage = Big(100.0f);
    fields.upgradeCost = Big(10.0f);
    fields.range = 50;
    fields.attackInterval = 1.0f;
    fields.criticalChance = criticalChance;
    // Only the kind called Skilled names a skill; the skill test relies on it.
    fields.skill = name == "Skilled" ? "overdrive" : "";
    fields.enhancements = std::move(enhancements);
    for (int grade = 1; grade <= 5; ++grade) fields.models.push_back({name + std::to_string(grade)});
    // Four evolutions: grade 5 is the last.
    fields.evolutionPoints = {10, 20, 40, 80};
    return BaseTowerData(std::move(fields));
}

std::vector<BaseTowerData> Kinds() {
    std::vector<BaseTowerData> kinds;
    kinds.push_back(Kind("Cannon", TowerRarity::Common));
    kinds.push_back(Kind("Lance", TowerRarity::Epic));
    kinds.push_back(Kind("Obelisk", TowerRarity::Mystical));
    kinds.push_back(Kind("Crown", TowerRarity::Legendary));
    // Two of the entries lie just outside the range of ranks that grant anything, 24 below and
    // 1501 above, so only the attack speed of rank 25 may take effect.
    kinds.push_back(Kind("Ladder", TowerRarity::Common,
                         {{24, 0.5f, EnhancementType::BaseDamage},
                          {25, 0.2f, EnhancementType::AttackSpeed},
                          {1501, 5.0f, EnhancementType::Range}}));
    // Out of order on purpose: the walk stops at the first rank above the tower's.
    kinds.push_back(Kind("Unordered", TowerRarity::Common,
                         {{25, 0.1f, EnhancementType::BaseDamage},
                          {30, 5.0f, EnhancementType::Range},
                          {50, 0.1f, EnhancementType::CriticalChance},
                          {35, 0.2f, EnhancementType::AttackSpeed}}));
    // Three entries share rank 25, so a search that stopped at the first match would lose two of
    // them.
    kinds.push_back(Kind("Banner", TowerRarity::Rare,
                         {{25, 0.05f, EnhancementType::OutputDamageAll},
                          {25, 0.1f, EnhancementType::GameSpeed},
                          {25, 0.1f, EnhancementType::AttackSpeedAll},
                          {30, 1.0f, EnhancementType::TierUp}}));
    kinds.push_back(Kind("Skilled", TowerRarity::Common, {{25, 0.1f, EnhancementType::SkillCooldown}}));
    // The number 99 matches no case that the tower handles. It does no harm while the catalogue is
    // built and throws only when rank 25 grants it.
    kinds.push_back(Kind("Broken", TowerRarity::Common, {{25, 1.0f, static_cast<EnhancementType>(99)}}));
    return kinds;
}

class TowerDataTest : public testing::Test {
protected:
    // The cost fields are the multiplier, the run lengths 1, 10 and 100, and for levels the tier
    // table. An enhancement base of one turns into the multiplier, 3. The damage table doubles at
    // tiers 2 and 3 and gives 4 from tier 4 on.
    TowerDataTest()
        : bank(Kinds(), {BaseTowerTraitData("Sharp", 0.1f, TowerTraitBonusType::BonusDamage)},
               {BaseTowerTraitData("Core", 0.5f, TowerTraitBonusType::BaseDamage)}),
          damage(1.05f, {1.0f, 1.0f, 2.0f, 2.0f, 4.0f, 4.0f, 4.0f}),
          levelUp(LevelUpCostData::Fields{1.1f, 1, 10, 100, {1.0f, 1.0f, 1.5f, 2.0f}}),
          enhance(EnhanceCostData::Fields{3.0f, 1, 10, 100, Big::One}),
          context(TowerTables{&bank, &damage, &levelUp, &enhance, &rarityColors, &typeColors}) {
        // Only the epic colour is set, for the display name of Lance.
        rarityColors.SetEpic("#B04FD1");
    }

    // A tower as the profile loads it: saved fields, then Initialize and InitializeBonus.
    TowerData Load(const std::string& json) {
        std::vector<std::string> problems;
        auto tower = ReadTowerData(JsonReader(ParseJson(json)), problems);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        // The bank gives null for a name it does not know. Initialize accepts that, and the test
        // of a retired tower depends on it.
        tower.Initialize(bank[tower.Name()], context);
        tower.InitializeBonus();
        return tower;
    }
    // Makes a tower as the catalogue hands it out, at level 1, grade 1 and rank 0. The name has to
    // be in the bank, as the pointer is used unchecked.
    TowerData Fresh(const std::string& name) {
        auto tower = bank[name]->CreateTower(context);
        tower.InitializeBonus();
        return tower;
    }

    // Members are built in this order and destroyed in reverse. The context is given the addresses
    // of the tables and colours, so it has to stay below them.
    TowersDataBank bank;
    DamageData damage;
    LevelUpCostData levelUp;
    EnhanceCostData enhance;
    Tavrel::K590::Data::Colors::TowerRarityColor rarityColors;
    Tavrel::K590::Data::Colors::TowerTypeColor typeColors;
    BasicTowerContext context;
    Tavrel::Engine::Random random{11};
};

// Rarity adds a fixed offset to the grade: none for a common kind, three for an epic one, so Lance
// at grade 2 is tier 5. The tier follows a grade-up at once.
TEST_F(TowerDataTest, TierIsRarityPlusGrade) {
    EXPECT_EQ(Fresh("Cannon").Tier(), 1);
    auto lance = Load(R"({"name":"Lance","grade":2})");
    EXPECT_EQ(lance.Tier(), 5);
    lance.GradeUp();
    EXPECT_EQ(lance.Tier(), 6);
    EXPECT_EQ(lance.Grade(), 3);
}

TEST_F(TowerDataTest, BaseDamageFollowsLevelAndRank) {
    auto tower = Fresh("Cannon");
    EXPECT_NEAR(tower.BaseDamage().ToFloat(), 100.0f, 1e-3f);
    tower.RankUp(50);
    EXPECT_NEAR(tower.BaseDamage().ToFloat(), 150.0f, 1e-3f);
    // A new tower is used because the rank bonus multiplies with the level: the first one would
    // give 157.5 here.
    auto levelled = Fresh("Cannon");
    levelled.LevelUp(random);
    EXPECT_NEAR(levelled.BaseDamage().ToFloat(), 105.0f, 1e-3f);
    // At one shot a second the DPS equals the damage of a single hit.
    EXPECT_NEAR(levelled.DPS().ToFloat(), 105.0f, 1e-3f);
}

// A tower that cannot crit must not take a number from the generator, or the later draws of a
// seeded sequence would shift. Equal states before and after ten hits show that none was taken.
TEST_F(TowerDataTest, NoCriticalChanceDrawsNothing) {
    const auto tower = Fresh("Cannon");
    const auto before = random.GetState();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(tower.RollDamage(random), Big(100.0f));
    const auto after = random.GetState();
    EXPECT_EQ(before.state, after.state);
    EXPECT_FALSE(tower.CanDealCriticalDamage());
}

TEST_F(TowerDataTest, ARaisedCriticalChanceOrMultiplierActsOnTheNextHit) {
    auto tower = Fresh("Cannon");
    // A chance of 1 makes each hit critical, so the result does not depend on the seed.
    tower.SetCriticalChanceModifier(1.0f);
    // 100 a hit; a critical one takes the kind's 1.5 times plus the raised multiplier.
    EXPECT_NEAR(tower.RollDamage(random).ToFloat(), 250.0f, 1e-2f);
    // The new multiplier counts on the next hit without a recompute call and adds another 100 to
    // the 250.
    tower.SetCriticalMultiplierModifier(1.0f);
    EXPECT_NEAR(tower.RollDamage(random).ToFloat(), 350.0f, 1e-2f);
    // A raised player morale reaches the chance once the tower recomputes it.
    auto other = Fresh("Cannon");
    // The modifiers belong to the context that the towers share, and the tower keeps the chance it
    // has computed. Without the call on the next line it would go on using the old one.
    context.Modifiers().moralePercentage = 1.0f;
    other.ComputeCriticalChance();
    EXPECT_TRUE(other.IsDealCriticalDamage(random));
}

// The trait is granted by the step that reaches the milestone, not by being at that level.
TEST_F(TowerDataTest, LevelMilestonesGrantTraits) {
    auto atCommon = Load(R"({"name":"Cannon","level":24})");
    atCommon.LevelUp(random);
    ASSERT_EQ(atCommon.Traits().size(), 1u);
    EXPECT_EQ(atCommon.Traits()[0].TraitName(), "Sharp");
    // The modifier starts at 1 and the trait adds its 0.1.
    EXPECT_FLOAT_EQ(atCommon.OutputDamageModifier(), 1.1f);

    auto atSpecial = Load(R"({"name":"Cannon","level":99})");
    atSpecial.LevelUp(random);
    // Level 100 is also a multiple of 25, yet it grants the special trait alone.
    ASSERT_EQ(atSpecial.Traits().size(), 1u);
    EXPECT_EQ(atSpecial.Traits()[0].TraitName(), "Core");

    // Loading at level 25 does not make up for a missing trait, and the step to 26 reaches no
    // milestone.
    auto past = Load(R"({"name":"Cannon","level":25})");
    past.LevelUp(random);
    EXPECT_TRUE(past.Traits().empty());
}

// The run goes from 20 to 30 and passes 25 on the way, so milestones have to be checked at each
// step and not only at the level where it ends.
TEST_F(TowerDataTest, ALevelUpOfManyStepsGrantsEveryMilestoneOnce) {
    auto tower = Load(R"({"name":"Cannon","level":20})");
    tower.LevelUp(random, 10);
    ASSERT_EQ(tower.Traits().size(), 1u);

    auto hundred = Fresh("Cannon");
    // From level 1 this ends at 101, passing 25, 50, 75 and 100.
    hundred.LevelUp(random, 100);
    ASSERT_EQ(hundred.Traits().size(), 2u);
    // 25, 50 and 75 drew the same common trait: it counts three times.
    EXPECT_EQ(hundred.Traits()[0].TraitName(), "Sharp");
    EXPECT_EQ(hundred.Traits()[0].Times(), 3.0f);
    EXPECT_EQ(hundred.Traits()[1].TraitName(), "Core");
    // Repeated traits add up and do not compound: 1 + 3 × 0.1 = 1.3.
    EXPECT_NEAR(hundred.OutputDamageModifier(), 1.3f, 1e-6f);
    EXPECT_NEAR(hundred.BaseDamageModifier(), 1.5f, 1e-6f);
}

TEST_F(TowerDataTest, RankMilestonesGrantEnhancementsFrom25To1500) {
    auto tower = Fresh("Ladder");
    // The tower's own list has an entry for rank 24, but it is below the first rank that grants
    // anything, so the modifier stays at 1.
    tower.RankUp(24);
    EXPECT_EQ(tower.BaseDamageModifier(), 1.0f);
    tower.RankUp();
    // The attack speed modifier starts at 2 and a bonus is taken off it: 1 s × (2 - 0.2) / 2 = 0.9
    // s.
    EXPECT_NEAR(tower.AttackInterval(), 0.9f, 1e-6f);
    // Rank 25: 100 × 1.25 = 125 a shot, one shot every 0.9 s.
    EXPECT_NEAR(tower.DPS().ToFloat(), 125.0f / 0.9f, 1e-2f);
    // The steps pass rank 1501, whose range entry is above the last rank that grants anything.
    tower.RankUp(1501 - 25);
    EXPECT_EQ(tower.RangeIncrease(), 0.0f);
    // A reload grants what the steps granted, and no more.
    const auto loaded = Load(R"({"name":"Ladder","rank":1501})");
    EXPECT_EQ(loaded.BaseDamageModifier(), 1.0f);
    EXPECT_EQ(loaded.RangeIncrease(), 0.0f);
    EXPECT_NEAR(loaded.AttackInterval(), 0.9f, 1e-6f);
}

// At rank 40 the entries for 25 and 30 apply. The next one is for rank 50, which ends the walk, so
// the entry for 35 behind it is not reached and the attack speed modifier keeps its starting 2. A
// kind's list therefore has to be sorted by rank.
TEST_F(TowerDataTest, ReloadWalksEnhancementsUpToTheFirstRankAbove) {
    const auto tower = Load(R"({"name":"Unordered","rank":40})");
    EXPECT_NEAR(tower.BaseDamageModifier(), 1.1f, 1e-6f);
    EXPECT_EQ(tower.RangeIncrease(), 5.0f);
    // A range bonus is added to the kind's range and does not scale it: 50 + 5.
    EXPECT_EQ(tower.Range(), 55.0f);
    EXPECT_EQ(tower.CriticalChanceModifier(), 0.0f);
    EXPECT_EQ(tower.AttackSpeedModifier(), 2.0f);

    // Ranking up from 0 grants the same damage and range bonuses as the reload.
    auto stepped = Fresh("Unordered");
    stepped.RankUp(40);
    EXPECT_NEAR(stepped.BaseDamageModifier(), 1.1f, 1e-6f);
    EXPECT_EQ(stepped.RangeIncrease(), 5.0f);
}

TEST_F(TowerDataTest, BonusesBeyondTheTowerGoToThePlayerAndEqualRanksAllApply) {
    auto tower = Fresh("Banner");
    // The tower is tracked before it ranks up, so that the bonuses it gives the player also come
    // back to its own damage and interval.
    context.Track(tower);
    // A rare kind of grade 1: tier 3, which doubles the 100 on this curve.
    EXPECT_NEAR(tower.Damage().ToFloat(), 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(tower.AttackInterval(), 1.0f);
    tower.RankUp(30);
    EXPECT_NEAR(context.Total(PlayerBonusType::DamageModifier), 0.05f, 1e-7f);
    EXPECT_NEAR(context.Total(PlayerBonusType::GameSpeedBonus), 0.1f, 1e-7f);
    // The interval: 1 s × (2 − 0.1) / 2.
    EXPECT_NEAR(tower.AttackInterval(), 0.95f, 1e-6f);
    // The TierUp entry at rank 30 raises the tier from 3 to 4 while the grade stays 1.
    EXPECT_EQ(tower.Tier(), 4);
    // 100 × 1.3 for rank 30 × 4 for tier 4 × 1.05 for the global bonus.
    EXPECT_NEAR(tower.Damage().ToFloat(), 546.0f, 1e-2f);
    // The context is a fixture member and outlives this local tower, so the tracking ends before
    // the tower is gone.
    context.Untrack();
}

// The tower's prices for 10 and 100 steps are the next price times the count. They are not the
// growing sums of the cost curve: ten steps from 14.641 would add up to about 233 there, against
// 146.41 here.
TEST_F(TowerDataTest, PricesOfManyStepsAreMultiplesOfTheNextOne) {
    auto tower = Fresh("Cannon");
    tower.LevelUp(random, 4);
    EXPECT_NEAR(tower.UpgradeCostX1().ToFloat(), 10.0f * 1.1f * 1.1f * 1.1f * 1.1f, 1e-3f);
    // 10 × 1.1⁴ = 14.641.
    EXPECT_NEAR(tower.UpgradeCostX10().ToFloat(), 146.41f, 1e-2f);
    EXPECT_NEAR(tower.UpgradeCostX100().ToFloat(), 1464.1f, 1e-1f);
    // At rank 2 the next step costs 3 × 3 = 9, as the base of one was replaced by the multiplier.
    tower.RankUp(2);
    EXPECT_NEAR(tower.EnhanceCostX1().ToFloat(), 9.0f, 1e-3f);
    EXPECT_NEAR(tower.EnhanceCostX10().ToFloat(), 90.0f, 1e-2f);
}

TEST_F(TowerDataTest, TheAttackIntervalHasAFloor) {
    auto tower = Fresh("Cannon");
    // The formula alone would give 1 s × -10 / 2, a negative interval, so the floor has to catch
    // results below zero as well as very small ones.
    tower.SetAttackSpeedModifier(-10.0f);
    EXPECT_EQ(tower.AttackInterval(), TowerData::kMinimumAttackInterval);
    // 100 a shot, 20 shots a second.
    EXPECT_NEAR(tower.DPS().ToFloat(), 2000.0f, 1e-1f);
    // The DPS has to stay finite with the shared quicken percentage at zero, once the attack speed
    // modifier is set again.
    context.Modifiers().quickenPercentage = 0.0f;
    tower.SetAttackSpeedModifier(2.0f);
    EXPECT_FALSE(tower.DPS().IsInfinite());
    // An interval set directly meets the same floor as a computed one.
    tower.SetAttackInterval(-1.0f);
    EXPECT_EQ(tower.AttackInterval(), TowerData::kMinimumAttackInterval);
}

TEST_F(TowerDataTest, EventsFireOnRealChangesOnly) {
    auto tower = Fresh("Cannon");
    int damageChanges = 0, rangeChanges = 0, levelChanges = 0;
    auto a = tower.OnDamageChanged.Subscribe([&] { ++damageChanges; });
    auto b = tower.OnRangeChanged.Subscribe([&] { ++rangeChanges; });
    auto c = tower.OnLevelChanged.Subscribe([&] { ++levelChanges; });
    // Writing back the value a property already has must stay silent, or listeners would be called
    // for nothing.
    tower.SetDamage(tower.Damage());
    tower.SetRangeIncrease(0.0f);
    EXPECT_EQ(damageChanges + rangeChanges, 0);
    tower.LevelUp(random);
    tower.SetRangeIncrease(5.0f);
    // The level-up reports the damage change once, and the range change adds no damage event of
    // its own.
    EXPECT_EQ(damageChanges, 1);
    EXPECT_EQ(rangeChanges, 1);
    EXPECT_EQ(levelChanges, 1);
}

// Rank 0 adds no suffix. The colour wraps the name together with the rank.
TEST_F(TowerDataTest, DisplayNameShowsTheRank) {
    auto tower = Fresh("Lance");
    EXPECT_EQ(tower.DisplayName(), "<color=#B04FD1>Lance</color>");
    tower.RankUp(3);
    EXPECT_EQ(tower.DisplayName(), "<color=#B04FD1>Lance +3</color>");
    // A kind with no type set shows as Normal, in white here because no type colour was changed.
    EXPECT_EQ(tower.DisplayTypes(), "<color=#FFFFFF>Normal</color>");
}

// Higher values come first at each stage. Obelisk at level 1 precedes Crown at level 90 by rarity,
// and rank 1 puts two of the level 30 towers before Ladder. Names also run backwards, so Unordered
// precedes Skilled.
TEST_F(TowerDataTest, SortsByRarityLevelRankThenName) {
    std::vector<TowerData> towers;
    towers.push_back(Load(R"({"name":"Crown","level":90})"));
    towers.push_back(Load(R"({"name":"Obelisk","level":1})"));
    towers.push_back(Load(R"({"name":"Cannon","level":12})"));
    towers.push_back(Load(R"({"name":"Ladder","level":30})"));
    towers.push_back(Load(R"({"name":"Unordered","level":30,"rank":1})"));
    towers.push_back(Load(R"({"name":"Skilled","level":30,"rank":1})"));
    std::vector<const TowerData*> order;
    // The pointers are taken once the vector is complete; a later push_back could move the towers
    // and leave them dangling.
    for (const auto& tower : towers) order.push_back(&tower);
    std::stable_sort(order.begin(), order.end(), [](const TowerData* a, const TowerData* b) { return a->CompareTo(b) < 0; });
    std::vector<std::string> names;
    for (const auto* tower : order) names.push_back(tower->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Obelisk", "Crown", "Unordered", "Skilled", "Ladder", "Cannon"}));
    // A tower compares as greater than null, so a missing entry sorts before it.
    EXPECT_EQ(towers[0].CompareTo(nullptr), 1);
}

TEST_F(TowerDataTest, UnknownBonusKindsFailWithTheirNumber) {
    // Creating the tower works; the bad entry throws only once rank 25 is reached.
    auto broken = Fresh("Broken");
    try {
        broken.RankUp(25);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "99 is not supported");
    }
    // The bank is a named local because the tower is handed a pointer to a trait inside it, which
    // has to stay valid during the call.
    const TowersDataBank oddBank({}, {BaseTowerTraitData("Odd", 1.0f, static_cast<TowerTraitBonusType>(42))}, {});
    auto tower = Fresh("Cannon");
    try {
        tower.ApplyTowerTraits(&oddBank.CommonTraits()[0]);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Not supported tower trait type = 42");
    }
}

// Records what the tower passes on. CanTrigger is always true, so whether the tower can trigger
// the skill depends only on the number that Trigger returns, 1.
class CountingSkill final : public ITowerSkill {
public:
    void Initialize(std::int32_t grade) override { initializedAt = grade; }
    void LevelUp(std::int32_t increase) override { levels += increase; }
    void DecreaseCooldown(float value) override { cooldownCut += value; }
    std::int32_t Trigger() const override { return 1; }
    bool CanTrigger() override { return true; }
    int initializedAt = 0;
    int levels = 0;
    float cooldownCut = 0.0f;
};

TEST_F(TowerDataTest, SkillHooksReachTheTowersOwnSkill) {
    // Fresh would call InitializeBonus straight away, and the skill has to be set before that.
    auto tower = bank["Skilled"]->CreateTower(context);
    EXPECT_EQ(tower.Skill(), "overdrive");
    // The kind names a skill, but until a skill object is set nothing can trigger.
    EXPECT_FALSE(tower.CanTriggerSkill(1));
    auto skill = std::make_unique<CountingSkill>();
    // The tower takes ownership below, so this pointer only observes and is valid while the tower
    // keeps the skill.
    auto* seen = skill.get();
    tower.SetSkill(std::move(skill));
    tower.InitializeBonus();
    tower.GradeUp();
    tower.RankUp(25);
    // The skill was initialised at grade 1, before the grade-up, which then reached it as one
    // level. Rank 25 cut the cooldown by the entry's 0.1.
    EXPECT_EQ(seen->initializedAt, 1);
    EXPECT_EQ(seen->levels, 1);
    EXPECT_FLOAT_EQ(seen->cooldownCut, 0.1f);
    EXPECT_TRUE(tower.CanTriggerSkill(1));
    EXPECT_FALSE(tower.CanTriggerSkill(2));
}

// The catalogue has no Retired, so the tower was initialised with null. Levels still count, while
// damage stays at one and the price at zero, and neither step may use the missing kind.
TEST_F(TowerDataTest, WithoutACatalogueRecordNothingIsComputed) {
    auto orphan = Load(R"({"name":"Retired","level":40})");
    orphan.LevelUp(random);
    orphan.RankUp();
    EXPECT_EQ(orphan.Level(), 41);
    EXPECT_EQ(orphan.Damage(), Big::One);
    EXPECT_EQ(orphan.UpgradeCostX1(), Big::Zero);
}

TEST_F(TowerDataTest, SavedFormKeepsTheFieldOrder) {
    auto tower = Fresh("Cannon");
    tower.LevelUp(random, 24);
    Json json;
    to_json(json, tower);
    const auto text = Tavrel::Engine::DumpJson(json);
    // The text is compared only up to the base damage: the fields before it are exact, while later
    // ones hold computed numbers whose digits could vary.
    EXPECT_EQ(text.substr(0, text.find("\"baseDamage\"")),
              R"({"name":"Cannon","pieces":0,"level":25,"grade":1,"rank":0,"traits":[{"traitName":"Sharp","times":1.0}],)");
    EXPECT_NE(text.find(R"("baseDamage":{"numeral":)"), std::string::npos);
}

// Steps near the highest level and rank: one that would pass it changes nothing, whatever its size.
struct MaximumCase {
    // Relative to the maximum, so that one table serves both levels and ranks: -10 means ten below
    // it.
    std::int32_t start;
    std::int32_t increase;
    bool allowed;
};

// The base fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class TowerMaximumTest : public TowerDataTest, public testing::WithParamInterface<MaximumCase> {};

TEST_P(TowerMaximumTest, LevelsAndRanksStopAtTheirMaximum) {
    const auto& c = GetParam();
    for (const bool levels : {true, false}) {
        const std::int32_t maximum = levels ? TowerData::kMaxLevel : TowerData::kMaxRank;
        const std::int32_t start = maximum + c.start;
        auto tower = Load(std::string(R"({"name":"Cannon",")") + (levels ? "level" : "rank") + "\":" + std::to_string(start) + "}");
        ASSERT_EQ(levels ? tower.Level() : tower.Rank(), start);
        // Kept to show that a refused step leaves the derived values alone as well as the counter.
        const Big damage = tower.BaseDamage();
        EXPECT_EQ(levels ? tower.CanLevelUp(c.increase) : tower.CanRankUp(c.increase), c.allowed) << levels;
        if (levels) {
            tower.LevelUp(random, c.increase);
        } else {
            tower.RankUp(c.increase);
        }
        const std::int32_t expected = c.allowed ? start + c.increase : start;
        EXPECT_EQ(levels ? tower.Level() : tower.Rank(), expected) << levels;
        EXPECT_LE(levels ? tower.Level() : tower.Rank(), maximum);
        if (!c.allowed) {
            EXPECT_EQ(tower.BaseDamage(), damage) << levels;
        }
    }
}

// A step that lands on the maximum is allowed. From 99 below, 100 steps are refused as a whole and
// not shortened to 99. The largest int32 would overflow if added to the start, so the check has to
// compare with the room left. Zero and negative steps are refused too.
INSTANTIATE_TEST_SUITE_P(Steps, TowerMaximumTest,
                         testing::Values(MaximumCase{-100, 100, true}, MaximumCase{-99, 100, false}, MaximumCase{-1, 1, true},
                                         MaximumCase{0, 1, false}, MaximumCase{-10, 10, true}, MaximumCase{-9, 10, false},
                                         MaximumCase{0, std::numeric_limits<std::int32_t>::max(), false},
                                         MaximumCase{-5, 0, false}, MaximumCase{-5, -3, false}));

// Four evolution points make five grades. At the last one a further grade-up is ignored, and the
// tier stays with it.
TEST_F(TowerDataTest, TheKindsLastGradeIsTheHighest) {
    auto tower = Load(R"({"name":"Lance","grade":4})");
    EXPECT_EQ(tower.MaxGrade(), 5);
    EXPECT_TRUE(tower.CanGradeUp());
    tower.GradeUp();
    EXPECT_EQ(tower.Grade(), 5);
    EXPECT_FALSE(tower.CanGradeUp());
    const auto tier = tower.Tier();
    tower.GradeUp();
    EXPECT_EQ(tower.Grade(), 5);
    EXPECT_EQ(tower.Tier(), tier);
}

struct BrokenRecord {
    const char* json;
    const char* path;
};

class BrokenSavedTower : public testing::TestWithParam<BrokenRecord> {};

// A bad value has to throw with its path, so getting as far as FAIL means the reader accepted the
// record. The list of problems is not looked at.
TEST_P(BrokenSavedTower, IsRejectedAtItsPath) {
    try {
        std::vector<std::string> problems;
        (void)ReadTowerData(JsonReader(ParseJson(GetParam().json)), problems);
        FAIL();
    } catch (const Tavrel::Engine::JsonError& error) {
        EXPECT_EQ(error.Path(), GetParam().path);
    }
}

// Level 0 is refused, as levels start at 1. A trait without a name is reported at its array
// element, counted from 0, since there is no field to point to; a bad number inside a nested
// object is reported at the inner field.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenSavedTower,
                         testing::Values(BrokenRecord{R"({"name":"Cannon","level":0})", "$.level"},
                                         BrokenRecord{R"({"name":"Cannon","grade":-1})", "$.grade"},
                                         BrokenRecord{R"({"name":"Cannon","rank":-3})", "$.rank"},
                                         BrokenRecord{R"({"name":"Cannon","traits":[{"times":1}]})", "$.traits[0]"},
                                         BrokenRecord{R"({"name":"Cannon","baseDamage":{"numeral":"x","notation":0}})",
                                                      "$.baseDamage.numeral"}));

}  // namespace
