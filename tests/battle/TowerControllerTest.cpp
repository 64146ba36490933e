// Towers in play against enemies placed by hand: the attack interval, first-entrant targeting, the
// damage of a hit, splash, the fire modes, skill hooks, beams, and subscriptions that end with the
// tower's interest in an enemy.
#include "game/battle/tower/ITowerSkillEffect.h"
#include "game/battle/tower/TowerKinds.h"
#include "game/data/tower/BasicTowerContext.h"
#include "game/data/tower/DamageData.h"
#include "game/data/tower/TowersDataBank.h"
#include "game/common/time/TimeManager.h"
#include "support/TestEnemies.h"
#include "support/TestTowers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Tavrel;
using namespace K590::Data::Tower;
using K590::Enemy::EnemyController;
using K590::Tower::TowerController;
using K590::Tower::TowerTemplate;
using Big = Tavrel::Common::Numerics::Big;
using Engine::Vector3;

// Replaces the shot of every attack while armed, counting what it was asked.
struct Overdrive : ITowerSkill, K590::Tower::ITowerSkillEffect {
    void Initialize(std::int32_t) override {}
    void LevelUp(std::int32_t) override {}
    void DecreaseCooldown(float) override {}
    // The trigger is handed over as a plain integer, so the enum value has to be cast.
    std::int32_t Trigger() const override { return static_cast<std::int32_t>(K590::Data::Skills::Base::SkillActivationTrigger::OnAttack); }
    bool CanTrigger() override { return armed; }
    // Returning true tells the tower that the skill took the place of the shot; the attack then
    // deals no damage of its own.
    bool TriggerSkill(TowerController&, EnemyController*) override {
        ++triggered;
        return true;
    }
    bool RemoveSkill(TowerController&, EnemyController*) override { return false; }
    // Counts the calls that pass time to the skill, whether or not it is armed.
    void ReduceCooldown(float) override { ++ticks; }
    bool armed = true;
    int triggered = 0;
    int ticks = 0;
};

class TowerTest : public testing::Test {
protected:
    // Three kinds cover the tower types: Gun attacks every 2 s, Mortar and Hydra every second. Gun
    // alone has modifiers, and they take effect at rank 25, so an unranked Gun deals its plain 10.
    TowerTest()
        : bank({K590Test::TestTowerKind("Gun", TowerTypes::Normal, 2.0f,
                     {{25, 0.5f, EnhancementType::BossEnemyDamage}, {25, 0.01f, EnhancementType::MaxHPDamage}}),
                K590Test::TestTowerKind("Mortar", TowerTypes::Splash, 1.0f), K590Test::TestTowerKind("Hydra", TowerTypes::Multi, 1.0f)},
               {BaseTowerTraitData("Sharp", 0.1f, TowerTraitBonusType::BonusDamage)},
               {BaseTowerTraitData("Core", 0.5f, TowerTraitBonusType::BaseDamage)}),
          damage(1.05f, std::vector<float>(16, 1.0f)),
          context(TowerTables{&bank, &damage, nullptr, nullptr, nullptr, nullptr}) {
        K590::Managers::TimeManager::Instance(scene);
    }

    TowerController& Tower(const std::string& kind, K590::Data::Tower::TowerControllerKind controller,
                           TowerFireMode mode = TowerFireMode::Single, int muzzles = 1) {
        // The fixture owns the tower's data and the controller gets a raw pointer to it. Each
        // record is allocated on its own, so the pointer stays valid when a second tower makes the
        // vector grow.
        towers.push_back(std::make_unique<TowerData>(bank[kind]->CreateTower(context)));
        TowerModel model{kind, controller, mode, muzzles};
        auto& object = scene.CreateObject(kind);
        auto& tower = K590::Tower::AddTowerController(object, TowerTemplate::FromModel(model), {*K590::Managers::TimeManager::Instance(scene), finder, random, cosmetic});
        tower.Initialize(towers.back().get());
        return tower;
    }
    EnemyController& Enemy(Vector3 position, bool boss = false) {
        auto& enemy = enemies.Make(position, boss);
        // A tower finds enemies through the finder alone, so an enemy left out of this list would
        // not be seen by any tower.
        finder.all.push_back(&enemy);
        return enemy;
    }
    void Run(double seconds) {
        // Adding 0.5 before the cut rounds to the nearest frame, so a product just below a whole
        // number does not lose one: 1.85 s gives 111 frames.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) scene.Frame(1.0f / 60.0f);
    }
    float Lost(const EnemyController& enemy) const { return (enemy.MaximumHP() - enemy.CurrentHP()).ToFloat(); }

    // The order of these members matters. The enemies are built on the scene, and the context
    // takes the addresses of the bank and the damage table, so those come first.
    Engine::Scene scene;
    K590Test::TestEnemies enemies{scene, 1000.0f};
    K590Test::BoxEnemyFinder finder;
    TowersDataBank bank;
    DamageData damage;
    BasicTowerContext context;
    std::vector<std::unique_ptr<TowerData>> towers;
    // Fixed seeds make each run repeat exactly. The cosmetic draws have their own generator, so
    // they do not shift the sequence of the other one.
    Engine::Random random{1};
    Engine::Random cosmetic{2};
};

TEST_F(TowerTest, FiresOncePerIntervalAtTheEarliestEntrant) {
    auto& tower = Tower("Gun", TowerControllerKind::Direct);
    auto& first = Enemy({3, 0, 0});
    tower.Engage();
    Run(0.1);
    auto& second = Enemy({1, 0, 0});  // closer, but later
    // Now 1.95 s since Engage(), just short of the first shot at 2 s. The next step ends at 2.05
    // s, just past it.
    Run(1.85);
    EXPECT_EQ(Lost(first), 0.0f);
    Run(0.1);
    const float hit = Lost(first);
    EXPECT_NEAR(hit, 10.0f, 1e-3f);
    EXPECT_EQ(Lost(second), 0.0f);
    // The same bracket around the second shot: 3.95 s without a new hit, then 4.05 s with one.
    Run(1.9);
    EXPECT_EQ(Lost(first), hit);
    Run(0.1);
    EXPECT_NEAR(Lost(first), hit * 2.0f, 1e-3f);
    EXPECT_EQ(tower.CurrentTarget(), &first);
    // The first leaves the range: the second becomes the target.
    first.Object().SetPosition({80, 0, 0});
    // Ends at 6.05 s, so the third shot at 6 s falls after the first enemy has left and must go to
    // the second.
    Run(2.0);
    EXPECT_EQ(tower.CurrentTarget(), &second);
    EXPECT_GT(Lost(second), 0.0f);
}

TEST_F(TowerTest, AHitFollowsTheBossAndMaximumHitPointModifiers) {
    auto& tower = Tower("Gun", TowerControllerKind::Direct);
    auto& normal = Enemy({3, 0, 0});
    auto& boss = Enemy({3, 0, 0}, true);
    // Called directly, without Engage(), so no interval or range plays a part and only the damage
    // sum is tested.
    ASSERT_TRUE(tower.DamageTarget(&normal));
    EXPECT_NEAR(Lost(normal), 10.0f, 1e-3f);
    // Rank 25: 10 × 1.25 = 12.5 a hit, plus 1 % of the enemy's 1000 hit points, and half as much
    // again of the hit on a boss.
    tower.TowerData()->RankUp(25);
    tower.DamageTarget(&normal);
    EXPECT_NEAR(Lost(normal), 10.0f + 12.5f + 10.0f, 1e-3f);
    tower.DamageTarget(&boss);
    // The boss bonus multiplies the hit but not the share of maximum hit points: 12.5 × 1.5 + 10 =
    // 28.75. Multiplying the whole sum would give 33.75.
    EXPECT_NEAR(Lost(boss), 12.5f * 1.5f + 10.0f, 1e-3f);
    EXPECT_FALSE(tower.DamageTarget(nullptr));
}

TEST_F(TowerTest, ASplashThatFindsNobodyFallsBackToOneHit) {
    auto& tower = Tower("Mortar", TowerControllerKind::Direct);
    auto& target = Enemy({3, 0, 0});
    auto& near = Enemy({4, 0, 0});
    auto& far = Enemy({30, 0, 0});
    tower.Engage();
    Run(1.05);
    EXPECT_GT(Lost(target), 0.0f);
    EXPECT_GT(Lost(near), 0.0f);
    EXPECT_EQ(Lost(far), 0.0f);
    // The finder sees nobody: the target still takes its hit.
    finder.all.clear();
    const Big before = target.CurrentHP();
    Run(1.0);
    EXPECT_LT(target.CurrentHP(), before);
}

TEST_F(TowerTest, RetrieveTargetsTakesTheEarliestEntrants) {
    auto& tower = Tower("Hydra", TowerControllerKind::Direct, TowerFireMode::Simultaneously, 4);
    auto& a = Enemy({3, 0, 0});
    auto& b = Enemy({3, 0, 1});
    auto& c = Enemy({3, 0, 2});
    auto& d = Enemy({3, 0, 3});
    tower.Engage();
    // Three frames let the enemies enter the range, well before the first shot at 1 s.
    Run(0.05);
    ASSERT_EQ(tower.Enemies().size(), 4u);
    EXPECT_EQ(tower.RetrieveTargets(3), (std::vector<EnemyController*>{&a, &b, &c}));
    EXPECT_EQ(tower.RetrieveTargets(1), (std::vector<EnemyController*>{&a}));
    a.Object().SetPosition({90, 0, 0});
    Run(0.05);
    EXPECT_EQ(tower.CurrentTarget(), &b);
    // Asking for more targets than there are returns those there are, without repeats or nulls.
    // The enemy that left is gone and the others keep their order of entry.
    EXPECT_EQ(tower.RetrieveTargets(9), (std::vector<EnemyController*>{&b, &c, &d}));
}

TEST_F(TowerTest, AMultiTowerSpreadsItsMuzzlesOverItsTargets) {
    auto& tower = Tower("Hydra", TowerControllerKind::Direct, TowerFireMode::Simultaneously, 4);
    auto& first = Enemy({3, 0, 0});
    auto& second = Enemy({3, 0, 1});
    tower.Engage();
    // Just past one interval, so exactly one volley has been fired.
    Run(1.05);
    // Four muzzles of 10 each: one on the first target, the other three on the second.
    EXPECT_NEAR(Lost(first), 10.0f, 1e-3f);
    // Muzzles beyond the number of targets go to the last target, not back to the first.
    EXPECT_NEAR(Lost(second), 30.0f, 1e-3f);
}

TEST_F(TowerTest, SequentialFireCyclesThroughTheMuzzles) {
    auto& tower = Tower("Gun", TowerControllerKind::Projectile, TowerFireMode::Sequentially, 3);
    Enemy({3, 0, 0});
    std::vector<std::size_t> muzzles;
    auto fired = tower.OnFire.Subscribe([&](TowerController& t) { muzzles.push_back(t.LastMuzzle()); });
    tower.Engage();
    Run(8.05);
    // Shots at 2, 4, 6 and 8 s give four events, and the fourth wraps round to muzzle 0.
    // LastMuzzle() must be up to date before OnFire is raised.
    EXPECT_EQ(muzzles, (std::vector<std::size_t>{0, 1, 2, 0}));
}

TEST_F(TowerTest, AnAttackSkillReplacesTheShotAndTheNextAttackStillComes) {
    auto& tower = Tower("Gun", TowerControllerKind::Direct);
    auto skill = std::make_unique<Overdrive>();
    // The pointer is taken before the move, because ownership then passes to the tower's data and
    // the unique_ptr is left empty.
    Overdrive* overdrive = skill.get();
    tower.TowerData()->SetSkill(std::move(skill));
    auto& enemy = Enemy({3, 0, 0});
    tower.Engage();
    Run(2.05);
    // One trigger for the attack at 2 s: an armed skill is not asked again on every following
    // frame.
    EXPECT_EQ(overdrive->triggered, 1);
    EXPECT_EQ(Lost(enemy), 0.0f);
    overdrive->armed = false;
    Run(2.0);
    EXPECT_GT(Lost(enemy), 0.0f);
    // Four calls in about 4.05 s, so time is passed to the skill once a second, independent of the
    // attacks.
    EXPECT_EQ(overdrive->ticks, 4);
}

TEST_F(TowerTest, AProjectileWhoseTargetDiesInFlightHitsNothing) {
    auto& tower = Tower("Gun", TowerControllerKind::Projectile);
    auto& target = Enemy({5, 0, 0});
    auto& other = Enemy({5, 0, 0.5f});
    tower.Engage();
    // Stops right at the shot, without the usual margin, so that the projectile is still in flight
    // when its target is killed.
    Run(2.0);
    ASSERT_TRUE(std::any_of(tower.Effects().begin(), tower.Effects().end(), [](auto* e) { return e->IsActive(); }));
    target.ReceiveDamage(target.MaximumHP());
    Run(1.0);
    // The neighbour stands half a unit from the dead target, so a projectile that looked for a new
    // target or hit whatever was near would show here.
    EXPECT_EQ(Lost(other), 0.0f);
}

TEST_F(TowerTest, ABeamStopsWithItsTargetAndTakesItsEffectsAlong) {
    auto& tower = Tower("Gun", TowerControllerKind::Beam);
    // The cast holds because a tower added with the Beam kind is a BeamTowerController.
    auto& beam = static_cast<K590::Tower::BeamTowerController&>(tower);
    auto& target = Enemy({3, 0, 0});
    tower.Engage();
    Run(2.1);
    ASSERT_TRUE(beam.IsBeaming());
    EXPECT_GT(Lost(target), 0.0f);
    target.ReceiveDamage(target.MaximumHP());
    Run(0.2);
    EXPECT_FALSE(beam.IsBeaming());
    // Finished effects stay in the tower's list, so the test asks whether they are active and not
    // how many there are.
    for (const auto* effect : tower.Effects()) EXPECT_FALSE(effect->IsActive()) << effect->Template().name;
    // A beam fires one line, whatever it is told.
    tower.SetFireMode(TowerFireMode::Sequentially);
    EXPECT_EQ(tower.FireMode(), TowerFireMode::Single);
}

TEST_F(TowerTest, NoSubscriptionOutlivesTheTowersInterest) {
    auto& enemy = Enemy({3, 0, 0});
    // Taken before the tower exists, so handlers that others attached to the enemy do not disturb
    // the count.
    const auto baseline = enemy.OnDied.HandlerCount();
    auto& tower = Tower("Gun", TowerControllerKind::Direct);
    tower.Engage();
    Run(0.1);
    EXPECT_EQ(enemy.OnDied.HandlerCount(), baseline + 1);
    tower.Dismiss();
    EXPECT_EQ(enemy.OnDied.HandlerCount(), baseline);
    // A planned step left on the timeline would still fire after the tower was dismissed.
    EXPECT_FALSE(tower.GetTimeline().PlannedCount() > 0);
    tower.Engage();
    Run(0.1);
    EXPECT_EQ(enemy.OnDied.HandlerCount(), baseline + 1);
    // Removed mid-attack: nothing of it stays behind.
    scene.Destroy(tower.Object());
    EXPECT_EQ(enemy.OnDied.HandlerCount(), baseline);
    EXPECT_EQ(enemy.OnCompletedPath.HandlerCount(), 0u);
    // Longer than the Gun's 2 s interval, so an attack left running by the destroyed tower would
    // have landed by now.
    Run(3.0);
    EXPECT_EQ(Lost(enemy), 0.0f);
}

}  // namespace
