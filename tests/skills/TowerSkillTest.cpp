// The triggered tower skills on towers and enemies placed by hand: the slows and stops that mark an
// enemy, end on its own timeline and give back their own share, the strikes that replace a hit and
// wait out their cooldown, the extra shots, the area damage, the damage over time, and the guards
// that leave dead enemies alone.
#include "game/battle/tower/TowerKinds.h"
#include "game/data/tower/BasicTowerContext.h"
#include "game/data/tower/DamageData.h"
#include "game/data/tower/TowersDataBank.h"
#include "game/common/time/TimeManager.h"
#include "game/data/skills/SkillMarks.h"
#include "game/skills/towers/Burning.h"
#include "game/skills/towers/CrippleStrike.h"
#include "game/skills/towers/DarkMagic.h"
#include "game/skills/towers/DarkMatter.h"
#include "game/skills/towers/FrostStrike.h"
#include "game/skills/towers/Headshot.h"
#include "game/skills/towers/HeavyHit.h"
#include "game/skills/towers/MiniStun.h"
#include "game/skills/towers/MultiAttack.h"
#include "game/skills/towers/Poison.h"
#include "game/skills/towers/PoisonMaster.h"
#include "game/skills/towers/QuickAttack.h"
#include "game/skills/towers/Rocket.h"
#include "game/skills/towers/ShockWave.h"
#include "game/skills/towers/Slow.h"
#include "game/skills/towers/Sniper.h"
#include "game/skills/towers/Stunning.h"
#include "game/skills/towers/SuddenDeath.h"
#include "game/skills/towers/SureHit.h"
#include "support/TestEnemies.h"
#include "support/TestTowers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

using namespace Tavrel;
using namespace K590::Data::Tower;
using namespace K590::Data::Skills::Towers;
using K590::Data::Skills::Base::SkillActivationTrigger;
using K590::Enemy::EnemyController;
using K590::Tower::TowerController;
using K590::Tower::TowerTemplate;
using Big = Common::Numerics::Big;
using Engine::Vector3;

// Returns the concrete kind so that a test can still set that kind's own numbers. Set them before
// calling Tower, which makes the tower's instance from the record. The id is also the key under
// which an affected enemy is marked.
template <class Skill>
std::unique_ptr<Skill> AuthoredTowerSkill(const std::string& id, SkillActivationTrigger trigger, float cooldown) {
    auto skill = std::make_unique<Skill>();
    skill->SetId(id);
    skill->SetName(id);
    skill->SetTrigger(trigger);
    skill->SetCooldown(cooldown);
    // No growth unless a test asks for it: the numbers stay those set here.
    skill->SetLevelIncrease(0.0f);
    return skill;
}

// Holds a scene with towers and enemies placed by hand, and moves time on only when a test calls
// Run or Kill. The member order matters: the scene comes before the enemies built on it, and the
// bank and damage tables come before the context that takes their addresses.
class TowerSkillTest : public testing::Test {
protected:
    // Idle and Quick differ in their last number alone. Quick's 2 gives one attack in each
    // two-second run of the extra shot tests, while Idle's 50 keeps an engaged tower from adding
    // hits of its own within a few seconds. Mortar is the kind that splashes.
    TowerSkillTest()
        : bank({K590Test::TestTowerKind("Idle", TowerTypes::Normal, 50.0f), K590Test::TestTowerKind("Quick", TowerTypes::Normal, 2.0f),
                K590Test::TestTowerKind("Mortar", TowerTypes::Splash, 50.0f)},
               {BaseTowerTraitData("Sharp", 0.1f, TowerTraitBonusType::BonusDamage)},
               {BaseTowerTraitData("Core", 0.5f, TowerTraitBonusType::BaseDamage)}),
          damage(1.05f, std::vector<float>(16, 1.0f)),
          context(TowerTables{&bank, &damage, nullptr, nullptr, nullptr, nullptr}) {
        K590::Managers::TimeManager::Instance(scene);
    }

    // A tower of `kind` holding its own instance of `authored`.
    TowerController& Tower(const std::string& kind, const TowerSkill& authored, Vector3 position = {},
                           TowerFireMode mode = TowerFireMode::Single, int muzzles = 1) {
        // The controller and the tests work with the address of this data, so each tower's data is
        // held by its own pointer and stays in place when the vector grows.
        towers.push_back(std::make_unique<TowerData>(bank[kind]->CreateTower(context)));
        // The skill goes in before the controller is initialised with the data. Each call makes a
        // new instance, so two towers built from one record share its id but not its cooldown or
        // growth.
        towers.back()->SetSkill(K590::Data::Skills::Base::CreateInstance(authored));
        TowerModel model{kind, TowerControllerKind::Direct, mode, muzzles};
        // The count is taken after the push, so the names differ from tower to tower: Idle1, then
        // Idle2.
        auto& object = scene.CreateObject(kind + std::to_string(towers.size()));
        object.SetPosition(position);
        auto& tower = K590::Tower::AddTowerController(object, TowerTemplate::FromModel(model), {*K590::Managers::TimeManager::Instance(scene), finder, random, cosmetic});
        tower.Initialize(towers.back().get());
        return tower;
    }
    // The result of the cast is dereferenced unchecked. That holds for towers made by Tower, whose
    // instance comes from a TowerSkill.
    static TowerSkill& SkillOf(const TowerController& tower) { return *dynamic_cast<TowerSkill*>(tower.TowerData()->SkillInstance()); }
    EnemyController& Enemy(Vector3 position = {3, 0, 0}, bool boss = false) {
        auto& enemy = enemies.Make(position, boss);
        // Area skills and splashes look for their targets through the finder, so an enemy has to
        // be listed here to be found by them.
        finder.all.push_back(&enemy);
        return enemy;
    }
    void Run(double seconds) {
        // Time moves in whole frames of a sixtieth of a second. Adding 0.5 rounds to the nearest
        // frame, so 2.05 s gives 123 frames even if the product falls just below 123.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) scene.Frame(1.0f / 60.0f);
    }
    // Kills the enemy and lets its death play out, so that OnDied is raised.
    void Kill(EnemyController& enemy) {
        enemy.ReceiveDamage(enemy.MaximumHP());
        Run(0.3);
    }
    // Every test enemy starts with 1000 hit points; a new test tower hits for its kind's 10 (level 1,
    // rank 0, a tier factor of 1, no bonus).
    static constexpr float kEnemyHP = 1000.0f;
    static constexpr float kHit = 10.0f;
    // Measured from the maximum, so the loss adds up over a test and the expected values are
    // running totals.
    static float Lost(const EnemyController& enemy) { return (enemy.MaximumHP() - enemy.CurrentHP()).ToFloat(); }
    static bool Marked(const EnemyController& enemy, const std::string& id) { return enemy.IsUnderSkillEffect(id); }

    Engine::Scene scene;
    K590Test::TestEnemies enemies{scene, kEnemyHP};
    K590Test::BoxEnemyFinder finder;
    TowersDataBank bank;
    DamageData damage;
    BasicTowerContext context;
    std::vector<std::unique_ptr<TowerData>> towers;
    Engine::Random random{1};
    Engine::Random cosmetic{2};
};

// --- The timed enemy effects that slow ----------------------------------------------------------

struct SlowCase {
    const char* name;
    // Called anew in each test, so no test sees a record that another one has used.
    std::function<std::unique_ptr<TowerSkill>()> make;
    float share;     // taken from the speed modifier
    float duration;  // seconds of the enemy's time
    float strike;    // share of the tower's damage dealt first
    // What TriggerSkill returns: true when the skill takes the place of the tower's normal hit,
    // false when that hit is still to be dealt.
    bool replaces;
};

// Found by googletest through the type's namespace, so that a failing case is printed by name
// instead of as raw bytes.
void PrintTo(const SlowCase& c, std::ostream* os) { *os << c.name; }

class SlowingKind : public TowerSkillTest, public testing::WithParamInterface<SlowCase> {};

// The two towers hold separate instances of one record. What keeps the second from slowing again
// is the mark on the enemy, kept under the shared id.
TEST_P(SlowingKind, SlowsOnceFromAnyTowerAndGivesBackItsShareOnTheEnemysTimeline) {
    const auto& c = GetParam();
    const auto authored = c.make();
    auto& first = Tower("Idle", *authored);
    auto& second = Tower("Idle", *authored);
    auto& enemy = Enemy();

    EXPECT_EQ(SkillOf(first).TriggerSkill(first, &enemy), c.replaces);
    EXPECT_NEAR(enemy.SpeedModifier(), 1.0f - c.share, 1e-5f);
    // Zero for the kinds that only slow. CrippleStrike deals 1.5 * 10 = 15 at once, before any
    // time passes.
    EXPECT_NEAR(Lost(enemy), c.strike * kHit, 1e-3f);
    EXPECT_TRUE(Marked(enemy, authored->Id()));
    // Another tower with the same skill is refused while the mark stands.
    EXPECT_FALSE(SkillOf(second).TriggerSkill(second, &enemy));
    EXPECT_NEAR(enemy.SpeedModifier(), 1.0f - c.share, 1e-5f);

    // The two runs stop 0.1 s before and 0.1 s after the end. For a duration of 0.5 s the slow
    // must still stand at 0.4 s and be gone at 0.6 s.
    Run(c.duration - 0.1);
    EXPECT_NEAR(enemy.SpeedModifier(), 1.0f - c.share, 1e-5f);
    Run(0.2);
    EXPECT_NEAR(enemy.SpeedModifier(), 1.0f, 1e-5f);
    EXPECT_FALSE(Marked(enemy, authored->Id()));
}

TEST_P(SlowingKind, AnEnemyThatDiesOrEndsItsPathIsRestoredAndKeepsOnlyOtherPlans) {
    const auto& c = GetParam();
    const auto authored = c.make();
    auto& tower = Tower("Idle", *authored);
    auto& dying = Enemy();
    auto& escaping = Enemy({4, 0, 0});
    int foreignRan = 0;
    // Plans that belong to someone else, due long after the test ends. They show whether the
    // skill's clean-up removes its own plan or empties the whole timeline.
    dying.Plan(100.0f, [&] { ++foreignRan; });
    escaping.Plan(100.0f, [&] { ++foreignRan; });

    SkillOf(tower).TriggerSkill(tower, &dying);
    SkillOf(tower).TriggerSkill(tower, &escaping);
    // The foreign plan and the planned end of the slow.
    EXPECT_EQ(dying.GetTimeline().PlannedCount(), 2u);
    Kill(dying);
    // Raised by hand, since the test enemy is not walked along a path to its end.
    escaping.OnCompletedPath.Raise(escaping);

    for (auto* enemy : {&dying, &escaping}) {
        EXPECT_NEAR(enemy->SpeedModifier(), 1.0f, 1e-5f);
        EXPECT_FALSE(Marked(*enemy, authored->Id()));
        // The skill's own end is gone; the other plan is still there.
        EXPECT_EQ(enemy->GetTimeline().PlannedCount(), 1u);
    }
    // Clearing the skill's plan must not run the others early either.
    EXPECT_EQ(foreignRan, 0);
}

TEST_P(SlowingKind, ADeadEnemyIsNotAffected) {
    const auto& c = GetParam();
    const auto authored = c.make();
    auto& tower = Tower("Idle", *authored);
    auto& enemy = Enemy();
    // No frame runs after this, so the death has not played out and OnDied has not been raised.
    // The guard has to go by the enemy being dead already.
    enemy.ReceiveDamage(enemy.MaximumHP());
    EXPECT_FALSE(SkillOf(tower).TriggerSkill(tower, &enemy));
    EXPECT_FALSE(SkillOf(tower).TriggerSkill(tower, nullptr));
    EXPECT_EQ(enemy.SpeedModifier(), 1.0f);
    EXPECT_FALSE(Marked(enemy, authored->Id()));
    // The record's cooldown is 2, so a refused trigger that started it would show here.
    EXPECT_EQ(SkillOf(tower).RemainingCooldown(), 0.0f);
}

// An authored skill of the kind, triggered on damage with `cooldown`, its numbers set by `set`.
template <class Skill>
std::function<std::unique_ptr<TowerSkill>()> Maker(std::function<void(Skill&)> set, float cooldown = 2.0f) {
    // Captures by value, because the returned function runs inside the tests, long after the call
    // to Maker has ended.
    return [set, cooldown] {
        // A temporary of the kind is made just to ask for its name, which is copied into a string
        // before the temporary goes. That name becomes the id and so the mark.
        auto skill = AuthoredTowerSkill<Skill>(std::string(Skill().KindName()), SkillActivationTrigger::OnDamage, cooldown);
        set(*skill);
        return std::unique_ptr<TowerSkill>(std::move(skill));
    };
}

// The share, duration and strike after each maker are the expected results and must be changed
// together with the numbers set inside it. The last function names the tests after their case.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SlowingKind,
    testing::Values(SlowCase{"Burning", Maker<Burning>([](Burning& s) { s.SetPercentage(0.2f), s.SetDuration(3.0f); }), 0.2f, 3.0f,
                             0.0f, false},
                    SlowCase{"DarkMatter", Maker<DarkMatter>([](DarkMatter& s) { s.SetPercentage(0.4f), s.SetDuration(1.0f); }),
                             0.4f, 1.0f, 0.0f, false},
                    SlowCase{"FrostStrike",
                             Maker<FrostStrike>([](FrostStrike& s) { s.SetSlowPercentage(0.05f), s.SetDuration(2.0f); }), 0.05f,
                             2.0f, 0.0f, false},
                    SlowCase{"Poison", Maker<Poison>([](Poison& s) { s.SetPercentage(0.3f), s.SetDuration(1.5f); }), 0.3f, 1.5f,
                             0.0f, false},
                    SlowCase{"Stunning", Maker<Stunning>([](Stunning& s) { s.SetPercentage(0.5f), s.SetDuration(0.5f); }), 0.5f,
                             0.5f, 0.0f, false},
                    SlowCase{"CrippleStrike", Maker<CrippleStrike>([](CrippleStrike& s) {
                                 // Here the percentage is the strike and the slow is a number of
                                 // its own: the enemy loses 15 and keeps 0.75 of its speed.
                                 s.SetPercentage(1.5f), s.SetSlow(0.25f), s.SetDuration(1.0f);
                             }),
                             0.25f, 1.0f, 1.5f, true}),
    [](const testing::TestParamInfo<SlowCase>& info) { return std::string(info.param.name); });

// No percentage is set, so the expected 0.8 rests on Burning's own default share of 0.2. The
// cooldown is zero and each tower has its own instance, which leaves the mark as the reason for
// the single slow.
TEST_F(TowerSkillTest, TwoBurningTowersDoNotSlowTwice) {
    auto burning = AuthoredTowerSkill<Burning>("burn", SkillActivationTrigger::OnDamage, 0.0f);
    auto& first = Tower("Idle", *burning);
    auto& second = Tower("Idle", *burning);
    auto& enemy = Enemy();
    first.DamageTarget(&enemy);
    second.DamageTarget(&enemy);
    // Both hits are dealt; the slow is there once.
    EXPECT_NEAR(Lost(enemy), 2.0f * kHit, 1e-3f);
    EXPECT_NEAR(enemy.SpeedModifier(), 0.8f, 1e-5f);
}

TEST_F(TowerSkillTest, FrostAndStunTogetherLeaveFortyFivePercentAndEachGivesBackItsOwnShare) {
    auto frost = AuthoredTowerSkill<FrostStrike>("frost", SkillActivationTrigger::OnDamage, 0.0f);
    frost->SetSlowPercentage(0.05f);
    frost->SetDuration(2.0f);
    auto stun = AuthoredTowerSkill<Stunning>("stun", SkillActivationTrigger::OnDamage, 0.0f);
    stun->SetPercentage(0.5f);
    stun->SetDuration(0.5f);
    auto& frosty = Tower("Idle", *frost);
    auto& stunner = Tower("Idle", *stun);
    auto& enemy = Enemy();
    const float full = enemy.Speed();
    frosty.DamageTarget(&enemy);
    stunner.DamageTarget(&enemy);
    // Shares are subtracted from the modifier, not multiplied: 1 - 0.05 - 0.5 = 0.45, where a
    // product would give 0.475. This is what lets each skill add back its own share whatever the
    // order in which they end.
    EXPECT_NEAR(enemy.SpeedModifier(), 0.45f, 1e-5f);
    EXPECT_NEAR(enemy.Speed(), 0.45f * full, 1e-5f);
    // Past the stun's 0.5 s but well within the frost's 2 s, so only the 0.5 comes back. The next
    // run reaches 2.1 s and ends the frost.
    Run(0.6);
    EXPECT_NEAR(enemy.SpeedModifier(), 0.95f, 1e-5f);
    Run(1.5);
    EXPECT_NEAR(enemy.SpeedModifier(), 1.0f, 1e-5f);
}

TEST_F(TowerSkillTest, AnEnemySetUpForANewWaveCanBeAffectedAgain) {
    auto frost = AuthoredTowerSkill<FrostStrike>("frost", SkillActivationTrigger::OnDamage, 0.0f);
    frost->SetSlowPercentage(0.3f);
    frost->SetDuration(5.0f);
    auto& tower = Tower("Idle", *frost);
    auto& enemy = Enemy();
    tower.DamageTarget(&enemy);
    // Back from the pool: its marks, plans and speed start afresh.
    enemy.Setup(2, false);
    EXPECT_EQ(enemy.SpeedModifier(), 1.0f);
    tower.DamageTarget(&enemy);
    // One share of 0.3 from a fresh start. Had the first slow survived the setup, the second hit
    // would have been refused or would have left 0.4.
    EXPECT_NEAR(enemy.SpeedModifier(), 0.7f, 1e-5f);
    // A plan left over from the first slow would fall due in this run as well and could give the
    // share back twice, ending above 1.
    Run(5.1);
    EXPECT_NEAR(enemy.SpeedModifier(), 1.0f, 1e-5f);
}

// --- Stops ----------------------------------------------------------------------------------------

TEST_F(TowerSkillTest, HeadshotStrikesAndStopsTheEnemyUntilItsTimeIsUp) {
    // The strike takes the place of the hit, so the loss is 2 * 10 = 20 and not 30. DamageTarget
    // still returns true, as damage was dealt.
    auto headshot = AuthoredTowerSkill<Headshot>("headshot", SkillActivationTrigger::OnDamage, 5.0f);
    headshot->SetPercentage(2.0f);
    headshot->SetDuration(0.75f);
    auto& tower = Tower("Idle", *headshot);
    auto& enemy = Enemy();
    EXPECT_TRUE(tower.DamageTarget(&enemy));
    EXPECT_NEAR(Lost(enemy), 2.0f * kHit, 1e-3f);
    EXPECT_TRUE(enemy.Data() && Marked(enemy, "headshot"));
    // No frame has run since the strike, so the cooldown is still whole and can be compared
    // exactly.
    EXPECT_EQ(SkillOf(tower).RemainingCooldown(), 5.0f);
    Run(0.8);
    EXPECT_FALSE(Marked(enemy, "headshot"));
    EXPECT_EQ(enemy.GetTimeline().PlannedCount(), 0u);
}

TEST_F(TowerSkillTest, AnEnemyThatDiesWhileStunnedByHeadshotHasNothingOfTheSkillPlanned) {
    auto headshot = AuthoredTowerSkill<Headshot>("headshot", SkillActivationTrigger::OnDamage, 5.0f);
    // A strike of 0.5 * 10 = 5 leaves the enemy alive, so the stop is really applied before the
    // kill.
    headshot->SetPercentage(0.5f);
    headshot->SetDuration(3.0f);
    auto& tower = Tower("Idle", *headshot);
    auto& enemy = Enemy();
    int ownEnemyPlan = 0;
    enemy.Plan(50.0f, [&] { ++ownEnemyPlan; });
    tower.DamageTarget(&enemy);
    ASSERT_EQ(enemy.GetTimeline().PlannedCount(), 2u);
    // Takes 0.3 s of the stop's 3 s, so what clears the mark and the plan is the death and not the
    // end of the duration.
    Kill(enemy);
    EXPECT_FALSE(Marked(enemy, "headshot"));
    EXPECT_EQ(enemy.GetTimeline().PlannedCount(), 1u);
    // The instance keeps its own record of the enemies it affects, and that entry has to go along
    // with the mark and the plan.
    EXPECT_EQ(dynamic_cast<EnemyEffectSkill&>(SkillOf(tower)).AffectedCount(), 0u);
}

TEST_F(TowerSkillTest, AStrikeThatKillsLeavesNoEffectBehind) {
    auto cripple = AuthoredTowerSkill<CrippleStrike>("cripple", SkillActivationTrigger::OnDamage, 1.0f);
    // 1000 * 10 = 10000 against 1000 hit points. The strike lands before the slow, so the skill
    // has to look again whether the enemy is alive before it marks it.
    cripple->SetPercentage(1000.0f);
    auto& tower = Tower("Idle", *cripple);
    auto& enemy = Enemy();
    EXPECT_TRUE(tower.DamageTarget(&enemy));
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_FALSE(Marked(enemy, "cripple"));
    EXPECT_EQ(enemy.SpeedModifier(), 1.0f);
    // No frame has run, so nothing was cleaned up by the death playing out: the effect was never
    // put on.
    EXPECT_EQ(enemy.GetTimeline().PlannedCount(), 0u);
}

TEST_F(TowerSkillTest, MiniStunLeavesTheHitAndEndsAfterItsDuration) {
    auto stun = AuthoredTowerSkill<MiniStun>("mini", SkillActivationTrigger::OnDamage, 2.0f);
    stun->SetDuration(0.3f);
    auto& tower = Tower("Idle", *stun);
    auto& enemy = Enemy();
    EXPECT_TRUE(tower.DamageTarget(&enemy));
    // Exactly one normal hit: unlike Headshot, this kind neither strikes nor replaces the shot.
    EXPECT_NEAR(Lost(enemy), kHit, 1e-3f);
    EXPECT_TRUE(Marked(enemy, "mini"));
    Run(0.4);
    EXPECT_FALSE(Marked(enemy, "mini"));
}

// --- Damage over time and the slow without end ------------------------------------------------------

TEST_F(TowerSkillTest, PoisonMasterHurtsOnEachOfTheEnemysTicksUntilItsTimeIsUp) {
    auto poison = AuthoredTowerSkill<PoisonMaster>("venom", SkillActivationTrigger::OnDamage, 0.0f);
    poison->SetPercentage(0.25f);
    poison->SetDuration(2.5f);
    auto& tower = Tower("Idle", *poison);
    auto& enemy = Enemy();
    EXPECT_TRUE(tower.DamageTarget(&enemy));
    const float hit = kHit;
    EXPECT_NEAR(Lost(enemy), hit, 1e-3f);
    // The ticks are raised by hand with no frames in between, so none of the 2.5 s is used up.
    // Each one takes 0.25 * 10 = 2.5, which brings the loss from 10 to 15.
    enemy.OnReceiveSkillEffectPerSecond.Raise(enemy);
    enemy.OnReceiveSkillEffectPerSecond.Raise(enemy);
    EXPECT_NEAR(Lost(enemy), hit * 1.5f, 1e-3f);
    // One poison at a time: a second hit deals its damage and poisons no further.
    tower.DamageTarget(&enemy);
    enemy.OnReceiveSkillEffectPerSecond.Raise(enemy);
    // 15 + 10 for the second hit + 2.5 for one tick = 27.5. Two poisons at once would have made it
    // 30.
    EXPECT_NEAR(Lost(enemy), hit * 2.75f, 1e-3f);
    // Reaches past the 2.5 s counted from the first hit. Neither the run nor the tick after it may
    // add to the loss.
    Run(2.6);
    enemy.OnReceiveSkillEffectPerSecond.Raise(enemy);
    EXPECT_NEAR(Lost(enemy), hit * 2.75f, 1e-3f);
    EXPECT_FALSE(Marked(enemy, "venom"));
}

TEST_F(TowerSkillTest, APoisonWhoseTowerIsGoneHurtsNoMore) {
    auto poison = AuthoredTowerSkill<PoisonMaster>("venom", SkillActivationTrigger::OnDamage, 0.0f);
    poison->SetPercentage(0.25f);
    // Far longer than the 0.1 s run below, so the poison stops because its tower is gone and not
    // because its time is up.
    poison->SetDuration(5.0f);
    auto& tower = Tower("Idle", *poison);
    auto& enemy = Enemy();
    tower.DamageTarget(&enemy);
    const float before = Lost(enemy);
    // The instance lives on with the tower data; only the controller goes.
    scene.Destroy(tower.Object());
    // Gives the scene frames to carry out the destruction. The tower reference must not be used
    // from here on.
    Run(0.1);
    enemy.OnReceiveSkillEffectPerSecond.Raise(enemy);
    EXPECT_EQ(Lost(enemy), before);
}

// This kind is put on and taken off by a pair of calls with the same trigger. The mark refuses a
// second tower, and the removal works only through the instance that did the slowing.
TEST_F(TowerSkillTest, SlowLastsUntilRemovedAndOnlyTheTowerThatSlowedCanRemoveIt) {
    auto slow = AuthoredTowerSkill<Slow>("cyclone", SkillActivationTrigger::OnEnter, 0.0f);
    slow->SetPercentage(0.15f);
    auto& first = Tower("Idle", *slow);
    auto& second = Tower("Idle", *slow);
    auto& enemy = Enemy();
    EXPECT_TRUE(first.TriggerSkillEffect(SkillActivationTrigger::OnEnter, &enemy));
    EXPECT_FALSE(second.TriggerSkillEffect(SkillActivationTrigger::OnEnter, &enemy));
    // No end is planned for this slow, so even 30 s change nothing.
    Run(30.0);
    EXPECT_NEAR(enemy.SpeedModifier(), 0.85f, 1e-5f);
    EXPECT_FALSE(second.RemoveSkillEffect(SkillActivationTrigger::OnEnter, &enemy));
    EXPECT_NEAR(enemy.SpeedModifier(), 0.85f, 1e-5f);
    EXPECT_TRUE(first.RemoveSkillEffect(SkillActivationTrigger::OnEnter, &enemy));
    EXPECT_NEAR(enemy.SpeedModifier(), 1.0f, 1e-5f);
    EXPECT_FALSE(Marked(enemy, "cyclone"));
    // A second removal finds nothing to undo. Giving the share back again would lift the modifier
    // to 1.15.
    EXPECT_FALSE(first.RemoveSkillEffect(SkillActivationTrigger::OnEnter, &enemy));
}

TEST_F(TowerSkillTest, ASlowedEnemyThatDiesIsRestoredByTheSlowItself) {
    auto slow = AuthoredTowerSkill<Slow>("cyclone", SkillActivationTrigger::OnEnter, 0.0f);
    slow->SetPercentage(0.15f);
    auto& tower = Tower("Idle", *slow);
    auto& enemy = Enemy();
    tower.TriggerSkillEffect(SkillActivationTrigger::OnEnter, &enemy);
    Kill(enemy);
    // The death has already restored the speed, so a removal that comes after it has to be refused
    // for the same reason.
    EXPECT_FALSE(tower.RemoveSkillEffect(SkillActivationTrigger::OnEnter, &enemy));
    EXPECT_NEAR(enemy.SpeedModifier(), 1.0f, 1e-5f);
    EXPECT_FALSE(Marked(enemy, "cyclone"));
}

// --- Strikes ----------------------------------------------------------------------------------------

struct StrikeCase {
    const char* name;
    // Run once per test, like the maker of a slowing case, so each test strikes with a fresh
    // cooldown.
    std::function<std::unique_ptr<TowerSkill>()> make;
    // What the strike takes, from the tower's hit and the enemy's maximum hit points.
    std::function<float(float hit, float maximumHP)> strike;
};

void PrintTo(const StrikeCase& c, std::ostream* os) { *os << c.name; }

// Covers the kinds whose skill is a single blow: it returns true in place of the hit, leaves
// nothing on the enemy and is held back by its cooldown alone.
class StrikingKind : public TowerSkillTest, public testing::WithParamInterface<StrikeCase> {};

// The first hit is the strike; later hits are normal until three game-time ticks of the tower
// have passed, and the first hit after that strikes again.
TEST_P(StrikingKind, ReplacesTheFirstHitThenWaitsOutItsCooldownInTowerTicks) {
    const auto& c = GetParam();
    const auto authored = c.make();
    auto& tower = Tower("Idle", *authored);
    auto& enemy = Enemy();
    // The cooldown is counted down by the ticks of an engaged tower. Engaging an Idle tower does
    // not add shots of its own in the roughly 3 s of this test.
    tower.Engage();
    const float hit = kHit;
    const float strike = c.strike(hit, kEnemyHP);

    EXPECT_TRUE(tower.DamageTarget(&enemy));
    EXPECT_NEAR(Lost(enemy), strike, 1e-3f);
    tower.DamageTarget(&enemy);
    EXPECT_NEAR(Lost(enemy), strike + hit, 1e-3f);
    // Two of the three ticks pass, so the next hit is still normal; the further second brings the
    // third. The extra 0.05 s keeps both checks just after a tick instead of on it. HeavyHit runs
    // through losses of 20, 30, 40 and 60.
    Run(2.05);
    tower.DamageTarget(&enemy);
    EXPECT_NEAR(Lost(enemy), strike + 2.0f * hit, 1e-3f);
    Run(1.0);
    tower.DamageTarget(&enemy);
    EXPECT_NEAR(Lost(enemy), 2.0f * strike + 2.0f * hit, 1e-3f);
    // No mark on the enemy: strikes stack from any tower.
    EXPECT_FALSE(Marked(enemy, authored->Id()));
}

TEST_P(StrikingKind, ADeadOrMissingEnemyIsNotStruckAndStartsNoCooldown) {
    const auto& c = GetParam();
    const auto authored = c.make();
    auto& tower = Tower("Idle", *authored);
    auto& enemy = Enemy();
    enemy.ReceiveDamage(enemy.MaximumHP());
    EXPECT_FALSE(SkillOf(tower).TriggerSkill(tower, &enemy));
    EXPECT_FALSE(SkillOf(tower).TriggerSkill(tower, nullptr));
    // With a cooldown of 3 in the record, zero shows that a failed strike is not spent and the
    // next live enemy can be struck at once.
    EXPECT_EQ(SkillOf(tower).RemainingCooldown(), 0.0f);
}

// The striking kinds wait out three ticks.
template <class Skill>
std::function<std::unique_ptr<TowerSkill>()> Striker(std::function<void(Skill&)> set) {
    // The run lengths in the cooldown test of StrikingKind are fitted to this 3 and have to change
    // with it.
    return Maker<Skill>(std::move(set), 3.0f);
}

// Each expected strike repeats the percentage set beside it. ShockWave is the one that ignores the
// tower's hit: 0.1 * 1000 = 100, and two such strikes with two hits still leave the enemy alive.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StrikingKind,
    testing::Values(
        StrikeCase{"HeavyHit", Striker<HeavyHit>([](HeavyHit& s) { s.SetPercentage(2.0f); }), [](float hit, float) { return 2.0f * hit; }},
        StrikeCase{"Sniper", Striker<Sniper>([](Sniper& s) { s.SetPercentage(3.0f); }), [](float hit, float) { return 3.0f * hit; }},
        StrikeCase{"QuickAttack", Striker<QuickAttack>([](QuickAttack& s) { s.SetDamagePercentage(1.2f); }),
                   [](float hit, float) { return 1.2f * hit; }},
        StrikeCase{"ShockWave", Striker<ShockWave>([](ShockWave& s) { s.SetPercentage(0.1f); }),
                   [](float, float maximumHP) { return 0.1f * maximumHP; }},
        // On a tower that does not splash, a rocket is its strike alone.
        StrikeCase{"Rocket", Striker<Rocket>([](Rocket& s) { s.SetPercentage(0.5f); }), [](float hit, float) { return 0.5f * hit; }}),
    [](const testing::TestParamInfo<StrikeCase>& info) { return std::string(info.param.name); });

// The boss share is not set here, so the 50 rests on the kind's own default of 5 %.
TEST_F(TowerSkillTest, SuddenDeathKillsARegularEnemyAndTakesFivePercentOfABoss) {
    auto death = AuthoredTowerSkill<SuddenDeath>("void", SkillActivationTrigger::OnDamage, 0.0f);
    auto& tower = Tower("Idle", *death);
    auto& regular = Enemy();
    auto& boss = Enemy({4, 0, 0}, true);
    tower.DamageTarget(&regular);
    EXPECT_TRUE(regular.IsDead());
    tower.DamageTarget(&boss);
    EXPECT_FALSE(boss.IsDead());
    EXPECT_NEAR(Lost(boss), 50.0f, 1e-2f);  // 5 % of the boss's 1000
}

TEST_F(TowerSkillTest, SuddenDeathWithCooldownThreeOnAGradeFiveTowerHasNoCooldown) {
    auto death = AuthoredTowerSkill<SuddenDeath>("void", SkillActivationTrigger::OnDamage, 3.0f);
    // A negative step shortens the cooldown with each grade. Five grades would take 3 to -2, and
    // the result is held at zero.
    death->SetLevelIncrease(-1.0f);
    death->SetDescription("{0}% of a boss, every {1} s");
    auto& tower = Tower("Idle", *death);
    auto& skill = SkillOf(tower);
    skill.Initialize(5);
    EXPECT_EQ(skill.Cooldown(), 0.0f);
    EXPECT_EQ(skill.Description(), "5% of a boss, every 0 s");
    auto& boss = Enemy({4, 0, 0}, true);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(tower.DamageTarget(&boss));
        // The loss is the same on each hit, so the share is taken from the maximum: from the
        // current hit points the second would be 47.5. A normal hit slipping in between would add
        // just 10.
        EXPECT_NEAR(Lost(boss), 50.0f * static_cast<float>(i), 1e-1f);  // 5 % of 1000 a hit
    }
    // The authored record keeps its own cooldown.
    EXPECT_EQ(death->Cooldown(), 3.0f);
}

TEST_F(TowerSkillTest, ARocketOnASplashingTowerStrikesThenHitsEverythingAroundNormally) {
    // The round without a cooldown is the harder one: nothing but the skill itself keeps the
    // splash that follows the strike from setting off another rocket.
    for (const float cooldown : {4.0f, 0.0f}) {
        SCOPED_TRACE(cooldown);
        auto rocket = AuthoredTowerSkill<Rocket>("barrage", SkillActivationTrigger::OnDamage, cooldown);
        rocket->SetPercentage(1.5f);
        // The finder keeps the enemies of the earlier round, so each round is moved along z, first
        // to 400 and then to 0, out of reach of the other.
        auto& tower = Tower("Mortar", *rocket, {0, 0, 100.0f * cooldown});
        auto& target = Enemy({3, 0, 100.0f * cooldown});
        auto& beside = Enemy({3.5f, 0, 100.0f * cooldown});
        EXPECT_TRUE(tower.DamageTarget(&target));
        const float hit = kHit;
        // The target takes the strike and then the normal splash, 15 + 10 = 25, while its
        // neighbour takes the splash alone.
        EXPECT_NEAR(Lost(target), 1.5f * hit + hit, 1e-3f);
        EXPECT_NEAR(Lost(beside), hit, 1e-3f);
    }
}

// --- Skills without an enemy ------------------------------------------------------------------

TEST_F(TowerSkillTest, DarkMagicHitsEveryEnemyInTheTowersBoxAndLeavesTheShot) {
    auto magic = AuthoredTowerSkill<DarkMagic>("lightning", SkillActivationTrigger::OnSeconds, 4.0f);
    magic->SetPercentage(2.0f);
    auto& tower = Tower("Idle", *magic);
    auto& near = Enemy({2, 0, 0});
    auto& nearer = Enemy({1, 0, 1});
    auto& far = Enemy({300, 0, 0});
    // False although the skill acts, since the tower's own shot is still to come. No enemy is
    // needed, because the targets come from the finder.
    EXPECT_FALSE(SkillOf(tower).TriggerSkill(tower, nullptr));
    EXPECT_NEAR(Lost(near), 2.0f * kHit, 1e-3f);
    EXPECT_NEAR(Lost(nearer), 2.0f * kHit, 1e-3f);
    EXPECT_EQ(Lost(far), 0.0f);
    EXPECT_EQ(SkillOf(tower).RemainingCooldown(), 4.0f);
}

TEST_F(TowerSkillTest, DarkMagicActsOnTheTowersTicksOncePerCooldown) {
    auto magic = AuthoredTowerSkill<DarkMagic>("lightning", SkillActivationTrigger::OnSeconds, 2.0f);
    magic->SetPercentage(1.0f);
    auto& tower = Tower("Idle", *magic);
    auto& enemy = Enemy({2, 0, 0});
    tower.Engage();
    // Tick 1 acts and sets the cooldown to 2, tick 2 brings it to 1, tick 3 to 0 and acts again,
    // tick 4 waits. That makes two hits of 10; a shot by the tower itself would show as a third.
    Run(4.05);
    // Ticks 1 and 3 act; ticks 2 and 4 still wait.
    EXPECT_NEAR(Lost(enemy), 2.0f * kHit, 1e-3f);
}

struct ExtraShotCase {
    const char* name;
    std::function<std::unique_ptr<TowerSkill>()> make;
    // The muzzle indices in firing order, so both the number of shots and the alternation between
    // the two muzzles are checked.
    std::vector<std::size_t> firstAttack;
};

void PrintTo(const ExtraShotCase& c, std::ostream* os) { *os << c.name; }

class ExtraShotKind : public TowerSkillTest, public testing::WithParamInterface<ExtraShotCase> {};

// These kinds have no effect on an enemy: they mark the tower itself while the extra shots of one
// attack are fired, and the mark must be gone afterwards.
TEST_P(ExtraShotKind, OneAttackFiresItsShotsInTheTowersFireModeThenAttacksAreSingleAgain) {
    const auto& c = GetParam();
    const auto authored = c.make();
    auto& tower = Tower("Quick", *authored, {}, TowerFireMode::Sequentially, 2);
    // Adds the growth of grade 1. It turns SureHit's one shot into two and leaves MultiAttack at
    // four, whose step is zero.
    tower.TowerData()->InitializeSkill();
    // The reference is not needed, but without an enemy in the finder the tower would have nothing
    // to fire at.
    Enemy();
    std::vector<std::size_t> muzzles;
    auto fired = tower.OnFire.Subscribe([&](TowerController& t) { muzzles.push_back(t.LastMuzzle()); });
    tower.Engage();
    Run(2.05);
    EXPECT_EQ(muzzles, c.firstAttack);
    EXPECT_FALSE(tower.IsUnderSkillEffect(authored->Id()));
    muzzles.clear();
    // Time for one more attack. The cooldown of 10 outlasts the 4 s of the test, so this attack
    // has no extra shots.
    Run(2.0);
    EXPECT_EQ(muzzles.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExtraShotKind,
    testing::Values(ExtraShotCase{"MultiAttackFour",
                                  [] {
                                      auto skill = AuthoredTowerSkill<MultiAttack>("multi", SkillActivationTrigger::OnAttack, 10.0f);
                                      skill->SetTimes(4);
                                      return std::unique_ptr<TowerSkill>(std::move(skill));
                                  },
                                  {0, 1, 0, 1}},
                    // One shot authored, one more for grade 1.
                    ExtraShotCase{"SureHitAtGradeOne",
                                  [] {
                                      auto skill = AuthoredTowerSkill<SureHit>("sure", SkillActivationTrigger::OnAttack, 10.0f);
                                      // Brings back the growth that AuthoredTowerSkill has set to
                                      // zero.
                                      skill->SetLevelIncrease(1.0f);
                                      return std::unique_ptr<TowerSkill>(std::move(skill));
                                  },
                                  {0, 1}}),
    [](const testing::TestParamInfo<ExtraShotCase>& info) { return std::string(info.param.name); });

// --- Cooldowns and growth ---------------------------------------------------------------------------

TEST_F(TowerSkillTest, DecreaseCooldownShrinksOnlyByAShareBetweenZeroAndOne) {
    struct Case {
        float percentage;
        float cooldown;
    };
    // Both bounds are excluded. A share of 0.2 gives 10 * 0.8 = 8, while the others leave 10
    // alone: 1 would remove the cooldown, 1.5 would make it negative and -0.5 would lengthen it to
    // 15.
    for (const auto c : {Case{0.2f, 8.0f}, Case{1.0f, 10.0f}, Case{0.0f, 10.0f}, Case{-0.5f, 10.0f}, Case{1.5f, 10.0f}}) {
        HeavyHit skill;
        skill.SetCooldown(10.0f);
        skill.DecreaseCooldown(c.percentage);
        EXPECT_FLOAT_EQ(skill.Cooldown(), c.cooldown) << c.percentage;
    }
}

TEST_F(TowerSkillTest, EachTowerGrowsItsOwnInstanceAndInitialisingAgainAddsNothing) {
    auto burning = AuthoredTowerSkill<Burning>("burn", SkillActivationTrigger::OnDamage, 1.0f);
    burning->SetLevelIncrease(0.5f);
    burning->SetDuration(3.0f);
    auto& low = Tower("Idle", *burning);
    auto& high = Tower("Idle", *burning);
    auto& lowSkill = dynamic_cast<Burning&>(SkillOf(low));
    auto& highSkill = dynamic_cast<Burning&>(SkillOf(high));
    lowSkill.Initialize(1);
    highSkill.Initialize(4);
    // Growth is counted from the authored number each time: 3 + 4 * 0.5 = 5, where adding it twice
    // would give 7. LevelUp does build on the current value and takes it to 5.5.
    highSkill.Initialize(4);
    highSkill.LevelUp(1);
    EXPECT_FLOAT_EQ(lowSkill.Duration(), 3.5f);
    EXPECT_FLOAT_EQ(highSkill.Duration(), 5.5f);
    EXPECT_FLOAT_EQ(burning->Duration(), 3.0f);
    // The cooldown runs per tower too.
    low.DamageTarget(&Enemy());
    // Burning's step goes to its duration, so the cooldown started by this hit is still the
    // authored 1. The other tower and the record have not been triggered.
    EXPECT_EQ(lowSkill.RemainingCooldown(), 1.0f);
    EXPECT_EQ(highSkill.RemainingCooldown(), 0.0f);
    EXPECT_EQ(burning->RemainingCooldown(), 0.0f);
}

}  // namespace
