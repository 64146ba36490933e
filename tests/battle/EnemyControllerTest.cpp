// One enemy on its own: speed contributions, shields, healing, skills fired at their moments, and a
// pooled enemy set up again with nothing left from its last life.
#include "game/battle/enemy/EnemyController.h"
#include "game/common/time/TimeManager.h"
#include "support/FakeEnemySkill.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Tavrel;
using K590::Enemy::EnemyController;
using K590::Data::Skills::Base::SkillActivationTrigger;
using Big = Common::Numerics::Big;

// Builds enemies of one kind, with 100 hit points at wave 1, on a scene whose frames the tests run
// by hand.
class EnemyTest : public testing::Test {
protected:
    EnemyTest() {
        kind.SetName("Orc");
        kind.SetSpeed(8.0f);
        kind.SetHitPoints(Big(100.0f));
        waves.SetHPConfigs({K590::Data::Enemy::HPConfiguration()});
        // Asked for here so that the time manager is in the scene before the first enemy is made
        // with it.
        K590::Managers::TimeManager::Instance(scene);
    }

    // An enemy set up for wave 1 with `skills` given to it by the wave's table.
    EnemyController& Make(std::vector<const K590::Data::Skills::Enemies::EnemySkill*> skills = {}) {
        // An empty list leaves the wave table as it was, so a plain enemy made after one with
        // skills would still draw from the earlier table.
        if (!skills.empty()) {
            // The table replaces the previous one and holds from wave 1 up to the largest wave
            // number. Enemies made earlier keep the skills they already drew.
            waves.SetNormalEnemySkills({K590::Data::Enemy::SkillConfiguration(1, std::numeric_limits<std::int32_t>::max(), 1.0f, skills)});
        }
        auto& object = scene.CreateObject("Orc0");
        auto& enemy = object.AddComponent<EnemyController>(waves, random, *K590::Managers::TimeManager::Instance(scene));
        // The kind comes first and the wave second. Setup can be called again later for another
        // wave without repeating Initialize.
        enemy.Initialize(&kind);
        enemy.Setup(1, false);
        return enemy;
    }
    // Reaches the enemy's own skill, not the authored one passed to Make. The cast holds only for
    // skills that began as a FakeEnemySkill, and the index is not checked.
    K590Test::FakeEnemySkill& OwnSkill(EnemyController& enemy, std::size_t i = 0) {
        return static_cast<K590Test::FakeEnemySkill&>(enemy.Data()->OwnedSkills()[i].Skill());
    }
    // A straight line along x from zero, so an enemy's x is the distance it has walked. At 300
    // long it does not run out in any of these tests.
    std::shared_ptr<Engine::CatmullRomPath> path = std::make_shared<Engine::CatmullRomPath>(std::vector<Engine::Vector3>{{0, 0, 0}, {300, 0, 0}});
    Engine::Scene scene;
    Engine::Random random{3};
    K590::Data::Enemy::BaseEnemyData kind;
    K590::Data::Enemy::WaveConfiguration waves;
};

TEST_F(EnemyTest, SpeedContributionsAddUpAndANegativeSumStops) {
    auto& enemy = Make();
    enemy.StartMoving(path);
    // The kind's speed of 8 comes out as 1 unit a second here.
    EXPECT_FLOAT_EQ(enemy.Speed(), 1.0f);
    // Each effect adds its share and later takes the same share back, in whatever order they end:
    // 1.0 - 0.6 + 0.5 = 0.9, then + 0.6 = 1.5, then - 0.5 = 1.0.
    enemy.SetSpeedModifier(enemy.SpeedModifier() - 0.6f);  // a slow
    enemy.SetSpeedModifier(enemy.SpeedModifier() + 0.5f);  // a haste
    EXPECT_FLOAT_EQ(enemy.SpeedModifier(), 0.9f);
    enemy.SetSpeedModifier(enemy.SpeedModifier() + 0.6f);  // the slow ends
    EXPECT_FLOAT_EQ(enemy.SpeedModifier(), 1.5f);
    enemy.SetSpeedModifier(enemy.SpeedModifier() - 0.5f);
    EXPECT_FLOAT_EQ(enemy.SpeedModifier(), 1.0f);

    enemy.SetSpeedModifier(-0.2f);
    // A negative sum gives a speed of zero, not a walk backwards, so the position must stay
    // exactly the same for a second.
    EXPECT_EQ(enemy.Speed(), 0.0f);
    const float x = enemy.Object().Position().x;
    for (int i = 0; i < 60; ++i) scene.Frame(1.0f / 60.0f);
    EXPECT_EQ(enemy.Object().Position().x, x);
    // Starting to move again puts the modifier back to 1, and a second of walking then covers one
    // unit.
    enemy.StartMoving(path);
    EXPECT_EQ(enemy.SpeedModifier(), 1.0f);
    for (int i = 0; i < 60; ++i) scene.Frame(1.0f / 60.0f);
    EXPECT_NEAR(enemy.Object().Position().x, 1.0f, 0.05f);
}

TEST_F(EnemyTest, TheGameSpeedAndTheEnemyClockScaleTheWalk) {
    auto& enemy = Make();
    enemy.StartMoving(path);
    scene.Clocks().Game().SetLocalTimeScale(3.0f);
    enemy.LocalClock().SetLocalTimeScale(0.5f);
    // One second at game speed 3 and enemy clock 0.5 is 1.5 seconds of walking, so 1.5 units.
    for (int i = 0; i < 60; ++i) scene.Frame(1.0f / 60.0f);
    EXPECT_NEAR(enemy.Object().Position().x, 1.5f, 0.05f);
}

TEST_F(EnemyTest, AShieldedEnemyKeepsItsHitPointsButItsDamageSkillsStillFire) {
    K590Test::FakeEnemySkill onDamage("thorns", "Thorns", SkillActivationTrigger::OnDamage);
    auto& enemy = Make({&onDamage});
    int damaged = 0;
    auto subscription = enemy.OnDamaged.Subscribe([&](EnemyController&, const Big&) { ++damaged; });
    enemy.SetIsShielded(true);
    // Ten hits of 30 make 300, three times what the enemy has. Each fires the skill, yet none
    // lowers the hit points or raises OnDamaged.
    for (int i = 0; i < 10; ++i) enemy.ReceiveDamage(Big(30.0f));
    EXPECT_EQ(enemy.CurrentHP(), Big(100.0f));
    EXPECT_EQ(damaged, 0);
    EXPECT_EQ(OwnSkill(enemy).firings, 10);
    EXPECT_EQ(onDamage.firings, 0) << "the authored skill is shared and untouched";
}

TEST_F(EnemyTest, HealingStopsAtTheMaximumAndNeverRaisesTheDead) {
    auto& enemy = Make();
    int healed = 0;
    auto subscription = enemy.OnHealed.Subscribe([&](EnemyController&, const Big&) { ++healed; });
    // A heal at full hit points changes nothing and so raises no event.
    enemy.ReceiveHeal(Big(10.0f));
    EXPECT_EQ(healed, 0);
    enemy.ReceiveDamage(0.25f);
    // Heals twice the amount just lost. The surplus is cut off at the maximum, but the heal still
    // counts as one.
    enemy.ReceiveHeal(0.5f);
    EXPECT_EQ(enemy.CurrentHP(), Big(100.0f));
    EXPECT_EQ(healed, 1);
    enemy.ReceiveDamage(Big(100.0f));
    enemy.ReceiveHeal(Big(50.0f));
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(healed, 1);
}

TEST_F(EnemyTest, SkillsFireAtTheirMoments) {
    K590Test::FakeEnemySkill onSetUp("rally", "Rally", SkillActivationTrigger::OnInitialization);
    K590Test::FakeEnemySkill onMove("aura", "Aura", SkillActivationTrigger::OnMove);
    K590Test::FakeEnemySkill onSeconds("regen", "Regen", SkillActivationTrigger::OnSeconds);
    // One table draws one skill for a regular enemy: give each its own enemy.
    auto& a = Make({&onSetUp});
    // Has already fired inside Make, before the enemy takes a step.
    EXPECT_EQ(OwnSkill(a).firings, 1);
    auto& b = Make({&onMove});
    auto& c = Make({&onSeconds});
    int perSecond = 0;
    auto subscription = c.OnReceiveSkillEffectPerSecond.Subscribe([&](EnemyController&) { ++perSecond; });
    b.StartMoving(path);
    c.StartMoving(path);
    // 150 frames are 2.5 s: the move skill fires on each frame, the per-second skill after the
    // first and second full seconds.
    for (int i = 0; i < 150; ++i) scene.Frame(1.0f / 60.0f);
    EXPECT_EQ(OwnSkill(b).firings, 150);
    EXPECT_EQ(OwnSkill(c).firings, 2);
    EXPECT_EQ(perSecond, 2);
    // The per-second skills end with the walk's end, not with a pause.
    c.PauseMoving(true);
    // Two more seconds pass while paused and bring two more firings, 4 in all; after
    // CompleteMoving the same two seconds bring none.
    for (int i = 0; i < 120; ++i) scene.Frame(1.0f / 60.0f);
    EXPECT_EQ(OwnSkill(c).firings, 4);
    c.CompleteMoving();
    for (int i = 0; i < 120; ++i) scene.Frame(1.0f / 60.0f);
    EXPECT_EQ(OwnSkill(c).firings, 4);
}

TEST_F(EnemyTest, SetUpAgainLeavesNothingOfTheLastLife) {
    auto& enemy = Make();
    enemy.StartMoving(path);
    enemy.SetIsShielded(true);
    enemy.SetSpeedModifier(0.3f);
    int fired = 0;
    // Due five seconds from now, long after the death below. It must die with this life and not
    // fire in the next one.
    enemy.Plan(5.0f, [&] { ++fired; });
    enemy.Data()->AffectedSkills().push_back("frost");
    // The shield has to go first, since a shielded enemy would lose no hit points and could not be
    // killed here.
    enemy.SetIsShielded(false);
    enemy.ReceiveDamage(Big(100.0f));
    // Half a second is enough for the dead enemy to shrink to nothing and leave the field.
    for (int i = 0; i < 30; ++i) scene.Frame(1.0f / 60.0f);
    EXPECT_FALSE(enemy.Object().ActiveSelf());
    EXPECT_EQ(enemy.Object().Scale().x, 0.0f);

    enemy.Object().SetActive(true);
    enemy.Setup(2, true);
    EXPECT_TRUE(enemy.IsBoss());
    EXPECT_FALSE(enemy.IsDead());
    EXPECT_FALSE(enemy.IsShielded());
    EXPECT_EQ(enemy.SpeedModifier(), 1.0f);
    EXPECT_EQ(enemy.Object().Scale().x, 1.0f);
    EXPECT_FALSE(enemy.IsUnderSkillEffect("frost"));
    // 400 frames are about 6.7 s, well past the five seconds of the old plan.
    for (int i = 0; i < 400; ++i) scene.Frame(1.0f / 60.0f);
    EXPECT_EQ(fired, 0);
    EXPECT_THROW(enemy.Initialize(nullptr), std::invalid_argument);
}

// Whoever hears of a death may hand the enemy straight out again (the map pools it, and a boss's
// death starts the next wave from the pools); the death must not then take it off the field.
TEST_F(EnemyTest, AnEnemyHandedOutAgainWhenItsDeathIsHeardStaysInPlay) {
    auto& enemy = Make();
    enemy.StartMoving(path);
    // Starts as true so that the check below also fails if the handler never runs.
    bool activeWhenHeard = true;
    auto reuse = enemy.OnDied.Subscribe([&](EnemyController& dead) {
        // The enemy is switched off before its death is announced. What a handler switches on
        // again therefore stays on, as nothing switches it off afterwards.
        activeWhenHeard = dead.Object().ActiveSelf();
        dead.Object().SetActive(true);
        dead.Setup(2, false);
        dead.StartMoving(path);
    });
    enemy.ReceiveDamage(Big(100.0f));
    // Gives anything left over from the death, such as the shrinking, half a second to show itself
    // on the reused enemy.
    for (int i = 0; i < 30; ++i) scene.Frame(1.0f / 60.0f);
    EXPECT_FALSE(activeWhenHeard);
    EXPECT_TRUE(enemy.Object().ActiveSelf());
    EXPECT_FALSE(enemy.IsDead());
    EXPECT_TRUE(enemy.IsMoving());
}

TEST_F(EnemyTest, EnemiesAreToldApartByName) {
    auto& a = Make();
    auto& b = Make();
    // Two separate enemies count as equal while their objects share a name, so enemies in play
    // together need different names to be told apart.
    EXPECT_TRUE(a == b);
    b.Object().SetName("Orc1");
    EXPECT_FALSE(a == b);
}

}  // namespace
