// The field's show of a fight from the enemies' own events: each hit's number where the enemy stands
// (a critical hit marked), a puff and a flying coin for a kill, all gone once their time is over, and
// the boss's entrance only as it arrives.
#include "frontend/BattleEffects.h"
#include "support/TestEnemies.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::Frontend::BattleEffects;
using K590::Frontend::BattlefieldSnapshot;

class BattleEffectsTest : public testing::Test {
protected:
    BattlefieldSnapshot Shown() const {
        BattlefieldSnapshot snapshot;
        effects.AddTo(snapshot);
        return snapshot;
    }

    Engine::Scene scene;
    K590Test::TestEnemies enemies{scene, 100.0f};
    BattleEffects effects;
};

TEST_F(BattleEffectsTest, HitsRiseAsNumbersAndAKillLeavesAPuffAndACoinUntilTheirTimeIsOver) {
    auto& enemy = enemies.Make({3, 0, 5});
    effects.Follow({&enemy}, nullptr, 10.0f);
    enemy.ReceiveDamage(Big(30.0f));
    enemy.ReceiveDamage(Big(40.0f), true);
    auto shown = Shown();
    ASSERT_EQ(shown.numbers.size(), 2u);
    EXPECT_EQ(shown.numbers[0].text, "30");
    EXPECT_FALSE(shown.numbers[0].critical);
    EXPECT_TRUE(shown.numbers[1].critical);
    EXPECT_NEAR(shown.numbers[1].position.z, 5.0f, 1e-5f);
    EXPECT_TRUE(shown.puffs.empty());

    // The kill is told once the enemy has shrunk away.
    enemy.ReceiveDamage(Big(50.0f));
    ASSERT_TRUE(enemy.IsDead());
    EXPECT_TRUE(Shown().puffs.empty());
    for (int frame = 0; frame < 120 && enemy.Object().ActiveSelf(); ++frame) scene.Frame(1.0f / 60.0f);
    effects.Follow({&enemy}, nullptr, 10.2f);
    shown = Shown();
    ASSERT_EQ(shown.puffs.size(), 1u);
    EXPECT_NEAR(shown.puffs[0].position.x, 3.0f, 1e-5f);
    ASSERT_EQ(effects.Coins().size(), 1u);
    // Noted at the last frame's time, it has flown a fifth of a second since.
    EXPECT_NEAR(effects.Coins()[0].age, 0.2f / BattleEffects::kCoinSeconds, 1e-4f);
    EXPECT_EQ(shown.numbers.size(), 3u);

    // An enemy off the field is no longer followed: its hits show nothing.
    effects.Follow({}, nullptr, 10.2f + BattleEffects::kNumberSeconds);
    enemy.ReceiveDamage(Big(5.0f));
    shown = Shown();
    EXPECT_TRUE(shown.numbers.empty());
    EXPECT_TRUE(shown.puffs.empty());
    EXPECT_TRUE(effects.Coins().empty());
}

TEST_F(BattleEffectsTest, TheBossEntranceShowsOnceAsItArrives) {
    auto& boss = enemies.Make({0, 0, 0}, true);
    effects.Follow({&boss}, &boss, 1.0f);
    EXPECT_NEAR(Shown().bossEntrance, 0.0f, 1e-5f);
    effects.Follow({&boss}, &boss, 1.0f + BattleEffects::kEntranceSeconds * 0.5f);
    EXPECT_NEAR(Shown().bossEntrance, 0.5f, 1e-4f);
    effects.Follow({&boss}, &boss, 1.01f + BattleEffects::kEntranceSeconds);
    EXPECT_LT(Shown().bossEntrance, 0.0f);
}

}  // namespace

namespace {

// The gold counter swells when the kill's coin reaches it, not when the kill happens.
TEST_F(BattleEffectsTest, TheGoldCounterSwellsAsTheCoinArrivesNotAtTheKill) {
    auto& enemy = enemies.Make({3, 0, 5});
    effects.Follow({&enemy}, nullptr, 10.0f);
    enemy.ReceiveDamage(Big(500.0f));
    ASSERT_TRUE(enemy.IsDead());
    for (int frame = 0; frame < 120 && enemy.Object().ActiveSelf(); ++frame) scene.Frame(1.0f / 60.0f);
    effects.Follow({&enemy}, nullptr, 10.1f);
    ASSERT_TRUE(effects.CoinsInFlight());
    EXPECT_EQ(effects.ArrivalScale(), 1.0f) << "at the kill";
    effects.Follow({}, nullptr, 10.0f + BattleEffects::kCoinSeconds * 0.9f);
    EXPECT_EQ(effects.ArrivalScale(), 1.0f) << "on its way";

    // The coin was born at the kill's frame (10.0) and lands kCoinSeconds later.
    const float landed = 10.0f + BattleEffects::kCoinSeconds;
    effects.Follow({}, nullptr, landed + 0.05f);
    EXPECT_FALSE(effects.CoinsInFlight());
    EXPECT_GT(effects.ArrivalScale(), 1.1f) << "just arrived";
    effects.Follow({}, nullptr, landed + BattleEffects::kArrivalSeconds);
    EXPECT_EQ(effects.ArrivalScale(), 1.0f) << "settled";
}

}  // namespace
