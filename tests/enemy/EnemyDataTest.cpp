// One enemy's state: hit points lost, healed and raised, its walking rate, its set-up for a wave and
// the firing of the skills it carries, each on its own instance of the authored skill.
#include "game/data/enemy/EnemiesDataBank.h"
#include "game/data/enemy/EnemyData.h"
#include "support/FakeEnemySkill.h"

#include <gtest/gtest.h>

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::Engine::Random;
using Tavrel::K590::Data::Enemy::BaseEnemyData;
using Tavrel::K590::Data::Enemy::EnemyData;
using Tavrel::K590::Data::Enemy::HPConfiguration;
using Tavrel::K590::Data::Enemy::SkillConfiguration;
using Tavrel::K590::Data::Enemy::SkillData;
using Tavrel::K590::Data::Enemy::WaveConfiguration;
using Tavrel::K590::Enemy::EnemiesDataBank;
using K590Test::FakeAffectable;
using K590Test::FakeEnemySkill;

// Only name, speed and hit points are set, and the kind keeps its defaults for the rest. The plain
// float is turned into a Big here so that the tests can write ordinary numbers.
BaseEnemyData Kind(const std::string& name, float speed, float hp) {
    BaseEnemyData kind;
    kind.SetName(name);
    kind.SetSpeed(speed);
    kind.SetHitPoints(Big(hp));
    return kind;
}

// An enemy of 100 hit points on a flat curve, at `current`.
class EnemyAt : public testing::Test {
protected:
    // A default segment serves wave 1 with a factor of one, so the set-up below yields exactly the
    // kind's own 100 hit points.
    EnemyAt() { waves.SetHPConfigs({HPConfiguration()}); }
    // Sets the enemy up at full health and then takes off the difference, so Enemy(30) starts at
    // 100 and loses 70. The set-up must come first, because it overwrites the current hit points.
    EnemyData Enemy(float current) {
        EnemyData enemy(kind);
        enemy.Initialize(waves, 1, false, random);
        enemy.DecreaseHP(Big(100.0f - current));
        return enemy;
    }
    BaseEnemyData kind = Kind("Grunt", 16.0f, 100.0f);
    WaveConfiguration waves;
    // The fixed seed makes each run of the tests draw the same numbers.
    Random random{11};
};

TEST_F(EnemyAt, HealsUpToItsMaximumOnly) {
    EnemyData enemy = Enemy(90.0f);
    // 90 + 25 would be 115; the surplus of 15 is dropped at the maximum.
    enemy.IncreaseHP(Big(25.0f));
    EXPECT_EQ(enemy.CurrentHP(), Big(100.0f));
    // The percentage is a fraction, so full health reads 1 and not 100.
    EXPECT_FLOAT_EQ(enemy.HPPercentage(), 1.0f);
}

TEST_F(EnemyAt, LosesHitPointsBelowZero) {
    EnemyData enemy = Enemy(100.0f);
    enemy.DecreaseHP(Big(150.0f));
    // 100 - 150 is kept as -50 and not cut off at zero, so a reader of the current hit points must
    // cope with negative values.
    EXPECT_EQ(enemy.CurrentHP(), Big(-50.0f));
    EXPECT_TRUE(enemy.IsDead());
}

TEST_F(EnemyAt, RaisedMaximumHealsFullyOnlyAboveAFactorOfOne) {
    EnemyData enemy = Enemy(30.0f);
    // A factor of exactly one is a no-op: it does not even grant the heal, and 30 of 100 stays 30
    // of 100.
    enemy.IncreaseMaxHP(1.0f);
    EXPECT_EQ(enemy.CurrentHP(), Big(30.0f));
    EXPECT_EQ(enemy.MaximumHP(), Big(100.0f));
    // Above one, the maximum goes from 100 to 200 and the current value is filled up to it.
    // Scaling the current value instead would give 30 × 2 = 60.
    enemy.IncreaseMaxHP(2.0f);
    EXPECT_EQ(enemy.CurrentHP(), Big(200.0f));
    EXPECT_EQ(enemy.MaximumHP(), Big(200.0f));
    // The raised maximum lasts until the next set-up.
    enemy.Initialize(waves, 1, false, random);
    // The set-up works from the kind's 100 again and not from the raised 200; otherwise raises
    // would pile up from wave to wave.
    EXPECT_EQ(enemy.MaximumHP(), Big(100.0f));
}

TEST_F(EnemyAt, ADeadEnemyIsNotHealed) {
    EnemyData enemy = Enemy(100.0f);
    // This brings the enemy to exactly zero, the edge at which it already counts as dead for
    // healing.
    enemy.DecreaseHP(Big(100.0f));
    enemy.IncreaseHP(Big(40.0f));
    // The factor of two would normally fill the enemy up to 200 and so revive it. For a dead enemy
    // both the heal and the new maximum are refused.
    enemy.IncreaseMaxHP(2.0f);
    EXPECT_EQ(enemy.CurrentHP(), Big::Zero);
    EXPECT_EQ(enemy.MaximumHP(), Big(100.0f));
}

TEST(EnemySpeed, IsTheKindsSpeedOverEight) {
    // The temporary kind lives until the end of the full expression, so it still exists while the
    // speed is read.
    EXPECT_FLOAT_EQ(EnemyData(Kind("Slow", 8.0f, 1.0f)).Speed(), 1.0f);
    EXPECT_FLOAT_EQ(EnemyData(Kind("Fast", 50.0f, 1.0f)).Speed(), 6.25f);
    // With no kind there is no speed to divide, and the rate falls back to one.
    EXPECT_FLOAT_EQ(EnemyData().Speed(), 1.0f);
}

TEST(EnemySpeed, ASpeedUpStartsFromTheBaseRateAndEndsWithTheWave) {
    const BaseEnemyData kind = Kind("Runner", 16.0f, 5.0f);
    EnemyData enemy(kind);
    // A factor of one gives the base rate, 16 / 8 = 2.
    enemy.ApplySpeed(1.0f);
    EXPECT_FLOAT_EQ(enemy.Speed(), 2.0f);
    enemy.ApplySpeed(1.5f);
    // The second call replaces the first: 2 × 1.5 = 3, where stacking them would give 4.5.
    enemy.ApplySpeed(1.5f);
    EXPECT_FLOAT_EQ(enemy.Speed(), 3.0f);
    WaveConfiguration waves;
    waves.SetHPConfigs({HPConfiguration()});
    Random random(1);
    enemy.Initialize(waves, 1, false, random);
    // The set-up drops the speed-up, so the rate is 16 / 8 again.
    EXPECT_FLOAT_EQ(enemy.Speed(), 2.0f);
}

TEST(EnemyWithoutKind, HasTheNewRecordValuesAndCannotBeSetUp) {
    EnemyData enemy;
    EXPECT_EQ(enemy.BaseData(), nullptr);
    EXPECT_EQ(enemy.Name(), "");
    // A new record holds one of one hit points, not zero, so it does not start out dead.
    EXPECT_EQ(enemy.CurrentHP(), Big::One);
    EXPECT_EQ(enemy.MaximumHP(), Big::One);
    WaveConfiguration waves;
    Random random(1);
    // The set-up needs a kind to take its hit points from and throws without one.
    EXPECT_THROW(enemy.Initialize(waves, 1, false, random), std::logic_error);
}

class EnemySetUp : public testing::Test {
protected:
    void SetUp() override {
        // One segment covers every wave from 1 on: factor 2, growth 1.5 per wave, and a step of 0
        // that switches the extra factor off.
        waves.SetHPConfigs({HPConfiguration(1, std::numeric_limits<std::int32_t>::max(), 2.0f, 0, 1.5f, 1.0f)});
        // A chance of 1 makes the optional draw certain, which leaves only the choice of skill to
        // the random numbers.
        waves.SetBossEnemySkills({SkillConfiguration(1, 100, 1.0f, {&shield, &heal})});
        waves.SetNormalEnemySkills({SkillConfiguration(1, 100, 1.0f, {&shield})});
    }
    BaseEnemyData kind = Kind("Warlord", 12.0f, 10.0f);
    FakeEnemySkill shield{"shield", "Shield"};
    // This trigger is given explicitly while shield keeps the fake's default, so the check on
    // triggers below looks up the skill that was really drawn.
    FakeEnemySkill heal{"heal", "Heal", Tavrel::K590::Data::Skills::Base::SkillActivationTrigger::OnSeconds};
    WaveConfiguration waves;
};

TEST_F(EnemySetUp, TakesTheWavesHitPointsAndSkills) {
    EnemyData enemy(kind);
    Random random(9);
    enemy.Initialize(waves, 3, true, random);
    EXPECT_EQ(enemy.CurrentHP(), Big(45.0f));  // 10 × 2 × 1.5²
    EXPECT_EQ(enemy.MaximumHP(), Big(45.0f));
    // A boss is sure of one skill and draws a second, which is dropped when it repeats the first.
    // Either count is therefore right, and the test does not depend on the seed.
    ASSERT_GE(enemy.OwnedSkills().size(), 1u);
    ASSERT_LE(enemy.OwnedSkills().size(), 2u);
    if (enemy.OwnedSkills().size() == 2) {
        EXPECT_NE(enemy.OwnedSkills()[0].SkillID(), enemy.OwnedSkills()[1].SkillID());
    }
    for (const auto& skill : enemy.OwnedSkills()) {
        EXPECT_EQ(skill.SkillID(), skill.Skill().Id());
        EXPECT_EQ(skill.ActivationTrigger(), skill.SkillID() == "heal" ? heal.ActivationTrigger() : shield.ActivationTrigger());
    }
}

TEST_F(EnemySetUp, SettingUpTwiceGivesTheSameNumbers) {
    EnemyData enemy(kind);
    FakeAffectable self("self");
    Random random(9);
    // Wave 4 gives 10 × 2 × 1.5³ = 67.5, and the regular table holds just the shield.
    enemy.Initialize(waves, 4, false, random);
    ASSERT_EQ(enemy.OwnedSkills().size(), 1u);
    // The skill counts its firings on this enemy's own instance, never on the authored skill.
    enemy.OwnedSkills()[0].ActiveSkill(&self);
    enemy.OwnedSkills()[0].ActiveSkill(&self);
    // Leaves 37.5 hit points, so the second set-up has damage as well as two firings to undo.
    enemy.DecreaseHP(Big(30.0f));
    EXPECT_EQ(static_cast<const FakeEnemySkill&>(enemy.OwnedSkills()[0].Skill()).firings, 2);
    EXPECT_EQ(shield.firings, 0);

    // The skill list is replaced and not added to: still one entry, with a new instance whose
    // count starts at zero.
    enemy.Initialize(waves, 4, false, random);
    EXPECT_EQ(enemy.CurrentHP(), Big(67.5f));
    ASSERT_EQ(enemy.OwnedSkills().size(), 1u);
    EXPECT_EQ(static_cast<const FakeEnemySkill&>(enemy.OwnedSkills()[0].Skill()).firings, 0);
}

TEST_F(EnemySetUp, TwoEnemiesWithTheSameSkillDoNotShareItsState) {
    // The regular table offers one skill at a chance of 1, so both enemies surely carry the
    // shield.
    EnemyData first(kind), second(kind);
    FakeAffectable self("self");
    Random random(2);
    first.Initialize(waves, 1, false, random);
    second.Initialize(waves, 1, false, random);
    first.OwnedSkills()[0].ActiveSkill(&self);
    EXPECT_EQ(static_cast<const FakeEnemySkill&>(first.OwnedSkills()[0].Skill()).firings, 1);
    EXPECT_EQ(static_cast<const FakeEnemySkill&>(second.OwnedSkills()[0].Skill()).firings, 0);
}

TEST(EnemySkillFiring, ReachesEveryPresentTargetInOrderAndNothingWithoutAnOwner) {
    FakeEnemySkill authored("aura", "Aura");
    FakeAffectable owner("owner"), a("a"), b("b");
    // The targets are filled in before the SkillData is built, because its instance takes them
    // over from the authored skill at that point. The null in the middle must be skipped without
    // ending the walk.
    authored.targets = {&a, nullptr, &b};
    SkillData skill(authored);
    // This refers to the instance inside the SkillData, so it must not be used after skill is
    // gone.
    auto& instance = static_cast<FakeEnemySkill&>(skill.Skill());

    // Without an owner the skill does not fire at all, and the count stays at zero.
    skill.ActiveSkill(nullptr);
    EXPECT_EQ(instance.firings, 0);

    skill.ActiveSkill(&owner);
    EXPECT_EQ(instance.lastOwner, &owner);
    ASSERT_EQ(instance.hits.size(), 2u);
    EXPECT_EQ(instance.hits[0], &a);
    EXPECT_EQ(instance.hits[1], &b);

    instance.targets.clear();
    skill.ActiveSkill(&owner);
    // A firing with no targets still counts, from 1 to 2, while the hits stay at the two from
    // before.
    EXPECT_EQ(instance.firings, 2);
    EXPECT_EQ(instance.hits.size(), 2u);
}

TEST(EnemyCatalogue, PicksFromTheRightListAndNothingFromAnEmptyOne) {
    std::vector<BaseEnemyData> common = {Kind("Grunt", 30.0f, 10.0f), Kind("Wasp", 40.0f, 8.0f)};
    std::vector<BaseEnemyData> bosses = {Kind("Warlord", 12.0f, 200.0f)};
    const EnemiesDataBank bank(std::move(common), std::move(bosses));
    Random random(4);
    EXPECT_EQ(bank.TotalEnemies(), 3);
    bool seen[2] = {false, false};
    // With 200 draws from two kinds, a fair choice that misses one of them is practically
    // impossible.
    for (int i = 0; i < 200; ++i) {
        const BaseEnemyData* kind = bank.RandomEnemy(false, random);
        ASSERT_NE(kind, nullptr);
        seen[kind->Name() == "Grunt" ? 0 : 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
    EXPECT_EQ(bank.RandomEnemy(true, random)->Name(), "Warlord");
    const EnemiesDataBank empty;
    // An empty list gives null and does not throw, so callers have to check the result.
    EXPECT_EQ(empty.RandomCommon(random), nullptr);
    EXPECT_EQ(empty.RandomBoss(random), nullptr);
}

}  // namespace
