// The stat and aura tower skills on the player's own towers: what each raises on its tower or on the
// player, once per tower, growing live with the grade; the timed ones that give back what they
// raised; and the auras that reach the towers standing around theirs when they take effect.
#include "engine/scene/Scene.h"
#include "game/battle/SessionData.h"
#include "game/battle/tower/TowerKinds.h"
#include "game/managers/PlayerController.h"
#include "game/common/time/TimeManager.h"
#include "game/data/skills/SkillMarks.h"
#include "game/skills/towers/AttackAura.h"
#include "game/skills/towers/BlizAttack.h"
#include "game/skills/towers/Destroyer.h"
#include "game/skills/towers/EMPShell.h"
#include "game/skills/towers/GoldDropUp.h"
#include "game/skills/towers/HighCritChance.h"
#include "game/skills/towers/HighCritDamage.h"
#include "game/skills/towers/HighRange.h"
#include "game/skills/towers/RallyAttack.h"
#include "game/skills/towers/SpeedAura.h"
#include "game/skills/towers/SpeedUp.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

using namespace Tavrel;
using namespace K590::Data::Skills::Towers;
using K590::Data::Skills::Base::SkillActivationTrigger;
using K590::Data::Tower::TowerData;
using K590::Enemy::EnemyController;
using K590::Managers::PlayerController;
using K590::Tower::TowerController;
using Engine::Vector3;
using Big = Tavrel::Common::Numerics::Big;

// The placed towers by box, as the map answers.
struct FoundTowers : K590::Interfaces::ITowerFinder, K590::Interfaces::IEnemyFinder {
    // A tower is found when it can be affected and its own range test accepts the box. The result
    // keeps the order in which the towers were placed.
    std::vector<TowerController*> GetTowers(Vector3 center, Vector3 size) const override {
        std::vector<TowerController*> found;
        const auto box = Engine::Box::FromCenterSize(center, size);
        for (auto* tower : all) {
            if (tower->IsAffectable() && tower->IsInRange(box)) found.push_back(tower);
        }
        return found;
    }
    // No enemy is ever found through this finder, so the tests fire the skills themselves instead
    // of waiting for a tower to pick a target.
    std::vector<EnemyController*> GetEnemies(Vector3, Vector3) const override { return {}; }
    // Filled by Tower() only after the new tower is engaged, so a tower taking effect while it is
    // being placed finds the earlier ones here but not itself.
    std::vector<TowerController*> all;
};

// Builds a skill whose id doubles as its name. The id is also the mark it leaves on towers, so two
// towers given the same id refuse each other's effect. The trigger is OnAttack, which keeps the
// skill idle while its tower is placed. The concrete type is returned so that a test can still set
// the fields peculiar to its kind.
template <class Skill>
std::unique_ptr<Skill> Authored(const std::string& id, float levelIncrease) {
    auto skill = std::make_unique<Skill>();
    skill->SetId(id);
    skill->SetName(id);
    skill->SetTrigger(SkillActivationTrigger::OnAttack);
    skill->SetLevelIncrease(levelIncrease);
    return skill;
}

// Gives each test its own scene, player and clock, so marks and raised numbers can't leak from one
// test into another. The usual order is to author a skill, place towers with Tower(), read the
// numbers before, call Trigger() and compare. Run() is needed only where time must pass or a
// destroyed object must leave the scene.
class StatSkillTest : public testing::Test {
protected:
    StatSkillTest() {
        K590::Managers::TimeManager::Instance(scene);
        // Emptied before the settings go into the player's setup, so the player owns only the
        // towers a test adds.
        settings.initialTowers = {};
        player = &scene.CreateObject(PlayerController::TypeName)
                      .AddComponent<PlayerController>(
                          PlayerController::Setup{context, settings, K590Test::ShippedAssets().tower.Tables()});
        player->Initialize(session);
    }

    // The player's tower of that kind on the battlefield at `position`, acting through its own
    // instance of `authored`, engaged.
    TowerController& Tower(const std::string& kind, const TowerSkill& authored, Vector3 position = {}) {
        player->Towers().AddTower(kind);
        TowerData* data = player->Towers()[kind];
        // The instance must be in place before Initialize and Engage, because a skill with the
        // OnInitialization trigger acts during those calls. Working through an instance also
        // leaves the authored skill unchanged, so one authored skill can serve several towers.
        data->SetSkill(K590::Data::Skills::Base::CreateInstance(authored));
        const auto* model = K590Test::ShippedAssets().tower.towersDataBank[kind]->Model(1);
        auto& object = scene.CreateObject(kind);
        object.SetPosition(position);
        auto& tower = K590::Tower::AddTowerController(object, K590::Tower::TowerTemplate::FromModel(*model),
                                                      {*K590::Managers::TimeManager::Instance(scene), finder, random.play, random.cosmetic, &finder});
        tower.Initialize(data);
        tower.Engage();
        // Registered last, so towers placed later can reach this one. A test whose aura fires on
        // placement must therefore place the neighbours first.
        finder.all.push_back(&tower);
        return tower;
    }
    // The cast holds only for kinds derived from StatSkill, so every skill handed to Tower() must
    // be one if it is to be triggered this way.
    static StatSkill& SkillOf(const TowerController& tower) { return *dynamic_cast<StatSkill*>(tower.TowerData()->SkillInstance()); }
    // Fires the skill directly, whatever its authored trigger, and passes no target. The result
    // tells whether it took effect: false means it was refused.
    bool Trigger(TowerController& tower) { return SkillOf(tower).TriggerSkill(tower, nullptr); }
    // Steps the scene in frames of a sixtieth of a second. Adding 0.5 rounds to the nearest frame,
    // so a product that lands just under a whole number loses none: 3.9 seconds is 234 frames and
    // 0.1 seconds is 6.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) scene.Frame(1.0f / 60.0f);
    }

    Engine::Scene scene;
    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    // A fixed seed keeps the play and cosmetic draws the same from run to run.
    Engine::RandomSources random{5};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    // Built from the store, clock, random sources and log, so those must stay declared above it:
    // members are initialised in declaration order.
    K590::GameContext context{store, clock, random, log};
    // A copy of the shipped settings, so emptying the initial towers in the constructor doesn't
    // touch the assets other tests share.
    K590::Player::PlayerSettings settings = K590Test::ShippedAssets().player;
    K590::Data::SessionData session;
    // Points at the component that the constructor adds to the scene. It stays null until then.
    PlayerController* player = nullptr;
    FoundTowers finder;
};

// --- The permanent kinds that raise one number -----------------------------------------------------

struct RaiseCase {
    const char* name;
    // A factory rather than a finished skill, because GoogleTest copies its parameters and a
    // unique_ptr can't be copied. Each run so gets a fresh skill.
    std::function<std::unique_ptr<TowerSkill>()> make;
    // The number the kind raises, read on the tower or the player.
    std::function<float(const TowerData&, const PlayerController&)> read;
    // What the first trigger adds to the number read before it.
    float raise;
    // What one grade-up adds on top, which is the skill's level increase.
    float step;
};

void PrintTo(const RaiseCase& c, std::ostream* os) { *os << c.name; }

class RaisingKind : public StatSkillTest, public testing::WithParamInterface<RaiseCase> {};

// The checks are differences from the number read before the trigger, so they hold whatever the
// shipped tower starts with. For HighCritChance the number goes from its start to 0.2 above it,
// stays there through the refused trigger, and stands 0.25 above it after the grade-up.
TEST_P(RaisingKind, RaisesOncePerTowerAndGrowsLiveWithAGradeUp) {
    const auto& c = GetParam();
    const auto authored = c.make();
    auto& tower = Tower("Gattling Gun", *authored);
    const TowerData& data = *tower.TowerData();
    const float before = c.read(data, *player);

    EXPECT_TRUE(Trigger(tower));
    EXPECT_NEAR(c.read(data, *player), before + c.raise, 1e-5f);
    EXPECT_TRUE(tower.IsUnderSkillEffect(authored->Id()));
    // The mark stays: later triggers are refused and raise nothing more.
    EXPECT_FALSE(Trigger(tower));
    EXPECT_NEAR(c.read(data, *player), before + c.raise, 1e-5f);

    // Nothing triggers the skill again after this, so the growth has to come from the grade-up
    // itself.
    tower.TowerData()->GradeUp();
    EXPECT_NEAR(c.read(data, *player), before + c.raise + c.step, 1e-5f);
    // Removed from the battlefield, the tower keeps what it was given.
    scene.Destroy(tower.Object());
    // Frames must pass for any clean-up tied to the tower's removal to happen. Without them the
    // next check would hold trivially.
    Run(0.1);
    EXPECT_NEAR(c.read(data, *player), before + c.raise + c.step, 1e-5f);
}

// Captures both numbers by value, so the factory outlives this call. A default-made skill supplies
// the kind name that serves as the id.
template <class Skill>
std::function<std::unique_ptr<TowerSkill>()> Raiser(float percentage, float levelIncrease) {
    return [=] {
        auto skill = Authored<Skill>(std::string(Skill().KindName()), levelIncrease);
        skill->SetPercentage(percentage);
        return std::unique_ptr<TowerSkill>(std::move(skill));
    };
}

// The first three kinds are read on the tower's data and the last two on the player's modifiers.
// In the GoldDropUp and HighCritDamage rows the step is larger than the raise, so mixing up the
// two shows at once.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RaisingKind,
    testing::Values(
        // A critical chance raised by 0.2, then by 0.05 more with a grade-up.
        RaiseCase{"HighCritChance", Raiser<HighCritChance>(0.2f, 0.05f),
                  [](const TowerData& t, const PlayerController&) { return t.CriticalChance(); }, 0.2f, 0.05f},
        RaiseCase{"HighCritDamage", Raiser<HighCritDamage>(0.5f, 1.0f),
                  [](const TowerData& t, const PlayerController&) { return t.CriticalMultiplier(); }, 0.5f, 1.0f},
        RaiseCase{"HighRange", Raiser<HighRange>(5.0f, 1.0f), [](const TowerData& t, const PlayerController&) { return t.Range(); },
                  5.0f, 1.0f},
        RaiseCase{"EMPShell", Raiser<EMPShell>(0.1f, 0.02f),
                  [](const TowerData&, const PlayerController& p) { return p.Modifiers().RangeModifier(); }, 0.1f, 0.02f},
        RaiseCase{"GoldDropUp", Raiser<GoldDropUp>(0.25f, 0.5f),
                  [](const TowerData&, const PlayerController& p) { return p.Modifiers().GoldDropModifier(); }, 0.25f, 0.5f}),
    [](const testing::TestParamInfo<RaiseCase>& info) { return std::string(info.param.name); });

// The Cannon is owned but never placed, so the raise can reach it only through the player and not
// through the finder. The test asks only that its range grows, not by how much.
TEST_F(StatSkillTest, ARangeRaisedPlayerWideReachesEveryOwnedTower) {
    auto emp = Authored<EMPShell>("emp", 0.0f);
    emp->SetPercentage(0.5f);
    auto& tower = Tower("Gattling Gun", *emp);
    player->Towers().AddTower("Cannon");
    const float cannonRange = player->Towers()["Cannon"]->Range();
    Trigger(tower);
    EXPECT_GT(player->Towers()["Cannon"]->Range(), cannonRange);
}

TEST_F(StatSkillTest, DestroyerRaisesBothPlayerCriticalTermsEachWithItsOwnStep) {
    auto destroyer = Authored<Destroyer>("destroyer", 0.0f);
    destroyer->SetCritChance(0.1f);
    destroyer->SetCritChanceIncrease(0.02f);
    destroyer->SetCritDamage(0.5f);
    destroyer->SetCritDamageIncrease(0.25f);
    auto& tower = Tower("Gattling Gun", *destroyer);
    const float chance = player->Modifiers().CriticalChanceModifier();
    const float damage = player->Modifiers().CriticalDamageModifier();
    const float towerChance = tower.TowerData()->CriticalChance();
    EXPECT_TRUE(Trigger(tower));
    EXPECT_NEAR(player->Modifiers().CriticalChanceModifier(), chance + 0.1f, 1e-5f);
    EXPECT_NEAR(player->Modifiers().CriticalDamageModifier(), damage + 0.5f, 1e-5f);
    // The player's term feeds into the critical chance of the tower, which therefore rises by the
    // same 0.1.
    EXPECT_NEAR(tower.TowerData()->CriticalChance(), towerChance + 0.1f, 1e-5f);
    tower.TowerData()->GradeUp();
    EXPECT_NEAR(player->Modifiers().CriticalChanceModifier(), chance + 0.12f, 1e-5f);
    EXPECT_NEAR(player->Modifiers().CriticalDamageModifier(), damage + 0.75f, 1e-5f);
    // The grade-up grew the tower's instance, and the authored skill must keep its own number.
    EXPECT_EQ(destroyer->CritChance(), 0.1f);
}

// --- The timed kinds ------------------------------------------------------------------------------

TEST_F(StatSkillTest, RallyAttackRaisesTheGlobalDamageBonusForItsDurationAndGivesItBack) {
    auto rally = Authored<RallyAttack>("rally", 0.0f);
    rally->SetPercentage(0.5f);
    rally->SetDuration(4.0f);
    rally->SetCooldown(10.0f);
    auto& tower = Tower("Gattling Gun", *rally);
    // A new gun hits for its kind's 4 (level 1, tier 1) under a global bonus of 1; the rally adds 0.5.
    ASSERT_FLOAT_EQ(player->GlobalDamageBonus(), 1.0f);
    ASSERT_EQ(tower.TowerData()->Damage(), Big(4.0f));
    EXPECT_TRUE(Trigger(tower));
    EXPECT_FLOAT_EQ(player->GlobalDamageBonus(), 1.5f);
    // The base damage of 4 times the raised bonus of 1.5 gives 6.
    EXPECT_EQ(tower.TowerData()->Damage(), Big(6.0f));
    EXPECT_EQ(SkillOf(tower).RemainingCooldown(), 10.0f);
    EXPECT_FALSE(Trigger(tower));
    // The two runs bracket the duration of 4 seconds: at 3.9 the bonus must still stand, and at
    // 4.1 it must be gone together with the mark.
    Run(3.9);
    EXPECT_FLOAT_EQ(player->GlobalDamageBonus(), 1.5f);
    Run(0.2);
    EXPECT_FLOAT_EQ(player->GlobalDamageBonus(), 1.0f);
    EXPECT_EQ(tower.TowerData()->Damage(), Big(4.0f));
    EXPECT_FALSE(tower.IsUnderSkillEffect("rally"));
}

TEST_F(StatSkillTest, ARallyWhoseTowerLeavesTheBattlefieldEndsThenInsteadOfLastingForever) {
    auto rally = Authored<RallyAttack>("rally", 0.0f);
    rally->SetPercentage(0.5f);
    rally->SetDuration(4.0f);
    auto& tower = Tower("Gattling Gun", *rally);
    // Taken before the tower is destroyed, because the mark is checked afterwards and the
    // controller can't be asked any more.
    TowerData* data = tower.TowerData();
    const float bonus = player->GlobalDamageBonus();
    Trigger(tower);
    scene.Destroy(tower.Object());
    // Far short of the 4 seconds, so only the tower's removal can have ended the rally here.
    Run(0.1);
    EXPECT_FLOAT_EQ(player->GlobalDamageBonus(), bonus);
    EXPECT_FALSE(K590::Data::Skills::Base::HasSkillMark(data->AffectedSkills(), "rally"));
    // Passes the moment at which the rally would have ended by itself. If the bonus were given
    // back a second time, it would drop below its starting value here.
    Run(5.0);
    EXPECT_FLOAT_EQ(player->GlobalDamageBonus(), bonus);
}

class BlizDuration : public StatSkillTest, public testing::WithParamInterface<float> {};

TEST_P(BlizDuration, GivesBackTheCriticalTermsCurrentAtItsEndAndAZeroDurationNeverEnds) {
    const float duration = GetParam();
    auto bliz = Authored<BlizAttack>("bliz", 0.0f);
    bliz->SetCritChance(0.2f);
    bliz->SetCritChanceIncrease(0.1f);
    bliz->SetCritDamage(1.0f);
    bliz->SetDuration(duration);
    auto& tower = Tower("Gattling Gun", *bliz);
    const float chance = player->Modifiers().CriticalChanceModifier();
    EXPECT_TRUE(Trigger(tower));
    // A grade-up while in force: the end gives back the grown numbers too.
    tower.TowerData()->GradeUp();
    EXPECT_NEAR(player->Modifiers().CriticalChanceModifier(), chance + 0.3f, 1e-5f);
    Run(2.1);
    EXPECT_NEAR(player->Modifiers().CriticalChanceModifier(), duration > 0.0f ? chance : chance + 0.3f, 1e-5f);
    EXPECT_EQ(tower.IsUnderSkillEffect("bliz"), duration <= 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Durations, BlizDuration, testing::Values(2.0f, 0.0f));

// --- Auras ----------------------------------------------------------------------------------------

TEST_F(StatSkillTest, TheFirstAuraMarksItsNeighboursAndASecondOfTheSameSkillIsRefused) {
    auto attack = Authored<AttackAura>("attack-aura", 0.0f);
    attack->SetPercentage(0.2f);
    auto speed = Authored<SpeedAura>("speed-aura", 0.0f);
    speed->SetPercentage(0.1f);
    // All three stand within two units of each other, so the first aura reaches both of the
    // others.
    auto& first = Tower("Gattling Gun", *attack, {0, 0, 0});
    auto& second = Tower("Cannon", *attack, {2, 0, 0});
    auto& third = Tower("Frost Spire", *speed, {1, 0, 1});
    const float firstDamage = first.TowerData()->OutputDamageModifier();
    const float secondDamage = second.TowerData()->OutputDamageModifier();
    const float thirdDamage = third.TowerData()->OutputDamageModifier();
    const float firstSpeed = first.TowerData()->AttackSpeedModifier();

    EXPECT_TRUE(Trigger(first));
    EXPECT_NEAR(first.TowerData()->OutputDamageModifier(), firstDamage + 0.2f, 1e-5f);
    EXPECT_NEAR(second.TowerData()->OutputDamageModifier(), secondDamage + 0.2f, 1e-5f);
    EXPECT_NEAR(third.TowerData()->OutputDamageModifier(), thirdDamage + 0.2f, 1e-5f);
    // The second tower with the same skill bears its mark already.
    EXPECT_FALSE(Trigger(second));
    EXPECT_NEAR(second.TowerData()->OutputDamageModifier(), secondDamage + 0.2f, 1e-5f);
    // Another aura acts on its own.
    EXPECT_TRUE(Trigger(third));
    // The speed aura works by lowering the modifier, so a percentage of 0.1 takes 0.1 off.
    EXPECT_NEAR(first.TowerData()->AttackSpeedModifier(), firstSpeed - 0.1f, 1e-5f);
    EXPECT_TRUE(first.IsUnderSkillEffect("speed-aura"));
}

// The raise of 0.15 and the step of 0.05 add up to 0.2 on the owner and on the neighbour alike,
// though only the owner is graded up.
TEST_F(StatSkillTest, AnAuraGrowsLiveOnEveryMarkedTowerAroundIt) {
    auto attack = Authored<AttackAura>("attack-aura", 0.05f);
    attack->SetPercentage(0.15f);
    auto& owner = Tower("Gattling Gun", *attack, {0, 0, 0});
    auto& neighbour = Tower("Cannon", *attack, {2, 0, 0});
    const float before = neighbour.TowerData()->OutputDamageModifier();
    const float ownBefore = owner.TowerData()->OutputDamageModifier();
    Trigger(owner);
    owner.TowerData()->GradeUp();
    EXPECT_NEAR(owner.TowerData()->OutputDamageModifier(), ownBefore + 0.2f, 1e-5f);
    EXPECT_NEAR(neighbour.TowerData()->OutputDamageModifier(), before + 0.2f, 1e-5f);
}

TEST_F(StatSkillTest, AnAuraTakingEffectWhenItsTowerIsPlacedReachesAcrossTheTowersRange) {
    auto attack = Authored<AttackAura>("attack-aura", 0.0f);
    attack->SetPercentage(0.2f);
    attack->SetTrigger(SkillActivationTrigger::OnInitialization);
    // Only a filler to place the neighbour with: its OnAttack trigger is never fired, so it can't
    // disturb the numbers.
    auto other = Authored<HighRange>("other", 0.0f);
    auto& neighbour = Tower("Cannon", *other, {3, 0, 0});
    const float before = neighbour.TowerData()->OutputDamageModifier();
    auto& owner = Tower("Gattling Gun", *attack, {0, 0, 0});
    // No Trigger() call comes before this, so the mark was set while the tower was being placed.
    // The owner wasn't in the finder yet, so it gets its own aura without being found there.
    EXPECT_TRUE(owner.IsUnderSkillEffect("attack-aura"));
    EXPECT_NEAR(neighbour.TowerData()->OutputDamageModifier(), before + 0.2f, 1e-5f);
}

// No range is set on the skill, so its default applies. The Cannon at 0.4 still overlaps the owner
// and is sped up, while the Frost Spire at 3 must keep exactly its old modifier.
TEST_F(StatSkillTest, SpeedUpWithItsDefaultRangeReachesOnlyTheTowersTouchingItsTower) {
    auto speedUp = Authored<SpeedUp>("speed-up", 0.0f);
    speedUp->SetPercentage(0.1f);
    auto& owner = Tower("Gattling Gun", *speedUp, {0, 0, 0});
    auto& touching = Tower("Cannon", *speedUp, {0.4f, 0, 0});
    auto& apart = Tower("Frost Spire", *speedUp, {3, 0, 0});
    const float touchingSpeed = touching.TowerData()->AttackSpeedModifier();
    const float apartSpeed = apart.TowerData()->AttackSpeedModifier();
    EXPECT_TRUE(Trigger(owner));
    EXPECT_NEAR(touching.TowerData()->AttackSpeedModifier(), touchingSpeed - 0.1f, 1e-5f);
    EXPECT_EQ(apart.TowerData()->AttackSpeedModifier(), apartSpeed);
    speedUp->SetDescription("Towers within {0} attack {1}% faster");
    // The default range shows as 0, and the stored fraction of 0.1 shows as 10 because the
    // description gives it as a percentage.
    EXPECT_EQ(speedUp->Description(), "Towers within 0 attack 10% faster");
}

}  // namespace
