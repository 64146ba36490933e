// Whole waves on a small map, run headless frame by frame: release at the configured intervals,
// walks that take the time their speed gives, re-walks, deaths, the boss after its warning, and the
// rule that every enemy is in exactly one place at every moment.
#include "game/Game.h"
#include "game/skills/enemies/AuraSpeed.h"
#include "support/FakeEnemySkill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

using namespace Tavrel;
using K590::Enemy::EnemyController;
using K590::Data::Enemy::BaseEnemyData;
using Big = Tavrel::Common::Numerics::Big;

BaseEnemyData Kind(const std::string& name, float speed, float hp, bool flying = false) {
    BaseEnemyData kind;
    kind.SetName(name);
    kind.SetSpeed(speed);
    kind.SetHitPoints(Big(hp));
    kind.SetIsFlying(flying);
    return kind;
}

// A straight ground path and a higher air path, both 300 units long, and twelve pedestals.
K590::Map::MapLayout Layout() {
    K590::Map::MapLayout layout;
    std::vector<K590::Map::PedestalPlacement> pedestals;
    // The pedestals stand 20 units apart, from x = 0 to 220, in a row beside the ground path.
    for (int i = 0; i < 12; ++i) pedestals.push_back({i, {static_cast<float>(i) * 20.0f, 0.0f, 10.0f}});
    layout.SetPedestals(pedestals);
    layout.SetGroundWayPoints({{0, 0, 0}, {150, 0, 0}, {300, 0, 0}});
    layout.SetAirWayPoints({{0, 5, 0}, {150, 5, 0}, {300, 5, 0}});
    return layout;
}

class WaveRun : public testing::Test {
protected:
    static constexpr int kMaxEnemy = 3;

    // The assets are filled here but the game is only built in Start(), so a test can still change
    // them in between.
    WaveRun() {
        auto& enemy = assets.enemy;
        enemy.enemies = K590::Enemy::EnemiesDataBank({Kind("Orc", 8.0f, 10.0f), Kind("Bat", 50.0f, 10.0f, true)},
                                                     {Kind("Boss", 8.0f, 100.0f)});
        enemy.map = Layout();
        enemy.waves.SetMaxEnemy(kMaxEnemy);
        enemy.waves.SetInterval({2.0f, 2.0f});
        enemy.waves.SetHPConfigs({K590::Data::Enemy::HPConfiguration()});
        // The purse starts empty, so it holds exactly what the kills paid.
        assets.player.initialGold = Big::Zero;
        // One configuration with the largest possible wave number serves wave 1 and wave 5 alike.
        // It points into the enemy bank, so whoever replaces the bank must set the wave
        // configurations again afterwards.
        enemy.waves.SetWaveConfigs({K590::Data::Enemy::WaveConfig(
            std::numeric_limits<std::int32_t>::max(), {K590::Data::Enemy::EnemyConfig(&Orc(), 100.0f)},
            {K590::Data::Enemy::EnemyConfig(&enemy.enemies.BossEnemies()[0], 100.0f)})});
    }

    // Both getters rely on the order in which the kinds were given to the bank: Orc first, Bat
    // second.
    const BaseEnemyData& Orc() { return assets.enemy.enemies.CommonEnemies()[0]; }
    const BaseEnemyData& Bat() { return assets.enemy.enemies.CommonEnemies()[1]; }

    void Start() {
        // The new game is fully built before the assignment destroys an earlier one. A test that
        // needs the old game gone first has to reset the pointer itself.
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 7, assets});
        game->Frame();
        game->Manager().StartGame();
    }
    K590::Map::MapController& Map() { return game->MapController(); }

    // Runs the game for `seconds`, checking after every frame that each enemy is in one place.
    void Run(double seconds, float frame = K590::Game::kFrameSeconds) {
        const auto frames = static_cast<long long>(std::llround(seconds / frame));
        for (long long i = 0; i < frames; ++i) {
            game->Frame(frame);
            ExpectEachEnemyInOnePlace();
            // Stops at the first bad frame, since a broken rule would otherwise be reported again
            // on every later frame.
            if (HasFailure()) return;
        }
    }

    // Counts how often each enemy turns up in the pool, the queue, the walkers and the boss slot
    // together. A count of two means it was put in a new place without being taken from the old
    // one, or was listed twice.
    void ExpectEachEnemyInOnePlace() {
        std::map<const EnemyController*, int> places;
        for (const auto* enemy : Map().PooledEnemies()) {
            ++places[enemy];
            EXPECT_FALSE(enemy->Object().ActiveSelf()) << "pooled " << enemy->Object().Name();
        }
        for (const auto* enemy : Map().WaitingEnemies()) {
            ++places[enemy];
            EXPECT_FALSE(enemy->Object().ActiveSelf()) << "waiting " << enemy->Object().Name();
        }
        for (const auto* enemy : Map().ActiveEnemies()) ++places[enemy];
        if (Map().ActiveBoss()) ++places[Map().ActiveBoss()];
        for (const auto& [enemy, count] : places) EXPECT_EQ(count, 1) << enemy->Object().Name();
    }

    // Kills every walking regular enemy at once.
    void KillWalkers() {
        // A copy of the list, because deaths take enemies out of the map's own list while this
        // loop is still running.
        const auto walking = Map().ActiveEnemies();
        for (auto* enemy : walking) enemy->ReceiveDamage(enemy->MaximumHP());
    }

    int Kills() {
        const auto* kills = game->Player()[K590::Data::Achievements::AchievementType::KillMonsters];
        // There is no record to read until the achievement exists, and that counts as zero kills.
        return kills ? static_cast<int>(kills->Count().ToFloat()) : 0;
    }
    Big Gold() { return game->Player().PlayerData()->Gold(); }

    int Walking() const { return static_cast<int>(game->MapController().ActiveEnemies().size()); }

    K590::GameAssets assets;
    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock;
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    // Declared last and so destroyed first, while the store, clock, log and assets handed to it
    // are still alive.
    std::unique_ptr<K590::Game> game;
};

TEST_F(WaveRun, RegularEnemiesAreReleasedAtTheConfiguredIntervals) {
    Start();
    // Three set up and the boss, 0.1 s each, then the first walks.
    Run(0.35);
    // Four set-up steps of 0.1 s end at 0.4 s. At 0.35 s the three regular enemies are waiting and
    // none has left.
    EXPECT_EQ(Walking(), 0);
    EXPECT_EQ(Map().WaitingEnemies().size(), 3u);
    Run(0.1);
    EXPECT_EQ(Walking(), 1);
    // Releases come at 0.4, 2.4 and 4.4 s. The checks at 2.35, 2.55 and 4.55 s stand just before
    // or after them.
    Run(1.9);
    EXPECT_EQ(Walking(), 1);
    Run(0.2);
    EXPECT_EQ(Walking(), 2);
    Run(2.0);
    EXPECT_EQ(Walking(), 3);
    EXPECT_TRUE(Map().WaitingEnemies().empty());
    EXPECT_EQ(Map().ActiveEnemies()[0]->Object().Name(), "Orc0");
    EXPECT_EQ(Map().ActiveEnemies()[2]->Object().Name(), "Orc2");
    ASSERT_NE(Map().ActiveBoss(), nullptr);
    // The boss is set up together with the wave but stands still until its own turn.
    EXPECT_FALSE(Map().ActiveBoss()->IsMoving());
}

TEST_F(WaveRun, AWalkTakesTheTimeItsSpeedGivesAndThenStartsAgain) {
    struct Case {
        float speed;
        double seconds;
    };
    // The time is not the length over the speed: both cases multiply to 2400, which is 300 units ×
    // 8. Speed 8 therefore covers 1 unit a second, and speed 50 covers 6.25.
    for (const Case& c : {Case{8.0f, 300.0}, Case{50.0f, 48.0}}) {
        // The new bank replaces the kinds the old wave configuration pointed to, which is why that
        // configuration is built again below.
        assets.enemy.enemies = K590::Enemy::EnemiesDataBank({Kind("Orc", c.speed, 10.0f)}, {Kind("Boss", 8.0f, 100.0f)});
        assets.enemy.waves.SetMaxEnemy(1);
        assets.enemy.waves.SetWaveConfigs({K590::Data::Enemy::WaveConfig(
            std::numeric_limits<std::int32_t>::max(), {K590::Data::Enemy::EnemyConfig(&Orc(), 100.0f)},
            {K590::Data::Enemy::EnemyConfig(&assets.enemy.enemies.BossEnemies()[0], 100.0f)})});
        // An empty store keeps the second case from resuming the session the first one saved.
        store = Engine::MemoryStore();
        Start();
        Run(0.2 + 0.05);  // set-up done, the enemy walks from 0.2 s
        ASSERT_EQ(Walking(), 1);
        EnemyController* orc = Map().ActiveEnemies()[0];
        // Ends 0.05 s before the walk does. The enemy is then at x = 299.95 or about 299.7, and
        // the next 0.2 s carry it over the end.
        Run(c.seconds - 0.1);
        EXPECT_EQ(Walking(), 1) << c.speed;
        EXPECT_GT(orc->Object().Position().x, 290.0f);
        Run(0.2);
        // At the end it went back to the queue; the next spawn check sends it out again.
        EXPECT_EQ(Walking(), 0) << c.speed;
        EXPECT_EQ(Map().WaitingEnemies().size(), 1u);
        Run(2.0);
        EXPECT_EQ(Walking(), 1);
        // The same enemy object is walking again from the start: even at speed 50 it covers no
        // more than 12.5 units in 2 s.
        EXPECT_LT(orc->Object().Position().x, 50.0f);
        EXPECT_EQ(Map().ActiveBoss()->IsMoving(), false) << "no boss while regular enemies live";
    }
}

TEST_F(WaveRun, AnEnemyBackFromThePathKeepsItsHitPoints) {
    assets.enemy.waves.SetMaxEnemy(1);
    Start();
    Run(0.25);
    EnemyController* orc = Map().ActiveEnemies()[0];
    orc->ReceiveDamage(Big(5.0f));
    // Ends the walk by hand instead of running the 300 s it would take. The enemy is back in the
    // queue at once, without a frame in between.
    orc->CompleteMoving();
    EXPECT_EQ(Map().WaitingEnemies().front(), orc);
    Run(2.0);
    // Half of its 10 hit points are still missing after the second release. Damage adds up over
    // several walks, unlike that of a boss, which comes back whole.
    EXPECT_EQ(orc->CurrentHP(), Big(5.0f));
    EXPECT_TRUE(orc->IsMoving());
}

TEST_F(WaveRun, DeathsPayOnceAndTheBossComesAfterItsWarning) {
    Start();
    Run(4.5);
    ASSERT_EQ(Walking(), 3);
    EnemyController* first = Map().ActiveEnemies()[0];
    int died = 0;
    auto deaths = first->OnDied.Subscribe([&](EnemyController&) { ++died; });
    first->ReceiveDamage(first->MaximumHP());
    // Hit again while it shrinks: it is dead, nothing more happens.
    first->ReceiveDamage(first->MaximumHP());
    // Death counts at once, but OnDied waits for the shrinking to end, between 0.05 and 0.15 s
    // later. Kills and gold are checked after that.
    EXPECT_TRUE(first->IsDead());
    EXPECT_EQ(died, 0);
    Run(0.05);
    EXPECT_EQ(died, 0);
    Run(0.1);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(Kills(), 1);
    // Wave 1 of the default gold curve pays 1 a kill, and the player has no gold bonus.
    EXPECT_EQ(Gold(), Big(1.0f));

    KillWalkers();
    Run(0.2);
    // The two remaining walkers bring the count to 3. The first was hit twice and still counts
    // once.
    EXPECT_EQ(Kills(), 3);
    // The boss routine starts at the next spawn check, then the warning plays.
    Run(2.0);
    EXPECT_TRUE(Map().IsBossWarningShown());
    EXPECT_FALSE(Map().ActiveBoss()->IsMoving());
    Run(3.5);
    EXPECT_FALSE(Map().IsBossWarningShown());
    ASSERT_TRUE(Map().ActiveBoss()->IsMoving());

    // Three kills at 1 each; the boss has paid nothing so far.
    EXPECT_EQ(Gold(), Big(3.0f));
    EnemyController* boss = Map().ActiveBoss();
    boss->ReceiveDamage(boss->MaximumHP());
    Run(0.2);
    // The boss pays ten kills' gold: 3 + 10 × 1.
    EXPECT_EQ(Gold(), Big(13.0f));
    // The death of the boss moves the game manager and the map on together.
    EXPECT_EQ(game->Manager().CurrentWaveIndex(), 2);
    EXPECT_EQ(Map().CurrentWaveIndex(), 2);
    EXPECT_EQ(Map().ActiveBoss(), nullptr);
    // Setting up the new wave takes 0.4 s and the boss comes last, so the slot is empty until
    // then.
    Run(0.5);
    EXPECT_NE(Map().ActiveBoss(), nullptr);
}

TEST_F(WaveRun, ABossThatEscapesSendsTheRunBackAWave) {
    Start();
    game->Manager().GoToWave(5);
    Run(4.5);
    KillWalkers();
    // Covers the deaths, the wait for the next spawn check and the warning, which took about 5.7 s
    // in the test of the boss above.
    Run(6.0);
    EnemyController* boss = Map().ActiveBoss();
    ASSERT_TRUE(boss != nullptr && boss->IsMoving());
    boss->CompleteMoving();
    // A regular enemy at the end of the path only rejoins the queue, but a boss there costs a
    // wave: 5 becomes 4, within the call itself.
    EXPECT_EQ(game->Manager().CurrentWaveIndex(), 4);
    Run(0.5);
    // The same boss object is used again for the earlier wave, standing still until the regular
    // enemies are dead.
    EXPECT_EQ(Map().ActiveBoss(), boss);
    EXPECT_FALSE(boss->IsMoving());
    // Whole again: the boss kind's 100 on a flat hit-point curve.
    EXPECT_EQ(boss->CurrentHP(), Big(100.0f));
}

TEST_F(WaveRun, ResetMapLeavesNothingWalking) {
    // Both cases run 4.5 s and have three walkers by then. Only 7.5 goes further: it kills them
    // and runs 3 s more, which ends inside the warning.
    for (const double moment : {3.0, 7.5}) {  // mid-wave, and during the boss warning
        store = Engine::MemoryStore();
        Start();
        Run(4.5);
        if (moment > 5.0) {
            KillWalkers();
            Run(moment - 4.5);
            ASSERT_TRUE(Map().IsBossWarningShown());
        }
        Map().ResetMap();
        // Minus one means that no wave is set.
        EXPECT_EQ(Map().CurrentWaveIndex(), -1);
        EXPECT_TRUE(Map().ActiveEnemies().empty());
        EXPECT_FALSE(Map().IsBossWarningShown());
        EXPECT_TRUE(Map().SessionPedestals().empty());
        // Time for many spawn checks at 2 s each, so a routine that survived the reset would have
        // sent somebody out.
        Run(30.0);
        EXPECT_TRUE(Map().ActiveEnemies().empty());
        // Either outcome is fine after a reset: no boss, or one that does not move.
        if (Map().ActiveBoss()) {
            EXPECT_FALSE(Map().ActiveBoss()->IsMoving());
        }
        for (const auto* enemy : Map().WaitingEnemies()) EXPECT_FALSE(enemy->IsMoving());
    }
}

TEST_F(WaveRun, FlyingKindsTakeTheAirPath) {
    assets.enemy.waves.SetWaveConfigs({K590::Data::Enemy::WaveConfig(
        std::numeric_limits<std::int32_t>::max(), {K590::Data::Enemy::EnemyConfig(&Bat(), 100.0f)},
        {K590::Data::Enemy::EnemyConfig(&assets.enemy.enemies.BossEnemies()[0], 100.0f)})});
    Start();
    Run(1.0);
    ASSERT_EQ(Walking(), 1);
    // The height alone tells the paths apart: the air path runs at y = 5 and the ground path at 0.
    EXPECT_FLOAT_EQ(Map().ActiveEnemies()[0]->Object().Position().y, 5.0f);
}

TEST_F(WaveRun, ANewSessionUsesSomePedestalsAndARestoredOneKeepsThem) {
    // Nine of the twelve pedestals may be used, so the game has to choose and three stay hidden.
    assets.enemy.map.SetMaximumPedestals(9);
    Start();
    const auto& used = Map().SessionPedestals();
    ASSERT_EQ(used.size(), 9u);
    EXPECT_TRUE(std::is_sorted(used.begin(), used.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); }));
    int shown = 0;
    for (const auto* pedestal : Map().Pedestals()) shown += pedestal->IsShown() ? 1 : 0;
    EXPECT_EQ(shown, 9);
    // The text is kept as a copy, so it can be compared after the game is gone and the store has
    // been rewritten.
    const std::string saved = store.GetString(K590::Managers::GameManager::SessionSaveKey).value();

    // A restart restores the same pedestals; one the map does not have is reported and left out.
    auto document = Engine::ParseJson(saved);
    // The layout has indices 0 to 11, so 40 cannot be matched to a pedestal.
    document["pedestalsData"].push_back({{"index", 40}, {"towerId", ""}});
    store.SetString(K590::Managers::GameManager::SessionSaveKey, Engine::DumpJson(document));
    // Destroys the old game before Start() builds the next one, as a real restart would.
    game.reset();
    Start();
    ASSERT_EQ(Map().SessionPedestals().size(), 9u);
    // Only the pedestal lists are compared, since other members may differ after the restart. The
    // added entry must also be gone from the record that was saved again.
    EXPECT_EQ(Engine::DumpJson(Engine::ParseJson(store.GetString(K590::Managers::GameManager::SessionSaveKey).value())["pedestalsData"]),
              Engine::DumpJson(Engine::ParseJson(saved)["pedestalsData"]));
    // Reading the last message of an empty list would be undefined, so the test stops here if
    // nothing was reported.
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("pedestal 40"), std::string::npos);
}

TEST_F(WaveRun, RangeQueriesSeeWalkersButNeverTheBoss) {
    Start();
    Run(0.5);
    ASSERT_EQ(Walking(), 1);
    const auto position = Map().ActiveEnemies()[0]->Center();
    EXPECT_EQ(Map().GetEnemiesInRange(position, {4, 4, 4}).size(), 1u);
    EXPECT_TRUE(Map().GetEnemiesInRange({0, 0, 500}, {4, 4, 4}).empty());
    Run(4.0);
    KillWalkers();
    Run(6.0);
    ASSERT_TRUE(Map().ActiveBoss()->IsMoving());
    // A box centred on the moving boss finds nobody, so effects that ask by range pass it by.
    EXPECT_TRUE(Map().GetEnemiesInRange(Map().ActiveBoss()->Center(), {40, 40, 40}).empty());
    // Without a box the query answers differently: with no regular enemy walking, it returns the
    // boss.
    EXPECT_EQ(Map().GetEnemiesInRange(), std::vector<EnemyController*>{Map().ActiveBoss()});
}

// The map gives the enemies it makes its own range queries, so their auras reach their neighbours.
TEST_F(WaveRun, AnEnemysAuraReachesTheWalkersTheMapFinds) {
    K590::Data::Skills::Enemies::AuraSpeed aura;
    aura.SetId("war-cry");
    aura.SetActivationTrigger(K590::Data::Skills::Base::SkillActivationTrigger::OnSeconds);
    aura.SetDuration(100.0f);
    // Far longer than the 300-unit path, so distance cannot keep one walker out of the other's
    // aura.
    aura.SetRange(4000.0f);
    assets.enemy.waves.SetNormalEnemySkills(
        {K590::Data::Enemy::SkillConfiguration(1, std::numeric_limits<std::int32_t>::max(), 1.0f, {&aura})});
    Start();
    // Two enemies have been released, at 0.4 and 2.4 s; the third would follow at 4.4 s.
    Run(3.5);
    ASSERT_EQ(Walking(), 2);
    for (const auto* enemy : Map().ActiveEnemies()) {
        EXPECT_TRUE(enemy->IsUnderSkillEffect("war-cry"));
        EXPECT_FLOAT_EQ(enemy->SpeedModifier(), 2.3f) << "each sped up once, by whichever aura came first";
    }
}

}  // namespace

namespace {

using K590::VisualEffect::VfxTemplate;

// Takes over the whole-game fixture unchanged and only gives the effect tests a suite name of
// their own.
class MapEffects : public WaveRun {};

TEST_F(MapEffects, ImpactsArePooledByTemplateAndReusedOnceFree) {
    Start();
    const VfxTemplate spark{"Spark", true, 0.5f, false};
    auto* first = Map().ShowImpact(&spark, Engine::Vector3{1, 0, 0});
    auto* second = Map().ShowImpact(&spark, Engine::Vector3{2, 0, 0});
    ASSERT_NE(first, nullptr);
    // The first effect is still in use, so the second request has to make another. No frame passes
    // in this test, so only HideImpact() can free one.
    EXPECT_NE(first, second);
    Map().HideImpact(first);
    EXPECT_EQ(Map().ShowImpact(&spark, Engine::Vector3{3, 0, 0}), first);
    // Three requests were met with two effects, filed under the name of the template.
    EXPECT_EQ(Map().VisualEffects().at("Spark").size(), 2u);
    EXPECT_EQ(Map().ShowImpact(nullptr, Engine::Vector3{}), nullptr);
}

TEST_F(MapEffects, ABossExplosionShakesTheCameraAndAShockWrapsItsEnemy) {
    Start();
    Run(0.5);
    ASSERT_EQ(Walking(), 1);
    auto* walker = Map().ActiveEnemies()[0];
    const VfxTemplate shock{"Shock", true, 0.5f, false, true};
    // The fifth field of the template is what makes this effect a Shock; the templates without it
    // are not checked for one.
    auto* wrapped = dynamic_cast<K590::VisualEffect::Shock*>(Map().ShowImpact(&shock, walker));
    ASSERT_NE(wrapped, nullptr);
    EXPECT_EQ(wrapped->Wrapped(), walker->Object().Name());
    int hits = 0;
    // The callback counts a hit only when it is given an enemy. One hit after half a second shows
    // that the projectile arrived and reported once.
    EXPECT_NE(Map().ShowProjectile(&shock, walker, Engine::Vector3{0, 0, 0}, [&](EnemyController* e, Engine::Vector3) { hits += e ? 1 : 0; }),
              nullptr);
    Run(0.5);
    EXPECT_EQ(hits, 1);

    const VfxTemplate blast{"Blast", true, 0.5f, false};
    Map().ShowExplosion(&blast, walker);
    EXPECT_FALSE(game->Camera().IsShaking()) << "only a boss shakes the camera";
    // The same template as before, so the difference lies in the enemy alone. The boss is already
    // there, since set-up ended at 0.4 s.
    Map().ShowExplosion(&blast, Map().ActiveBoss());
    EXPECT_TRUE(game->Camera().IsShaking());
    Run(0.2);
    EXPECT_FALSE(game->Camera().IsShaking());
}

}  // namespace
