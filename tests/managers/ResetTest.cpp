// A reset of the run: what it pays and charges, what it clears and what survives it, that the
// stored game restarts as the new run, and that resetting twice counts no tower bonus twice.
#include "game/Game.h"
#include "game/data/boosters/DamageBoostData.h"
#include "game/data/boosters/SpeedBoostData.h"
#include "game/player/ResetReward.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::Data::Achievements::AchievementType;
using K590::Managers::GameManager;
using K590::Managers::PlayerController;
using K590::Player::ResetReward;

// Checks the reward arithmetic on its own, without a game. The later tests rely on these figures
// when they compare a purse before and after a reset.
TEST(ResetReward, MedalsGemsAndPricesFollowTheWaveReached) {
    struct Case {
        std::int32_t wave;
        float medalBonus;
        float base;
        float paid;
    };
    // The bonus is a fraction added on top of the base: at wave 50, 112500 with a bonus of 0.2
    // gives 112500 * 1.2 = 135000. With a bonus of 0 the two amounts are equal.
    for (const Case& c : {Case{20, 0.0f, 55000.0f, 55000.0f}, Case{50, 0.2f, 112500.0f, 135000.0f}}) {
        SCOPED_TRACE("wave " + std::to_string(c.wave));
        EXPECT_EQ(ResetReward::BaseMedals(c.wave), Big(c.base));
        EXPECT_EQ(ResetReward::Medals(c.wave, c.medalBonus), Big(c.paid));
    }
    EXPECT_EQ(ResetReward::GemPrice(20, false, false), 0);
    // The first flag keeps the wave, the second doubles the medals, and the prices add up: at wave
    // 50 keeping costs 10 and both cost 35, so doubling accounts for 25.
    EXPECT_EQ(ResetReward::GemPrice(50, true, false), 10);
    EXPECT_EQ(ResetReward::GemPrice(50, true, true), 35);
    EXPECT_EQ(ResetReward::GemPrice(51, false, true), 25);
    // One gem for each wave gained since the wave kept by the last reset: 60 - 50 = 10.
    EXPECT_EQ(ResetReward::Gems(60, 50), 10);
    // A run that kept a wave and then lost waves pays nothing rather than taking gems.
    EXPECT_EQ(ResetReward::Gems(48, 50), 0);
}

// Runs a whole game on an in-memory store. Start can be called again inside a test to stand for
// closing and reopening the game, since the store outlives each game built on it.
class ResetTest : public testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start() {
        // The old game has to be gone before the next is built. Assigning alone would construct
        // the new one first, and two games would share the store for a while.
        game.reset();
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 5, K590Test::ShippedAssets()});
        game->Frame();
    }
    GameManager& Manager() { return game->Manager(); }
    PlayerController& Player() { return game->Player(); }
    // Looked up on each call, so it stays right after Start has replaced the game. A reference
    // kept from before Start would not.
    K590::Data::Tower::TowerData& Gun() { return *Player().Towers()["Gattling Gun"]; }

    // The gun on the first pedestal, the run started and moved on to `wave`.
    void PlayTo(std::int32_t wave) {
        // Takes for granted that the map has a pedestal and, when called a second time in a test,
        // that the reset before it has freed the first one.
        auto* pedestal = game->MapController().SessionPedestals().front();
        Manager().SelectPedestal(pedestal);
        Manager().SpawnTower(&Gun());
        Manager().StartGame();
        Manager().GoToWave(wave);
        // Gives the run gold, so that a reset has something to clear.
        Player().ReceiveGold(Big(5000.0f));
    }
    std::string Session() const { return store.GetString(GameManager::SessionSaveKey).value_or(""); }

    // Members are destroyed in reverse order, so the game, declared last, goes before the store,
    // clock and log it was given. Keep it last.
    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    std::unique_ptr<K590::Game> game;
};

TEST_F(ResetTest, APlainResetPaysTheRunAndStartsAFreshOneThatTheStoreKeeps) {
    PlayTo(20);
    const Big medals = Player().PlayerData()->Medal();
    const Big gems = Player().PlayerData()->Gem();
    // Lowered on purpose: a bar that was already full could not show that the reset refills it.
    Player().PlayerData()->SetMana(3.0f);
    int resets = 0;
    const auto subscription = Manager().OnGameReset.Subscribe([&] { ++resets; });
    // No wave was kept before, so all 20 waves count: 20 - 0 = 20.
    EXPECT_EQ(Manager().CurrentResetGem(), 20);

    ASSERT_TRUE(Manager().ResetGame(false, false));
    EXPECT_EQ(resets, 1);
    const auto& profile = *Player().PlayerData();
    EXPECT_EQ(profile.Medal(), medals + Big(55000.0f));
    EXPECT_EQ(profile.Gem(), gems + Big(20.0f));
    EXPECT_EQ(profile.Gold(), Big::Zero);
    EXPECT_EQ(profile.ResetTime(), 1);
    // Full: a new player's bar holds 100, and the gun adds nothing to it.
    EXPECT_FLOAT_EQ(profile.Mana(), 100.0f);
    EXPECT_EQ(Player()[AchievementType::ResetWaves]->Count(), Big::One);
    // The new run: wave 1, not started, every pedestal free and the gun back in the list.
    const auto* session = Manager().SessionData();
    EXPECT_EQ(session->CurrentWave(), 1);
    EXPECT_EQ(session->LastResetWave(), 0);
    EXPECT_FALSE(session->IsStarted());
    EXPECT_FALSE(session->IsStartable());
    for (const auto* pedestal : game->MapController().SessionPedestals()) EXPECT_EQ(pedestal->Tower(), nullptr);
    EXPECT_FALSE(Player().Towers().IsTowerDeployed(&Gun()));
    // An empty or missing record would pass this check as well; the next one, which wants the wave
    // in the text, rules that out.
    EXPECT_EQ(Session().find("Gattling Gun"), std::string::npos);
    EXPECT_NE(Session().find(R"("currentWave":1)"), std::string::npos);

    // Closing and starting again finds the new run, the reward and the full mana bar.
    const Big medalsAfter = profile.Medal();
    // This destroys the game that `profile` and `session` came from, so neither may be used below.
    // The medals were copied beforehand, and the rest is fetched anew.
    Start();
    EXPECT_EQ(Manager().SessionData()->CurrentWave(), 1);
    EXPECT_FALSE(Manager().SessionData()->IsStarted());
    EXPECT_EQ(Player().PlayerData()->Medal(), medalsAfter);
    EXPECT_EQ(Player().PlayerData()->Gold(), Big::Zero);
    EXPECT_EQ(Player().PlayerData()->ResetTime(), 1);
    EXPECT_FLOAT_EQ(Player().PlayerData()->Mana(), 100.0f);
    EXPECT_EQ(game->GetScene().ErrorCount(), 0u);
    // The message is streamed only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(ResetTest, KeepingTheWaveAndDoublingCostGemsAndTheNextResetPaysOnlyTheWavesGained) {
    PlayTo(50);
    // 40 gems cover the price of 35 by themselves, whatever the purse held and whether or not the
    // reward counts towards it.
    Player().ReceiveGem(Big(40.0f));
    const Big medals = Player().PlayerData()->Medal();
    const Big gems = Player().PlayerData()->Gem();

    ASSERT_TRUE(Manager().ResetGame(true, true));
    // Wave 50 pays 112 500 medals (see above), doubled.
    EXPECT_EQ(Player().PlayerData()->Medal(), medals + Big(225000.0f));
    // Wave 50 pays 50 gems and the two options cost 10 + 25, so the purse grows by 15.
    EXPECT_EQ(Player().PlayerData()->Gem(), gems + Big(50.0f) - Big(35.0f));
    EXPECT_EQ(Manager().SessionData()->CurrentWave(), 50);
    EXPECT_EQ(Manager().SessionData()->LastResetWave(), 50);
    EXPECT_EQ(Manager().CurrentResetGem(), 0);

    PlayTo(60);
    // Counted from the kept wave and not from the start: 60 - 50 = 10.
    EXPECT_EQ(Manager().CurrentResetGem(), 10);
    const Big before = Player().PlayerData()->Gem();
    ASSERT_TRUE(Manager().ResetGame(false, false));
    EXPECT_EQ(Player().PlayerData()->Gem(), before + Big(10.0f));
    EXPECT_EQ(Manager().SessionData()->CurrentWave(), 1);
}

TEST_F(ResetTest, AnOptionThePurseDoesNotCoverChangesNothing) {
    PlayTo(40);
    // Empties the purse. The gems this run would pay out do not help: both options are still
    // refused below.
    Player().UseGem(Player().PlayerData()->Gem().ToFloat());
    const std::string session = Session();
    const Big medals = Player().PlayerData()->Medal();

    EXPECT_FALSE(Manager().ResetGame(false, true));
    EXPECT_FALSE(Manager().ResetGame(true, false));
    EXPECT_EQ(Session(), session);
    EXPECT_EQ(Player().PlayerData()->Medal(), medals);
    EXPECT_TRUE(Manager().SessionData()->IsStarted());
    EXPECT_TRUE(Player().Towers().IsTowerDeployed(&Gun()));
}

TEST_F(ResetTest, TwoResetsInARowLeaveThePlayerWideTermsAsAFreshStartHasThem) {
    struct Terms {
        float criticalChance, criticalDamage, range, attackSpeed, damage, globalDamage;
        Big gunDamage;
        bool operator==(const Terms&) const = default;
    };
    const auto terms = [this] {
        return Terms{Player().Modifiers().CriticalChanceModifier(), Player().Modifiers().CriticalDamageModifier(), Player().Modifiers().RangeModifier(),
                     Player().Modifiers().AttackSpeedModifier(), Player().Modifiers().DamageModifier(), Manager().GlobalDamageBonus(),
                     Gun().Damage()};
    };
    // Towers whose ranks add to the player-wide terms.
    for (const char* name : {"Rocket Battery", "Storm Coil", "Whirlwind Launcher", "Celestial Array"}) {
        Player().Towers().AddTower(name);
        Player().Towers()[name]->RankUp(250);
    }
    // The ranks must be in the store before Start, because the next game reads its towers from
    // there.
    Player().SavePlayerData();
    Start();
    const Terms fresh = terms();
    // The towers' player-wide enhancements are in the terms, once each.
    ASSERT_GT(fresh.criticalChance, 0.0f);
    ASSERT_GT(fresh.attackSpeed, 0.0f);
    ASSERT_GT(Player().MedalBonus(), 0.0f);
    const float medalBonus = Player().MedalBonus();
    const float gameSpeedBonus = Manager().Boosts().GlobalGameSpeedBonus();
    ASSERT_GT(gameSpeedBonus, 1.0f);

    PlayTo(25);
    ASSERT_TRUE(Manager().ResetGame(false, false));
    PlayTo(30);
    ASSERT_TRUE(Manager().ResetGame(false, false));
    const Terms after = terms();
    // Compared exactly, not within a tolerance, so even a small rounding remainder from taking a
    // bonus off and adding it again would fail. One check per term lets a failure name the term.
    EXPECT_EQ(after.criticalChance, fresh.criticalChance);
    EXPECT_EQ(after.criticalDamage, fresh.criticalDamage);
    EXPECT_EQ(after.range, fresh.range);
    EXPECT_EQ(after.attackSpeed, fresh.attackSpeed);
    EXPECT_EQ(after.damage, fresh.damage);
    EXPECT_EQ(after.globalDamage, fresh.globalDamage);
    EXPECT_EQ(after.gunDamage, fresh.gunDamage);
    EXPECT_EQ(Player().MedalBonus(), medalBonus);
    EXPECT_EQ(Manager().Boosts().GlobalGameSpeedBonus(), gameSpeedBonus);
}

TEST_F(ResetTest, AResetEndsTheRunningBoostsAndTheNextRealSecondBringsBackTheBaseSpeedAndDamage) {
    PlayTo(20);
    auto& manager = Manager();
    K590::Data::Boosters::SpeedBoostData speed;
    speed.SetId("Quick");
    speed.SetSpeedModifier(2.0f);
    speed.SetDuration(60.0f);
    K590::Data::Boosters::DamageBoostData damage;
    damage.SetId("Strong");
    damage.SetDamageModifier(1.0f);
    damage.SetDuration(60.0f);
    // A new player with the gun alone: base speed 1 and damage bonus 1, each boost adding its modifier.
    ASSERT_FLOAT_EQ(manager.GlobalDamageBonus(), 1.0f);
    manager.UseSpeedBoost(&speed, false);
    manager.UseDamageBoost(&damage, false);
    game->Frames(60);
    // Base 1 plus the boost's 2 makes 3; for damage, 1 plus 1 makes 2.
    ASSERT_FLOAT_EQ(game->Time().GetGameSpeed(), 3.0f);
    ASSERT_FLOAT_EQ(manager.GlobalDamageBonus(), 2.0f);

    // Subscribed only after the frames above, so the count holds what the reset itself reports and
    // none of the earlier ticking.
    int told = 0;
    const auto subscription = manager.Boosts().OnBoostDurationChanged.Subscribe([&](const auto*) { ++told; });
    ASSERT_TRUE(manager.ResetGame(false, false));
    // Both indicators are told at once that their boost is over.
    EXPECT_EQ(told, 2);
    // Straight after the reset the boost object is still there with its time used up. It is gone,
    // and the pointer null, only once the frames below have run.
    EXPECT_LE(manager.Boosts().CurrentRunningSpeedBoost()->Duration(), 0.0f);
    game->Frames(60);
    EXPECT_FLOAT_EQ(game->Time().GetGameSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(manager.GlobalDamageBonus(), 1.0f);
    EXPECT_EQ(manager.Boosts().CurrentRunningSpeedBoost(), nullptr);
}

}  // namespace
