// The game manager's boosts and air drops on a game with a stand-in player and map: speed boosts
// that extend, queue and hand the game speed back; the damage boost in the global damage bonus; the
// gold boost's payment; the crates' drop times, touches, taps and fly-offs; the end of every boost.
#include "game/Game.h"
#include "game/data/boosters/GoldBoostData.h"
#include "game/rewards/AirDropCrate.h"
#include "support/FakePlayer.h"
#include "support/ManagerStage.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::Data::Boosters::AirDropConfig;
using K590::Data::Boosters::BaseBoostData;
using K590::Data::Boosters::DamageBoostData;
using K590::Data::Boosters::GoldBoostData;
using K590::Data::Boosters::SpeedBoostData;
using K590::Managers::GameManager;
using K590::Rewards::AirDropCrate;

// Keeps the addresses of the boosts it is handed, not copies, so a test can check by identity
// which of the config's own boosts a crate offered. The addresses mean something only while that
// config lives.
struct RecordingDialogs : K590::Managers::IBoostDialogs {
    void OpenSpeedBoostDialog(const SpeedBoostData& boost) override { speed.push_back(&boost); }
    void OpenDamageBoostDialog(const DamageBoostData& boost) override { damage.push_back(&boost); }
    std::vector<const SpeedBoostData*> speed;
    std::vector<const DamageBoostData*> damage;
};

// The modifier is added to the base game speed rather than multiplied with it: on a base of 1, a
// modifier of 1 runs the game at 2 and a modifier of 2 at 3. Tests keep the result in a local,
// because the manager is given its address.
SpeedBoostData SpeedBoost(const char* id, float modifier, float duration) {
    SpeedBoostData boost;
    boost.SetId(id);
    boost.SetSpeedModifier(modifier);
    boost.SetDuration(duration);
    return boost;
}

// The modifier is added to the global damage bonus, so 1 on top of the usual 1.5 gives 2.5.
DamageBoostData DamageBoost(const char* id, float modifier, float duration) {
    DamageBoostData boost;
    boost.SetId(id);
    boost.SetDamageModifier(modifier);
    boost.SetDuration(duration);
    return boost;
}

// Builds a whole game per Start() and records what its boosts announce. A test that needs other
// drop times changes the config before Start(), because the start-up already draws from it. The
// helpers then advance the game by real seconds or by game ticks, and the recorded events and the
// crates' state are compared.
class GameManagerBoostsTest : public testing::Test {
protected:
    GameManagerBoostsTest() {
        // The damage crate's time in the wave is drawn from 30 to 60, so 70 ticks without a crate
        // are enough to show that none is coming.
        config.loopTime = {30.0f, 60.0f};
        // A million seconds without a touch is out of reach here, which keeps the speed crate away
        // unless a test shortens this range.
        config.inactiveTime = {1.0e6f, 1.0e6f};
        config.doubleDamageBoost = DamageBoost("Double Damage", 1.0f, 30.0f);
        config.tripleDamageBoost = DamageBoost("Triple Damage", 2.0f, 30.0f);
        config.doubleSpeedBoost = SpeedBoost("Double Speed", 1.0f, 60.0f);
        config.tripleSpeedBoost = SpeedBoost("Triple Speed", 2.0f, 60.0f);
        // The speed crate crosses along x and the damage crate along z, both at height 6.
        config.speedCrate = {{-10.0f, 6.0f, 0.0f}, {{10.0f, 6.0f, 0.0f}}, 5.0f};
        config.damageCrate = {{0.0f, 6.0f, -10.0f}, {{0.0f, 6.0f, 10.0f}}, 5.0f};
    }

    // Builds the game with the config and crates and runs the start-up; a started session starts the run.
    GameManager& Start(bool started = true, std::uint64_t seed = 1) {
        // Has to be stored before the game is built, since the start-up decides from this text
        // whether a run resumes. With false the store is left as it is, so a session saved earlier
        // in the same test would still be found.
        if (started) {
            store.SetString(GameManager::SessionSaveKey,
                            R"({"currentWave":3,"lastResetWave":0,"pedestalsData":[],"isStarted":true,"lastActive":-9223372036854775808})");
        }
        // On a second Start() the new game is built before the assignment destroys the old one.
        // The old game's subscriptions are replaced further down, after their source has gone.
        game = std::make_unique<K590Test::ManagerStage>(store, clock, log, seed, player, map);
        auto& manager = game->Manager();
        // Pays 5 in whatever wave, so that gold amounts in the tests depend on the boost's
        // modifier alone.
        manager.SetWaveGoldDrop([](std::int32_t, bool) { return Big(5.0f); });
        // The config, the dialogs and the crates are all in place before the first frame below,
        // because that frame runs the start-up, which draws the drop times. The config goes in by
        // address, which lets tests compare an offered boost with the fixture's own.
        manager.AirDrops().SetAirDropConfig(&config);
        manager.AirDrops().SetBoostDialogs(&dialogs);
        auto crate = [this](const char* name, const K590::Data::Boosters::AirDropFlight& flight) {
            auto& object = game->GetScene().CreateObject(name);
            auto* made = &object.AddComponent<AirDropCrate>(flight);
            // A crate begins inactive, so the first time it is seen shown is a real drop.
            object.SetActive(false);
            return made;
        };
        speedCrate = crate("Speed Crate", config.speedCrate);
        damageCrate = crate("Damage Crate", config.damageCrate);
        manager.AirDrops().SetAirDropCrates(speedCrate, damageCrate);
        applied = manager.Boosts().OnApplyBoost.Subscribe([this](const BaseBoostData* boost) { appliedBoosts.push_back(boost); });
        // Copies the seconds at the moment of the event, since the running boost goes on counting
        // down afterwards. A null boost is recorded as -99, which no countdown here reaches, and
        // whatever is not a speed boost is read as a damage boost.
        changed = manager.Boosts().OnBoostDurationChanged.Subscribe([this](const BaseBoostData* boost) {
            durations.push_back(boost == nullptr ? -99.0f
                                : dynamic_cast<const SpeedBoostData*>(boost) ? static_cast<const SpeedBoostData*>(boost)->Duration()
                                                                              : static_cast<const DamageBoostData*>(boost)->Duration());
        });
        game->Frame();
        // Subscribed after the start-up frame, so ticks are counted from the finished start-up on.
        gameTicks = game->Time().OnGameTimeClockTick.Subscribe([this] { ++gameTickCount; });
        return manager;
    }
    // One real second of frames (one real-time tick).
    void RealSecond() { game->Frames(60); }
    float GameSpeed() { return game->Time().GetGameSpeed(); }
    // Frames until `done` holds or `limit` game ticks passed; the ticks counted.
    int TicksUntil(const std::function<bool()>& done, int limit) {
        // Counts from the present total, so earlier ticks do not matter. A condition that already
        // holds returns 0 without a frame, and one that never holds simply lets `limit` ticks
        // pass. The loop needs a running game clock, as nothing else brings the limit closer.
        const int begin = gameTickCount;
        while (!done() && gameTickCount - begin < limit) game->Frame();
        return gameTickCount - begin;
    }

    // This and the other parts the game is built on stand ahead of `game`, so they are destroyed
    // after it.
    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    // Writes into `messages`, which therefore has to be declared, and so constructed, before it.
    Engine::Log log = Engine::Log::Recording(messages);
    K590Test::FakePlayer player;
    K590Test::IdleMap map;
    RecordingDialogs dialogs;
    AirDropConfig config;
    std::unique_ptr<K590Test::ManagerStage> game;
    // Both crates belong to the game's scene; the pointers are good only until the next Start()
    // replaces that game.
    AirDropCrate* speedCrate = nullptr;
    AirDropCrate* damageCrate = nullptr;
    // The subscriptions are declared after `game` and are thus released before it when the fixture
    // is torn down.
    Engine::Subscription applied;
    Engine::Subscription changed;
    Engine::Subscription gameTicks;
    std::vector<const BaseBoostData*> appliedBoosts;
    std::vector<float> durations;
    int gameTickCount = 0;
};

// Using a boost announces it at once but leaves the speed alone until the next real-time tick.
// From 20 seconds the first tick leaves 19 and sets 1 + 1 = 2, the twentieth leaves 0, and the
// twenty-first removes the boost and returns the speed to 1.
TEST_F(GameManagerBoostsTest, ASpeedBoostSetsTheSpeedOnTheNextTickAndHandsItBackAfterItsLast) {
    auto& manager = Start();
    const auto boost = SpeedBoost("Quick", 1.0f, 20.0f);
    manager.UseSpeedBoost(&boost, false);
    ASSERT_EQ(appliedBoosts.size(), 1u);
    EXPECT_EQ(appliedBoosts[0], manager.Boosts().CurrentRunningSpeedBoost());
    EXPECT_FLOAT_EQ(GameSpeed(), 1.0f);
    RealSecond();
    EXPECT_FLOAT_EQ(GameSpeed(), 2.0f);
    EXPECT_EQ(durations, (std::vector<float>{19.0f}));
    // Starts at 2 because the first of the twenty ticks has already passed.
    for (int second = 2; second <= 20; ++second) RealSecond();
    // The twentieth tick brought it to 0 and still ran boosted; the next hands the speed back.
    EXPECT_FLOAT_EQ(durations.back(), 0.0f);
    EXPECT_FLOAT_EQ(GameSpeed(), 2.0f);
    RealSecond();
    EXPECT_FLOAT_EQ(GameSpeed(), 1.0f);
    EXPECT_FALSE(manager.Boosts().IsCurrentlyBoostSpeed());
    EXPECT_EQ(manager.Boosts().SpeedBoosterCount(), 0u);
    // The asset itself never counted down.
    EXPECT_FLOAT_EQ(boost.Duration(), 20.0f);
}

// The flag triples only the duration of a boost that starts: 20 × 3 = 60. Using it again while it
// runs adds the plain 20, giving 80 and not 120. The extension raises the duration event but no
// second apply event.
TEST_F(GameManagerBoostsTest, TheSameSpeedBoostAgainExtendsByItsPlainDurationEvenWhenTripleWasAsked) {
    auto& manager = Start();
    const auto boost = SpeedBoost("Quick", 1.0f, 20.0f);
    manager.UseSpeedBoost(&boost, true);
    EXPECT_FLOAT_EQ(manager.Boosts().CurrentRunningSpeedBoost()->Duration(), 60.0f);
    manager.UseSpeedBoost(&boost, true);
    EXPECT_FLOAT_EQ(manager.Boosts().CurrentRunningSpeedBoost()->Duration(), 80.0f);
    EXPECT_EQ(manager.Boosts().SpeedBoosterCount(), 1u);
    EXPECT_EQ(appliedBoosts.size(), 1u);
    EXPECT_EQ(durations, (std::vector<float>{80.0f}));
    // A null boost is ignored: nothing is queued and nothing is thrown.
    manager.UseSpeedBoost(nullptr, false);
    EXPECT_EQ(manager.Boosts().SpeedBoosterCount(), 1u);
}

TEST_F(GameManagerBoostsTest, AnotherSpeedBoostRunsAtOnceAndTheFirstResumesWhenItEnds) {
    auto& manager = Start();
    // Despite its variable name this one is the faster: 1 + 2 = 3 against 1 + 1 = 2 for the other.
    const auto slow = SpeedBoost("Triple Speed", 2.0f, 10.0f);
    const auto quick = SpeedBoost("Double Speed", 1.0f, 3.0f);
    manager.UseSpeedBoost(&slow, false);
    RealSecond();
    EXPECT_FLOAT_EQ(GameSpeed(), 3.0f);
    manager.UseSpeedBoost(&quick, false);
    ASSERT_EQ(appliedBoosts.size(), 2u);
    EXPECT_EQ(manager.Boosts().CurrentRunningSpeedBoost()->Id(), "Double Speed");
    for (int second = 0; second < 3; ++second) {
        RealSecond();
        EXPECT_FLOAT_EQ(GameSpeed(), 2.0f);
    }
    // The first waited with its 9 seconds; it takes over, and the screen is told so.
    RealSecond();
    EXPECT_EQ(manager.Boosts().CurrentRunningSpeedBoost()->Id(), "Triple Speed");
    EXPECT_FLOAT_EQ(GameSpeed(), 3.0f);
    // The tick that hands over also counts for the boost it resumes, so the waiting 9 seconds are
    // already 8 here.
    EXPECT_FLOAT_EQ(manager.Boosts().CurrentRunningSpeedBoost()->Duration(), 8.0f);
    ASSERT_EQ(appliedBoosts.size(), 3u);
    EXPECT_EQ(appliedBoosts.back(), manager.Boosts().CurrentRunningSpeedBoost());
}

// C is used last and runs first. Its single second is gone after one tick, and the second tick
// picks between A (3) and B (1.5). B wins as the smaller and gives 1 + 1.5 = 2.5.
TEST_F(GameManagerBoostsTest, TheSmallestWaitingModifierRunsNext) {
    auto& manager = Start();
    const auto a = SpeedBoost("A", 3.0f, 5.0f);
    const auto b = SpeedBoost("B", 1.5f, 5.0f);
    const auto c = SpeedBoost("C", 2.0f, 1.0f);
    manager.UseSpeedBoost(&a, false);
    manager.UseSpeedBoost(&b, false);
    manager.UseSpeedBoost(&c, false);
    RealSecond();
    RealSecond();
    EXPECT_EQ(manager.Boosts().CurrentRunningSpeedBoost()->Id(), "B");
    EXPECT_FLOAT_EQ(GameSpeed(), 2.5f);
}

// Unlike speed boosts, a second damage boost is not queued. The running one keeps its modifier of
// 1 and gains the plain 30 seconds, so 30 + 30 = 60 although the triple flag was set. The bonus
// goes from 1.5 to 2.5 at once, without waiting for a tick, and the player is told the same value.
TEST_F(GameManagerBoostsTest, ADamageBoostRaisesEveryTowerAndATripleOneWhileItRunsOnlyExtendsIt) {
    auto& manager = Start();
    EXPECT_FLOAT_EQ(manager.GlobalDamageBonus(), 1.5f);
    const auto plain = DamageBoost("Double Damage", 1.0f, 30.0f);
    const auto triple = DamageBoost("Triple Damage", 2.0f, 30.0f);
    manager.UseDamageBoost(&plain, false);
    EXPECT_FLOAT_EQ(manager.GlobalDamageBonus(), 2.5f);
    EXPECT_FLOAT_EQ(player.GlobalDamageBonus(), 2.5f);
    ASSERT_EQ(appliedBoosts.size(), 1u);
    manager.UseDamageBoost(&triple, true);
    EXPECT_FLOAT_EQ(manager.Boosts().CurrentRunningDamageBoost()->Duration(), 60.0f);
    EXPECT_FLOAT_EQ(manager.Boosts().CurrentRunningDamageBoost()->DamageModifier(), 1.0f);
    EXPECT_FLOAT_EQ(manager.GlobalDamageBonus(), 2.5f);
    EXPECT_EQ(appliedBoosts.size(), 1u);
    // Sixty ticks bring the boost to 0 while it still counts as running; the sixty-first removes
    // it and takes the bonus back to 1.5.
    for (int second = 0; second < 60; ++second) RealSecond();
    EXPECT_FLOAT_EQ(durations.back(), 0.0f);
    EXPECT_TRUE(manager.Boosts().IsCurrentlyBoostDamage());
    RealSecond();
    EXPECT_FALSE(manager.Boosts().IsCurrentlyBoostDamage());
    EXPECT_FLOAT_EQ(manager.GlobalDamageBonus(), 1.5f);
    EXPECT_FLOAT_EQ(player.GlobalDamageBonus(), 1.5f);
}

TEST_F(GameManagerBoostsTest, TheGoldBoostPaysItsModifierTimesTheWavesGoldAndShowsItsIndicator) {
    auto& manager = Start();
    GoldBoostData gold;
    gold.SetGoldModifier(100.0f);
    gold.SetDescription("Receive {0} gold");
    // The placeholder takes the amount that would be paid, 100 × 5 = 500, rather than the bare
    // modifier.
    EXPECT_EQ(gold.DisplayDescription(manager), "Receive 500 gold");
    gold.ApplyBoost(manager);
    EXPECT_EQ(player.gold, Big(500.0f));
    manager.Boosts().UseGoldBoost();
    // The payment and the indicator call together raise the apply event once, with null in place
    // of a boost, so a listener has to accept null.
    EXPECT_EQ(appliedBoosts, (std::vector<const BaseBoostData*>{nullptr}));
    std::vector<float> goldDurations;
    auto sub = manager.Boosts().OnGoldBoostDurationChanged.Subscribe([&](float seconds) { goldDurations.push_back(seconds); });
    manager.Boosts().ChangeGoldBoostDuration(12.0f);
    EXPECT_EQ(goldDurations, (std::vector<float>{12.0f}));
}

// Durations are held in seconds and described in minutes, 90 / 60 = 1.5 and 30 / 60 = 0.5, and a
// whole modifier is written without decimals. ApplyBoost starts the boost with its plain duration,
// not the tripled one.
TEST_F(GameManagerBoostsTest, BoostAssetsStartTheirBoostAndDescribeThemselves) {
    auto& manager = Start();
    auto speed = SpeedBoost("Double Speed", 1.0f, 90.0f);
    speed.SetDescription("+{0}x speed for {1} minutes");
    EXPECT_EQ(speed.DisplayDescription(manager), "+1x speed for 1.5 minutes");
    speed.ApplyBoost(manager);
    auto damage = DamageBoost("Double Damage", 0.5f, 30.0f);
    damage.SetDescription("+{0}x damage for {1} minutes");
    EXPECT_EQ(damage.DisplayDescription(manager), "+0.5x damage for 0.5 minutes");
    damage.ApplyBoost(manager);
    EXPECT_FLOAT_EQ(manager.Boosts().CurrentRunningSpeedBoost()->Duration(), 90.0f);
    EXPECT_FLOAT_EQ(manager.Boosts().CurrentRunningDamageBoost()->Duration(), 30.0f);
}

// Over several seeds: the damage crate drops on the tick its drawn time in the wave is reached.
TEST_F(GameManagerBoostsTest, ADamageCrateDropsWithinItsWindowAndTheNextTimeIsDrawnWhenItFliesOff) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        auto& manager = Start(true, seed);
        // Read now, because the drop replaces the value with the largest float.
        const float drawn = manager.AirDrops().PreferredTimeInWave();
        ASSERT_GE(drawn, 30.0f);
        ASSERT_LE(drawn, 60.0f);
        const int ticks = TicksUntil([this] { return damageCrate->IsShown(); }, 100);
        // The wave clock moves in whole ticks, so a drawn time of 41.3, for instance, is reached
        // on tick 42.
        EXPECT_EQ(ticks, static_cast<int>(std::ceil(drawn))) << seed;
        // The largest float stands for "no drop planned", which keeps a second crate from coming
        // while this one is in the air.
        EXPECT_EQ(manager.AirDrops().PreferredTimeInWave(), std::numeric_limits<float>::max());
        EXPECT_FLOAT_EQ(manager.AirDrops().CurrentTimeInWave(), 0.0f);
        EXPECT_FALSE(speedCrate->IsShown());
        // Unopened, it flies off at its path's end and the next drop time is drawn.
        TicksUntil([this] { return !damageCrate->IsShown(); }, 10);
        EXPECT_FALSE(damageCrate->IsShown());
        EXPECT_GE(manager.AirDrops().PreferredTimeInWave(), 30.0f);
        EXPECT_LE(manager.AirDrops().PreferredTimeInWave(), 60.0f);
        EXPECT_TRUE(dialogs.damage.empty());
    }
}

TEST_F(GameManagerBoostsTest, NoDamageCrateWhileADamageBoostRunsAndNoneBeforeTheRunStarts) {
    {
        // In a run that has not started no time is drawn and the wave clock stands still.
        auto& manager = Start(false);
        EXPECT_EQ(manager.AirDrops().PreferredTimeInWave(), std::numeric_limits<float>::max());
        TicksUntil([] { return false; }, 70);
        EXPECT_FALSE(damageCrate->IsShown());
        EXPECT_FLOAT_EQ(manager.AirDrops().CurrentTimeInWave(), 0.0f);
    }
    // Clears whatever the first game saved, so the second Start() begins from its own started
    // session alone.
    store = Engine::MemoryStore();
    auto& manager = Start();
    // Long enough to outlast the 70 ticks below.
    const auto boost = DamageBoost("Long", 1.0f, 1000.0f);
    manager.UseDamageBoost(&boost, false);
    TicksUntil([] { return false; }, 70);
    EXPECT_FALSE(damageCrate->IsShown());
    // The wave clock did run past the latest possible draw, so it was the boost that held the
    // crate back and not a stopped clock.
    EXPECT_GE(manager.AirDrops().CurrentTimeInWave(), 70.0f);
}

TEST_F(GameManagerBoostsTest, ANewWaveRestartsTheWaveClockAndDrawsAgain) {
    auto& manager = Start();
    TicksUntil([] { return false; }, 20);
    manager.GoToNextWave();
    EXPECT_FLOAT_EQ(manager.AirDrops().CurrentTimeInWave(), 0.0f);
    const int ticks = TicksUntil([this] { return damageCrate->IsShown(); }, 100);
    // Counted from the new wave. Had the clock kept its 20 ticks, a draw of 30 would have dropped
    // the crate after only 10.
    EXPECT_GE(ticks, 30);
    EXPECT_LE(ticks, 60);
}

TEST_F(GameManagerBoostsTest, TouchesHoldBackTheSpeedCrateUntilTheyStop) {
    // Equal ends make the draw certain, 10 seconds, while the huge loop time keeps the damage
    // crate out of the way. Both are set before Start(), which draws from them.
    config.inactiveTime = {10.0f, 10.0f};
    config.loopTime = {1.0e6f, 1.0e6f};
    auto& manager = Start();
    manager.SetInputHeld(true);
    // Holding for 25 ticks, well past the 10 needed, brings no crate. After the release a full 10
    // ticks are needed, so the time spent holding did not count.
    TicksUntil([] { return false; }, 25);
    EXPECT_FALSE(speedCrate->IsShown());
    manager.SetInputHeld(false);
    EXPECT_EQ(TicksUntil([this] { return speedCrate->IsShown(); }, 30), 10);
    // No speed crate while a speed boost runs.
    speedCrate->Hide();
    const auto boost = SpeedBoost("Quick", 1.0f, 1000.0f);
    manager.UseSpeedBoost(&boost, false);
    TicksUntil([] { return false; }, 40);
    EXPECT_FALSE(speedCrate->IsShown());
}

TEST_F(GameManagerBoostsTest, TappingACrateOpensItsDialogHidesItAndDrawsBothTimesAgain) {
    config.inactiveTime = {2.0f, 2.0f};
    auto& manager = Start();
    TicksUntil([this] { return speedCrate->IsShown(); }, 10);
    ASSERT_TRUE(speedCrate->IsShown());
    // A ray straight down through the crate picks it; one beside it does not.
    const auto at = speedCrate->Object().Position();
    EXPECT_TRUE(speedCrate->IsHitBy({{at.x, at.y + 20.0f, at.z}, {0.0f, -1.0f, 0.0f}}));
    EXPECT_FALSE(speedCrate->IsHitBy({{at.x + 5.0f, at.y + 20.0f, at.z}, {0.0f, -1.0f, 0.0f}}));
    game->Frames(30);
    EXPECT_GT(speedCrate->Spin(), 0.0f);
    speedCrate->Tap();
    ASSERT_EQ(dialogs.speed.size(), 1u);
    // Which of the two boosts is offered depends on a random draw, so either is accepted, but it
    // must be the config's own object.
    EXPECT_TRUE(dialogs.speed[0] == &config.doubleSpeedBoost || dialogs.speed[0] == &config.tripleSpeedBoost);
    EXPECT_FALSE(speedCrate->IsShown());
    // Hiding also removes the click handler, which is why the second tap below opens nothing.
    EXPECT_FALSE(speedCrate->onClick);
    EXPECT_FLOAT_EQ(manager.AirDrops().PreferredInactiveTime(), 2.0f);
    EXPECT_GE(manager.AirDrops().PreferredTimeInWave(), 30.0f);
    EXPECT_LE(manager.AirDrops().PreferredTimeInWave(), 60.0f);
    // A tap on a hidden crate does nothing.
    speedCrate->Tap();
    EXPECT_EQ(dialogs.speed.size(), 1u);
    EXPECT_EQ(speedCrate->Object().Position(), config.speedCrate.startPosition);
}

// The triple boost is chosen when the draw comes out at or below the chance, so a draw of exactly
// the chance (0 at 0 %) still gives it.
TEST_F(GameManagerBoostsTest, TheTripleDrawIncludesItsChance) {
    Engine::Random random(77);
    // Keeping the state lets the same draw be repeated: each choice below moves the stream on, so
    // it is put back first.
    const auto state = random.GetState();
    const float draw = random.Range(0.0f, 100.0f);
    struct Case {
        float chance;
        bool triple;
    };
    // Places the chance exactly on the draw, one float step below it, and at the top of the range.
    // Only the middle case gives the double boost. This needs a draw above 0, because there is no
    // smaller step from 0 towards 0.
    for (const Case c : {Case{draw, true}, Case{std::nextafter(draw, 0.0f), false}, Case{100.0f, true}}) {
        config.tripleSpeedPercentage = c.chance;
        config.tripleDamagePercentage = c.chance;
        random.SetState(state);
        EXPECT_EQ(&config.SpeedBoost(random) == &config.tripleSpeedBoost, c.triple) << c.chance;
        random.SetState(state);
        EXPECT_EQ(&config.DamageBoost(random) == &config.tripleDamageBoost, c.triple) << c.chance;
    }
    // A stream at state 0 draws exactly 0 next: at a chance of 0 the crate still holds the triple boost.
    config.tripleSpeedPercentage = 0.0f;
    random.SetState({0, state.increment});
    EXPECT_EQ(&config.SpeedBoost(random), &config.tripleSpeedBoost);
    // Repeats the state to show that the draw behind the choice above really was 0.
    random.SetState({0, state.increment});
    EXPECT_EQ(random.Range(0.0f, 100.0f), 0.0f);
}

// B runs because it was used last, and A waits. Ending sets B and the damage boost to 0, which
// makes the two duration events, and drops A, leaving a count of 1. The running boosts are removed
// by the next tick, which also restores the speed and the bonus.
TEST_F(GameManagerBoostsTest, EndingTheBoostsZeroesTheRunningOnesAndDropsTheWaitingOnes) {
    auto& manager = Start();
    const auto a = SpeedBoost("A", 2.0f, 50.0f);
    const auto b = SpeedBoost("B", 1.0f, 50.0f);
    const auto damage = DamageBoost("D", 1.0f, 50.0f);
    manager.UseSpeedBoost(&a, false);
    manager.UseSpeedBoost(&b, false);
    manager.UseDamageBoost(&damage, false);
    RealSecond();
    durations.clear();
    manager.Boosts().EndBoosts();
    EXPECT_EQ(durations, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(manager.Boosts().SpeedBoosterCount(), 1u);
    RealSecond();
    EXPECT_FALSE(manager.Boosts().IsCurrentlyBoostSpeed());
    EXPECT_FALSE(manager.Boosts().IsCurrentlyBoostDamage());
    EXPECT_EQ(manager.Boosts().SpeedBoosterCount(), 0u);
    EXPECT_FLOAT_EQ(GameSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(manager.GlobalDamageBonus(), 1.5f);
    // Nothing runs: ending again raises nothing.
    durations.clear();
    manager.Boosts().EndBoosts();
    EXPECT_TRUE(durations.empty());
}

// The boost adds to whatever base is set: 1.25 + 1 = 2.25. Resetting puts the base back to 1.
TEST_F(GameManagerBoostsTest, TheBaseSpeedIsWhatTheTicksComeBackTo) {
    auto& manager = Start();
    manager.Boosts().SetGlobalGameSpeedBonus(1.25f);
    RealSecond();
    EXPECT_FLOAT_EQ(GameSpeed(), 1.25f);
    const auto boost = SpeedBoost("Quick", 1.0f, 5.0f);
    manager.UseSpeedBoost(&boost, false);
    RealSecond();
    EXPECT_FLOAT_EQ(GameSpeed(), 2.25f);
    manager.Boosts().ResetGlobalGameSpeedBonus();
    EXPECT_FLOAT_EQ(manager.Boosts().GlobalGameSpeedBonus(), 1.0f);
    // A stopped game clock (a dialog that pauses) is left stopped.
    game->Time().SetGameSpeed(0.0f, true);
    // The boost still has seconds left here, yet the tick must not write its speed over the 0, or
    // the pause would end by itself.
    RealSecond();
    EXPECT_FLOAT_EQ(GameSpeed(), 0.0f);
}

}  // namespace
