// The game manager's share of the timed bonuses: what coming back with a started run, the next wave
// and a push-back plan, when the icons are asked for, what going away hides, and the claims it
// forwards to the bonuses with the player's currencies.
#include "game/Game.h"
#include "support/FakePlayer.h"
#include "support/ManagerStage.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::Data::Bonus::BonusKind;
using K590::Managers::GameManager;

// Says whether a video is available and ignores requests, since these tests need the broker just
// to decide if an icon may be planned.
struct ReadyBroker : K590::Data::Ads::IAdvertisementBroker {
    bool IsReady() const override { return ready; }
    void RequestVideoAd(std::function<void()>) override {}
    bool ready = true;
};

class GameManagerBonusTest : public testing::Test {
protected:
    struct Raised {
        std::string what;
        BonusKind kind;
    };

    // The game on the fixture's store, with a run that has started when `started`, after its start-up.
    GameManager& Start(bool started) {
        if (started) {
            store.SetString(GameManager::SessionSaveKey, R"({"currentWave":40,"isStarted":true})");
        }
        game = std::make_unique<K590Test::ManagerStage>(store, clock, log, 1, player, map);
        auto& manager = game->Manager();
        // Broker, settings and subscriptions are in place before the first frame, because a
        // resumed run plans its icons during start-up.
        manager.SetAdvertisementBroker(&broker);
        manager.Bonuses().SetBonusSettings(settings);
        shown = manager.Bonuses().OnShowBonus.Subscribe([this](BonusKind kind) { events.push_back({"show", kind}); });
        hidden = manager.Bonuses().OnHideBonus.Subscribe([this](BonusKind kind) { events.push_back({"hide", kind}); });
        // The first frame starts the game; the launch's resume routine goes on in the next.
        game->Frames(2);
        return manager;
    }
    void Seconds(float seconds) { game->Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Turns the events into pairs, which GoogleTest can compare and print without extra operators.
    std::vector<std::pair<std::string, BonusKind>> Seen() const {
        std::vector<std::pair<std::string, BonusKind>> seen;
        for (const auto& event : events) seen.emplace_back(event.what, event.kind);
        return seen;
    }


    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow + 12 * Engine::kTicksPerHour};
    std::vector<std::string> messages;
    // Messages are recorded so that a test can check that nothing was logged.
    Engine::Log log = Engine::Log::Recording(messages);
    K590Test::FakePlayer player;
    ReadyBroker broker;
    K590::Data::Bonus::BonusAssets settings;
    K590Test::IdleMap map;
    // Declared after the store, clock, player, broker and map it uses, so it is destroyed before
    // them.
    std::unique_ptr<K590Test::ManagerStage> game;
    Engine::Subscription shown;
    Engine::Subscription hidden;
    std::vector<Raised> events;
};

TEST_F(GameManagerBonusTest, AResumedRunShowsTheGemAndGoldIconsAfterTheirDelays) {
    // The gold icon is due after four seconds, between the 3.9 and 4.1 checked below. The gem
    // icon's ten seconds have passed by the last check, at 10.1.
    settings.gold.minimumTimeBetweenClaim = 4.0f;
    Start(true);
    Seconds(3.9f);
    EXPECT_TRUE(events.empty());
    Seconds(0.2f);
    EXPECT_EQ(Seen(), (std::vector<std::pair<std::string, BonusKind>>{{"show", BonusKind::Gold}}));
    Seconds(6.0f);
    EXPECT_EQ(Seen(), (std::vector<std::pair<std::string, BonusKind>>{{"show", BonusKind::Gold}, {"show", BonusKind::Gem}}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(GameManagerBonusTest, NothingIsPlannedBeforeTheRunStartsOrWithoutAVideo) {
    Start(false);
    Seconds(30.0f);
    EXPECT_TRUE(events.empty());
    // The video is taken away before the run starts, so the next wave, which would plan the gem
    // icon, finds none to offer.
    broker.ready = false;
    game->Manager().StartGame();
    game->Manager().GoToNextWave();
    Seconds(30.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(GameManagerBonusTest, TheNextWavePlansTheGemIcon) {
    auto& manager = Start(false);
    manager.StartGame();
    manager.GoToNextWave();
    // 9.9 seconds is just short of the gem icon's delay, and 0.2 more passes it.
    Seconds(9.9f);
    EXPECT_TRUE(events.empty());
    Seconds(0.2f);
    EXPECT_EQ(Seen(), (std::vector<std::pair<std::string, BonusKind>>{{"show", BonusKind::Gem}}));
}

TEST_F(GameManagerBonusTest, TheThirdPushBackPlansTheMedalIconAndAReturnForgivesThem) {
    auto& manager = Start(true);
    // Both bonuses are claimed first and given 20 seconds, so that their icons are out of the way
    // before the events are cleared.
    manager.Bonuses().GemBonus().Claim(player);
    manager.Bonuses().GoldBonus().Claim(player, 40, 0);
    Seconds(20.0f);
    events.clear();
    manager.GoToPreviousWave();
    manager.GoToPreviousWave();
    // Two push-backs plan nothing, even after a wait twice as long as the medal icon's delay.
    Seconds(20.0f);
    EXPECT_TRUE(events.empty());
    manager.GoToPreviousWave();
    // The run was resumed at wave 40, and three steps back give 37.
    EXPECT_EQ(manager.CurrentWaveIndex(), 37);
    Seconds(10.1f);
    EXPECT_EQ(Seen(), (std::vector<std::pair<std::string, BonusKind>>{{"show", BonusKind::Medal}}));

    // Away and back: the gem icon goes, the push-backs and the stay's gems are forgotten.
    events.clear();
    game->Pause(true);
    game->Frame();
    EXPECT_EQ(Seen(), (std::vector<std::pair<std::string, BonusKind>>{{"hide", BonusKind::Gem}}));
    // Going away hides the icon but keeps the gems counted for the stay; the return clears that
    // count, together with the push-backs.
    EXPECT_EQ(manager.Bonuses().GemBonus().TotalReceivedInSession(), 2);
    game->Pause(false);
    game->Frame();
    EXPECT_EQ(manager.Bonuses().MedalBonus().TotalDecreasedInSession(), 0);
    EXPECT_EQ(manager.Bonuses().GemBonus().TotalReceivedInSession(), 0);
}

TEST_F(GameManagerBonusTest, ClaimsPayThePlayer) {
    settings.gold.amount = Big(1000.0f);
    settings.gold.waveMultiplier = 0.5f;
    settings.gold.resetMultiplier = 2.0f;
    auto& manager = Start(true);
    // Set after the start, and the amount below still uses it, so the player's resets are read
    // when the amount is asked for.
    player.resetTime = 3;
    player.gem = Big(5.0f);
    // Wave 40 x 0.5 gives 20 and 3 resets x 2 give 6; 1000 x (20 + 6) = 26000.
    EXPECT_EQ(manager.Bonuses().GoldBonusAmount(), Big(26000.0f));
    manager.Bonuses().ClaimGoldBonus();
    EXPECT_EQ(player.gold, Big(26000.0f));
    manager.Bonuses().ClaimGemBonus();
    EXPECT_EQ(player.gem, Big(7.0f));
    manager.Bonuses().ClaimMedalBonus();
    EXPECT_EQ(player.medal, Big(2.0f));
    // With true the doubled claim costs one gem, 7 to 6, and pays four medals, 2 to 6. With false
    // it pays the same four and leaves the gems alone.
    manager.Bonuses().ClaimDoubleMedalBonus(true);
    EXPECT_EQ(player.gem, Big(6.0f));
    EXPECT_EQ(player.medal, Big(6.0f));
    manager.Bonuses().ClaimDoubleMedalBonus(false);
    EXPECT_EQ(player.gem, Big(6.0f));
    EXPECT_EQ(player.medal, Big(10.0f));
    EXPECT_EQ(manager.Bonuses().MedalBonus().Data()->Claimed(), 6);
    // Each claim is stored under its bonus's own key.
    EXPECT_TRUE(store.HasKey(K590::Data::Bonus::GemBonus::DefaultKey));
    EXPECT_TRUE(store.HasKey(K590::Data::Bonus::GoldBonus::DefaultKey));
    EXPECT_TRUE(store.HasKey(K590::Data::Bonus::MedalBonus::DefaultKey));
}

TEST_F(GameManagerBonusTest, AuthoredKeysNameTheRecords) {
    // The key has to be set before Start, which passes the settings on. The default key must then
    // stay unused.
    settings.gem.key = "Test.Gem";
    auto& manager = Start(true);
    manager.Bonuses().ClaimGemBonus();
    EXPECT_TRUE(store.HasKey("Test.Gem"));
    EXPECT_FALSE(store.HasKey(K590::Data::Bonus::GemBonus::DefaultKey));
}

}  // namespace
