// The enemy skill kinds on enemies in a scene: the ones that act on their owner (once per wave or at
// every firing), the auras that reach the regular enemies around it and the ones that hamper the
// ready towers around it, each undoing exactly what it did.
#include "engine/scene/Scene.h"
#include "game/battle/SessionData.h"
#include "game/battle/tower/TowerKinds.h"
#include "game/managers/PlayerController.h"
#include "game/common/time/TimeManager.h"
#include "game/data/skills/SkillMarks.h"
#include "game/skills/enemies/AuraSpeed.h"
#include "game/skills/enemies/Elite.h"
#include "game/skills/enemies/Heal.h"
#include "game/skills/enemies/HealAura.h"
#include "game/skills/enemies/Invulnerable.h"
#include "game/skills/enemies/Shield.h"
#include "game/skills/enemies/SlowAura.h"
#include "game/skills/enemies/Speed.h"
#include "game/skills/enemies/WeakenAura.h"
#include "support/FakeEnemySkill.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

namespace {

using namespace Tavrel;
using namespace K590::Data::Skills::Enemies;
using K590::Data::Skills::Base::SkillActivationTrigger;
using K590::Enemy::EnemyController;
using K590::Managers::PlayerController;
using K590::Tower::TowerController;
using Engine::Vector3;
using Big = Common::Numerics::Big;

// The battlefield as the map answers: regular enemies (never the boss) and towers by box.
struct Field : K590::Interfaces::IEnemyFinder, K590::Interfaces::ITowerFinder {
    std::vector<EnemyController*> GetEnemies(Vector3 center, Vector3 size) const override {
        std::vector<EnemyController*> found;
        const auto box = Engine::Box::FromCenterSize(center, size);
        for (auto* enemy : enemies) {
            if (!enemy->IsBoss() && !enemy->IsDead() && enemy->IsInRange(box)) found.push_back(enemy);
        }
        return found;
    }
    // Returns idle towers as well as ready ones, which leaves it to the aura to pass over a tower
    // that is not ready.
    std::vector<TowerController*> GetTowers(Vector3 center, Vector3 size) const override {
        std::vector<TowerController*> found;
        const auto box = Engine::Box::FromCenterSize(center, size);
        for (auto* tower : towers) {
            if (tower->IsInRange(box)) found.push_back(tower);
        }
        return found;
    }
    // Plain pointers to components the scene owns. One that is destroyed during a test must be
    // taken out of the list first, or the next search would read a dead object.
    std::vector<EnemyController*> enemies;
    std::vector<TowerController*> towers;
};

// Sets what the kinds share and uses the id as the name too. Percentages and ranges stay at the
// defaults of the kind unless the test sets them.
template <class Kind>
std::unique_ptr<Kind> AuthoredEnemySkill(const std::string& id, SkillActivationTrigger trigger, float duration) {
    auto skill = std::make_unique<Kind>();
    skill->SetId(id);
    skill->SetName(id);
    skill->SetActivationTrigger(trigger);
    skill->SetDuration(duration);
    return skill;
}

class EnemySkillKindsTest : public testing::Test {
protected:
    EnemySkillKindsTest() {
        // Creates the time manager before any enemy is made, because the helpers below dereference
        // the instance they ask for.
        K590::Managers::TimeManager::Instance(scene);
        kind.SetName("Orc");
        kind.SetSpeed(8.0f);
        kind.SetHitPoints(Big(100.0f));
        // One default configuration leaves the hit points at the kind's 100 in wave 1, the figure
        // the tests count from.
        waves.SetHPConfigs({K590::Data::Enemy::HPConfiguration()});
    }

    // A regular enemy at `position`, set up for wave 1 carrying its own instance of `skill`.
    EnemyController& Enemy(const EnemySkill& skill, Vector3 position = {}) {
        // A chance of 1 from wave 1 to the highest wave makes the draw certain. The configuration
        // is given the address of the authored skill, which therefore has to stay alive while
        // enemies are set up from these waves. It also replaces the configuration of an earlier
        // call.
        waves.SetNormalEnemySkills({K590::Data::Enemy::SkillConfiguration(1, std::numeric_limits<std::int32_t>::max(), 1.0f, {&skill})});
        auto& object = scene.CreateObject("Orc" + std::to_string(field.enemies.size()));
        object.SetPosition(position);
        auto& enemy = object.AddComponent<EnemyController>(waves, random, *K590::Managers::TimeManager::Instance(scene));
        enemy.SetFinders(&field, &field);
        enemy.Initialize(&kind);
        // Comes last because it already fires skills triggered on initialization: an Elite has its
        // doubled hit points when this helper returns.
        enemy.Setup(1, false);
        field.enemies.push_back(&enemy);
        return enemy;
    }
    // The tests that wait for a skill fired on seconds set the enemy walking first; those that
    // fire a skill by hand leave it standing.
    void Walk(EnemyController& enemy) { enemy.StartMoving(path); }
    void Run(double seconds) {
        // Rounds to the nearest whole frame, so 2.1 seconds is 126 frames even if the product
        // falls slightly below that.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) scene.Frame(1.0f / 60.0f);
    }

    // The path is a thousandth of a unit long, so enemies can be walking while they stay within
    // reach of one another.
    std::shared_ptr<Engine::CatmullRomPath> path =
        std::make_shared<Engine::CatmullRomPath>(std::vector<Engine::Vector3>{{0, 0, 0}, {0.001f, 0, 0}});
    Engine::Scene scene;
    Engine::Random random{3};
    K590::Data::Enemy::BaseEnemyData kind;
    K590::Data::Enemy::WaveConfiguration waves;
    Field field;
};

TEST_F(EnemySkillKindsTest, SpeedOnDamageSpeedsUpOnTheFirstHitOnlyAndEndsAfterItsDuration) {
    auto authored = AuthoredEnemySkill<Speed>("swift", SkillActivationTrigger::OnDamage, 2.0f);
    authored->SetSpeedPercentage(0.5f);
    auto& enemy = Enemy(*authored);
    // The first hit raises the modifier from 1 to 1 + 0.5 = 1.5, and the second hit must not stack
    // to 2.
    enemy.ReceiveDamage(Big(1.0f));
    EXPECT_FLOAT_EQ(enemy.SpeedModifier(), 1.5f);
    enemy.ReceiveDamage(Big(1.0f));
    EXPECT_FLOAT_EQ(enemy.SpeedModifier(), 1.5f);
    // Just past the duration of 2 seconds.
    Run(2.1);
    EXPECT_FLOAT_EQ(enemy.SpeedModifier(), 1.0f);
    enemy.ReceiveDamage(Big(1.0f));
    EXPECT_FLOAT_EQ(enemy.SpeedModifier(), 1.0f) << "once per wave";
    // A new setup makes the skill available again, even for the same enemy.
    enemy.Setup(2, false);
    enemy.ReceiveDamage(Big(1.0f));
    EXPECT_FLOAT_EQ(enemy.SpeedModifier(), 1.5f) << "a new wave, a new speed-up";
}

TEST_F(EnemySkillKindsTest, TwoAuraSpeedEnemiesTogetherSpeedEachOtherOnceUntilTheirMarksExpire) {
    auto authored = AuthoredEnemySkill<AuraSpeed>("war-cry", SkillActivationTrigger::OnSeconds, 1.5f);
    authored->SetRange(40.0f);
    auto& first = Enemy(*authored, {0, 0, 0});
    auto& second = Enemy(*authored, {2, 0, 0});
    Walk(first);
    Walk(second);
    // Both auras fire at 1 second, and each reaches both enemies. The mark left by the first to
    // arrive stops the other, so the modifier shows one aura's effect. The firing at 2 seconds
    // finds the marks still standing, they expire at 1 + 1.5 = 2.5, and the firing at 3 seconds
    // takes hold again.
    Run(1.05);
    EXPECT_FLOAT_EQ(first.SpeedModifier(), 2.3f);
    EXPECT_FLOAT_EQ(second.SpeedModifier(), 2.3f);
    Run(1.0);  // another firing of both while the marks stand
    EXPECT_FLOAT_EQ(first.SpeedModifier(), 2.3f);
    EXPECT_FLOAT_EQ(second.SpeedModifier(), 2.3f);
    Run(0.55);  // the marks expire
    EXPECT_FLOAT_EQ(first.SpeedModifier(), 1.0f);
    EXPECT_FALSE(first.IsUnderSkillEffect("war-cry"));
    Run(0.5);  // the next firing catches them again
    EXPECT_FLOAT_EQ(first.SpeedModifier(), 2.3f);
    EXPECT_FLOAT_EQ(second.SpeedModifier(), 2.3f);
}

TEST_F(EnemySkillKindsTest, EnemyAurasPassOverTheDeadAndTheFarAway) {
    auto authored = AuthoredEnemySkill<HealAura>("totem", SkillActivationTrigger::OnSeconds, 5.0f);
    authored->SetHealPercentage(0.1f);
    authored->SetRange(40.0f);  // a box of 10 around the owner
    auto& owner = Enemy(*authored, {0, 0, 0});
    auto& near = Enemy(*authored, {3, 0, 0});
    auto& far = Enemy(*authored, {30, 0, 0});
    // Stands nearer to the owner than the living neighbour does, so only its death can keep it
    // from being healed.
    auto& dead = Enemy(*authored, {1, 0, 0});
    // Brings each enemy to 50 of 100, leaving room to heal without reaching the maximum.
    for (auto* enemy : {&owner, &near, &far, &dead}) enemy->ReceiveDamage(Big(50.0f));
    dead.ReceiveDamage(Big(50.0f));
    ASSERT_TRUE(dead.IsDead());
    auto& skill = owner.Data()->OwnedSkills()[0];
    // Fired by hand, so the test needs neither walking nor waiting for a second to pass.
    skill.ActiveSkill(&owner);
    // The heal is a tenth of the maximum hit points: 50 + 10 = 60. A tenth of the current ones
    // would give 55. The owner is among its own targets.
    EXPECT_EQ(near.CurrentHP(), Big(60.0f));
    EXPECT_EQ(owner.CurrentHP(), Big(60.0f));
    EXPECT_EQ(far.CurrentHP(), Big(50.0f));
    EXPECT_EQ(dead.CurrentHP(), Big::Zero);
    skill.ActiveSkill(&owner);
    EXPECT_EQ(near.CurrentHP(), Big(60.0f)) << "marked until the duration ends";
}

TEST_F(EnemySkillKindsTest, InvulnerableShieldsOnceAtHalfHitPointsForItsDuration) {
    auto authored = AuthoredEnemySkill<Invulnerable>("last-stand", SkillActivationTrigger::OnDamage, 1.5f);
    authored->SetHpPercentage(0.5f);
    auto& enemy = Enemy(*authored);
    // Leaves 60 of 100, still above the half at which the shield rises.
    enemy.ReceiveDamage(Big(40.0f));
    EXPECT_FALSE(enemy.IsShielded());
    enemy.ReceiveDamage(Big(10.0f));  // half its hit points
    // Exactly half is enough to raise the shield, and the hit that brings the enemy there still
    // counts: 60 - 10 = 50. The next hit is absorbed.
    EXPECT_TRUE(enemy.IsShielded());
    enemy.ReceiveDamage(Big(10.0f));
    EXPECT_EQ(enemy.CurrentHP(), Big(50.0f));
    Run(1.6);
    EXPECT_FALSE(enemy.IsShielded());
    enemy.ReceiveDamage(Big(10.0f));
    EXPECT_EQ(enemy.CurrentHP(), Big(40.0f));
    // At 40 the enemy is below half again, yet the skill has been spent for this wave.
    EXPECT_FALSE(enemy.IsShielded()) << "once per wave";
}

TEST_F(EnemySkillKindsTest, EliteDoublesTheHitPointsAndGrowsTheModel) {
    auto authored = AuthoredEnemySkill<Elite>("elite", SkillActivationTrigger::OnInitialization, 0.0f);
    authored->SetHpPercentage(2.0f);
    kind.SetMapScale({1.5f, 1.5f, 1.5f});
    auto& enemy = Enemy(*authored);
    EXPECT_EQ(enemy.CurrentHP(), Big(200.0f));
    EXPECT_EQ(enemy.MaximumHP(), Big(200.0f));
    // The growth of 1.3 multiplies the scale of the kind rather than replacing it.
    EXPECT_FLOAT_EQ(enemy.Object().Scale().x, 1.5f * 1.3f);
    // Set up again without a new enemy, to show that the effect does not build on itself: 200 hit
    // points, not 400, and one growth of the model, not two.
    enemy.Setup(1, false);
    EXPECT_EQ(enemy.MaximumHP(), Big(200.0f)) << "a new wave starts from the kind again";
    EXPECT_FLOAT_EQ(enemy.Object().Scale().y, 1.5f * 1.3f);
}

TEST_F(EnemySkillKindsTest, HealOnSecondsHealsOnePercentEachSecondOfGameTime) {
    auto authored = AuthoredEnemySkill<Heal>("regeneration", SkillActivationTrigger::OnSeconds, 0.0f);
    authored->SetHealPercentage(0.01f);
    auto& enemy = Enemy(*authored);
    enemy.ReceiveDamage(Big(50.0f));
    Walk(enemy);
    Run(3.05);
    // Three firings fit into 3.05 seconds, each healing 1 of 100, so 50 becomes 53.
    EXPECT_EQ(enemy.CurrentHP(), Big(53.0f));
    // At double speed the next second of frames holds two seconds of game time, hence two more
    // firings and 55.
    scene.Clocks().Game().SetLocalTimeScale(2.0f);
    Run(1.0);
    EXPECT_EQ(enemy.CurrentHP(), Big(55.0f));
}

TEST_F(EnemySkillKindsTest, ShieldAbsorbsTheFiveHitsAfterTheOneThatRaisesItAndEachEnemyCountsItsOwn) {
    auto authored = AuthoredEnemySkill<Shield>("iron-skin", SkillActivationTrigger::OnDamage, 0.0f);
    authored->SetPreventTime(5);
    auto& enemy = Enemy(*authored);
    // Made from the same authored skill, so a count kept in that shared skill would show up as the
    // two enemies using up one shield.
    auto& other = Enemy(*authored);
    // This hit raises the shield but is not absorbed, so it costs 10. The next five cost nothing
    // and use the shield up, leaving 90, and the hit after them lands again for 80.
    enemy.ReceiveDamage(Big(10.0f));
    EXPECT_TRUE(enemy.IsShielded());
    for (int hit = 0; hit < 5; ++hit) enemy.ReceiveDamage(Big(10.0f));
    EXPECT_EQ(enemy.CurrentHP(), Big(90.0f));
    EXPECT_FALSE(enemy.IsShielded());
    enemy.ReceiveDamage(Big(10.0f));
    EXPECT_EQ(enemy.CurrentHP(), Big(80.0f));
    EXPECT_FALSE(enemy.IsShielded()) << "the shield does not come back this wave";

    other.ReceiveDamage(Big(10.0f));
    EXPECT_TRUE(other.IsShielded()) << "the other enemy's count started from nothing";
    other.ReceiveDamage(Big(10.0f));
    // The new setup resets the shield, although it was already used up in wave 1.
    enemy.Setup(2, false);
    enemy.ReceiveDamage(Big(10.0f));
    EXPECT_TRUE(enemy.IsShielded()) << "a new wave, a new shield";
}

// The owner kinds skip a dead owner and refuse a target that is no enemy.
struct OwnerCase {
    const char* name;
    std::function<std::unique_ptr<EnemySkill>()> make;
};

class OwnerKinds : public EnemySkillKindsTest, public testing::WithParamInterface<OwnerCase> {};

TEST_P(OwnerKinds, SkipADeadOwnerAndRefuseWhatIsNoEnemy) {
    const auto authored = GetParam().make();
    auto& enemy = Enemy(*authored);
    // The instance the enemy carries, not the authored skill it was made from.
    auto& skill = enemy.Data()->OwnedSkills()[0].Skill();
    // Something a skill could be pointed at that is not an enemy. It must be refused both as a
    // target and as an owner.
    K590Test::FakeAffectable thing;
    EXPECT_FALSE(skill.ApplySkillEffect(&thing));
    EXPECT_FALSE(skill.ApplySkillEffect(nullptr));
    EXPECT_TRUE(skill.RetrieveTargets(&thing).empty());
    // Ten times the enemy's hit points, enough to kill it in one hit.
    enemy.ReceiveDamage(Big(1000.0f));
    ASSERT_TRUE(enemy.IsDead());
    EXPECT_TRUE(skill.RetrieveTargets(&enemy).empty());
}

// The trigger None keeps the skills from firing while the enemy is set up and hit, so the calls
// made in the test are the only ones that use them.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OwnerKinds,
    testing::Values(OwnerCase{"Elite", [] { return AuthoredEnemySkill<Elite>("e", SkillActivationTrigger::None, 0.0f); }},
                    OwnerCase{"Heal", [] { return AuthoredEnemySkill<Heal>("h", SkillActivationTrigger::None, 0.0f); }},
                    OwnerCase{"Invulnerable", [] { return AuthoredEnemySkill<Invulnerable>("i", SkillActivationTrigger::None, 1.0f); }},
                    OwnerCase{"Shield", [] { return AuthoredEnemySkill<Shield>("s", SkillActivationTrigger::None, 0.0f); }},
                    OwnerCase{"Speed", [] { return AuthoredEnemySkill<Speed>("v", SkillActivationTrigger::None, 1.0f); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnemySkillDescriptions, FillEachKindsNumbers) {
    struct Case {
        std::unique_ptr<EnemySkill> skill;
        const char* expected;
    };
    auto speed = AuthoredEnemySkill<Speed>("a", SkillActivationTrigger::OnDamage, 3.0f);
    speed->SetSpeedPercentage(0.5f);
    auto auraSpeed = AuthoredEnemySkill<AuraSpeed>("b", SkillActivationTrigger::OnSeconds, 1.0f);
    auraSpeed->SetSpeedPercentage(1.3f);
    auto invulnerable = AuthoredEnemySkill<Invulnerable>("c", SkillActivationTrigger::OnDamage, 1.0f);
    auto slow = AuthoredEnemySkill<SlowAura>("d", SkillActivationTrigger::OnSeconds, 1.0f);
    auto weaken = AuthoredEnemySkill<WeakenAura>("e", SkillActivationTrigger::OnSeconds, 1.0f);
    weaken->SetWeakenPercentage(0.8f);
    auto healAura = AuthoredEnemySkill<HealAura>("f", SkillActivationTrigger::OnSeconds, 1.0f);
    healAura->SetRange(40.0f);
    std::vector<Case> cases;
    // The speed kind shows its percentage as authored and then its duration.
    cases.push_back({std::move(speed), "0.5 3"});
    // The part of 1.3 above 1, then the default range of 200.
    cases.push_back({std::move(auraSpeed), "0.3 200"});
    // This kind fills a single number, its default half as 50 percent, and leaves the second
    // placeholder as it stands.
    cases.push_back({std::move(invulnerable), "50 {1}"});
    // Both tower auras put the range first and the percentage second, the reverse of the two enemy
    // auras here.
    cases.push_back({std::move(slow), "200 50"});
    cases.push_back({std::move(weaken), "200 80"});
    // The heal fraction is shown as it is, not turned into a percentage.
    cases.push_back({std::move(healAura), "0.005 40"});
    for (auto& c : cases) {
        // One template with two placeholders for all kinds makes the order in which each fills its
        // numbers visible.
        c.skill->SetDescription("{0} {1}");
        EXPECT_EQ(c.skill->Description(), c.expected) << c.skill->Id();
    }
}

TEST(EnemyAuraRange, SetsTheBoxAQuarterOfTheRangeOnEachSide) {
    SlowAura aura;
    // The default range is 200, and 200 / 4 = 50. A range of 40 gives 10 in the same way.
    EXPECT_FLOAT_EQ(aura.UsableRange().x, 50.0f);
    aura.SetRange(40.0f);
    EXPECT_FLOAT_EQ(aura.UsableRange().x, 10.0f);
    EXPECT_FLOAT_EQ(aura.UsableRange().z, 10.0f);
}

// The auras that hamper towers, on the player's towers of the shipped kinds.
class TowerAuraTest : public EnemySkillKindsTest {
protected:
    TowerAuraTest() {
        // The player starts without towers, so those in a test are the ones it adds itself.
        settings.initialTowers = {};
        player = &scene.CreateObject(PlayerController::TypeName)
                      .AddComponent<PlayerController>(
                          PlayerController::Setup{context, settings, K590Test::ShippedAssets().tower.Tables()});
        player->Initialize(session);
    }
    // Adds the tower to the player's collection first and builds the controller on that record.
    // The modifiers live in the record, which belongs to the player and remains when the
    // controller is destroyed.
    TowerController& Tower(const std::string& name, Vector3 position, bool engaged) {
        player->Towers().AddTower(name);
        auto* data = player->Towers()[name];
        const auto* model = K590Test::ShippedAssets().tower.towersDataBank[name]->Model(1);
        auto& object = scene.CreateObject(name);
        object.SetPosition(position);
        auto& tower = K590::Tower::AddTowerController(object, K590::Tower::TowerTemplate::FromModel(*model),
                                                      {*K590::Managers::TimeManager::Instance(scene), field, sources.play, sources.cosmetic, &field});
        tower.Initialize(data);
        // Engaging is what makes a tower ready; without it the tower stands in the field but auras
        // pass over it.
        if (engaged) tower.Engage();
        field.towers.push_back(&tower);
        return tower;
    }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    Engine::RandomSources sources{5};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    K590::GameContext context{store, clock, sources, log};
    K590::Player::PlayerSettings settings = K590Test::ShippedAssets().player;
    K590::Data::SessionData session;
    PlayerController* player = nullptr;
};

struct TowerAuraCase {
    const char* name;
    std::function<std::unique_ptr<TowerAuraSkill>()> make;
    float attackSpeedFactor;  // what the aura does to the attack speed modifier
    float damageFactor;       // and to the base damage modifier
};

class TowerAuras : public TowerAuraTest, public testing::WithParamInterface<TowerAuraCase> {};

TEST_P(TowerAuras, ChangeAReadyTowersModifiersOnceAndUndoThemExactly) {
    const auto& c = GetParam();
    const auto authored = c.make();
    auto& ready = Tower("Gattling Gun", {2, 0, 0}, true);
    // As near to the enemy as the ready gun, on the other side, so only its idleness can spare it.
    // The far tower is ready, so only distance can spare that one.
    auto& idle = Tower("Cannon", {-2, 0, 0}, false);
    auto& far = Tower("Frost Spire", {80, 0, 0}, true);
    ASSERT_TRUE(ready.IsReady());
    ASSERT_FALSE(idle.IsReady());
    auto* data = ready.TowerData();
    // A new gun's modifiers, which the aura scales by its factors.
    const float attackSpeed = data->AttackSpeedModifier();
    const float damage = data->BaseDamageModifier();
    // Pins the starting numbers the expectations multiply. If the shipped gun changes, the test
    // stops here rather than at a confusing product.
    ASSERT_EQ(attackSpeed, 2.0f);
    ASSERT_EQ(damage, 1.0f);
    auto& enemy = Enemy(*authored);
    auto& skill = enemy.Data()->OwnedSkills()[0];
    skill.ActiveSkill(&enemy);
    skill.ActiveSkill(&enemy);  // marked: no second change
    // A slow of 0.5 doubles this modifier, from 2 to 4, so a higher value means slower fire. The
    // weakening aura leaves it alone and halves the damage modifier instead, from 1 to 0.5.
    EXPECT_FLOAT_EQ(data->AttackSpeedModifier(), 2.0f * c.attackSpeedFactor);
    EXPECT_FLOAT_EQ(data->BaseDamageModifier(), c.damageFactor);
    EXPECT_TRUE(ready.IsUnderSkillEffect(authored->Id()));
    EXPECT_FALSE(idle.IsUnderSkillEffect(authored->Id()));
    EXPECT_FALSE(far.IsUnderSkillEffect(authored->Id()));
    enemy.ReceiveDamage(Big(1000.0f));  // the undo does not depend on the enemy
    Run(2.1);
    // Compared exactly, not within a float tolerance as above: a small error left by each undo
    // would add up over many auras.
    EXPECT_EQ(data->AttackSpeedModifier(), attackSpeed);
    EXPECT_EQ(data->BaseDamageModifier(), damage);
    EXPECT_FALSE(ready.IsUnderSkillEffect(authored->Id()));
}

// A tower taken off its pedestal while hampered leaves with its own numbers: the change is undone
// as the tower goes, not left behind with the plan that died with its timeline.
TEST_P(TowerAuras, ATowerTakenAwayDuringTheAuraGetsItsModifiersBack) {
    const auto& c = GetParam();
    const auto authored = c.make();
    auto& ready = Tower("Gattling Gun", {2, 0, 0}, true);
    // Taken from the player's record, so it can still be read after the tower's object is gone.
    auto* data = ready.TowerData();
    const float attackSpeed = data->AttackSpeedModifier();
    const float damage = data->BaseDamageModifier();
    auto& enemy = Enemy(*authored);
    enemy.Data()->OwnedSkills()[0].ActiveSkill(&enemy);
    ASSERT_TRUE(ready.IsUnderSkillEffect(authored->Id()));
    // The finder must forget the tower before it is destroyed, since it holds a bare pointer to
    // it.
    field.towers.clear();
    scene.Destroy(ready.Object());
    // Far shorter than the 2 seconds the aura lasts, so the numbers cannot have come back through
    // its normal expiry.
    Run(0.1);
    EXPECT_EQ(data->AttackSpeedModifier(), attackSpeed);
    EXPECT_EQ(data->BaseDamageModifier(), damage);
    // The mark is kept in the record as well. If it stayed, the same aura would take the tower for
    // one already affected and pass over it.
    EXPECT_FALSE(K590::Data::Skills::Base::HasSkillMark(data->AffectedSkills(), authored->Id()));
    // Time passing later changes nothing more.
    Run(2.1);
    EXPECT_EQ(data->AttackSpeedModifier(), attackSpeed);
}

// Each case gives the factors for attack speed and damage. The factor of 1 states that an aura
// leaves the other modifier untouched, which the shared tests check too.
INSTANTIATE_TEST_SUITE_P(Kinds, TowerAuras,
                         testing::Values(TowerAuraCase{"SlowAura",
                                                       [] {
                                                           auto skill = AuthoredEnemySkill<SlowAura>("frost", SkillActivationTrigger::OnSeconds, 2.0f);
                                                           skill->SetSlowPercentage(0.5f);
                                                           skill->SetRange(40.0f);
                                                           return skill;
                                                       },
                                                       2.0f, 1.0f},
                                         TowerAuraCase{"WeakenAura",
                                                       [] {
                                                           auto skill = AuthoredEnemySkill<WeakenAura>("dampen", SkillActivationTrigger::OnSeconds, 2.0f);
                                                           skill->SetWeakenPercentage(0.5f);
                                                           skill->SetRange(40.0f);
                                                           return skill;
                                                       },
                                                       1.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
