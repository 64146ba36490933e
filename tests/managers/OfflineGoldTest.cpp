// Offline gold: the offer for the time away (as the profile's bonus and the tutorial allow), the
// return to a started run that makes it, the offer grown by a second return, and its three ways of
// being taken, each paid once.
#include "engine/ui/DialogService.h"
#include "game/Game.h"
#include "game/managers/OfflineGoldOffer.h"
#include "game/ui/offlinegold/OfflineGoldDialog.h"
#include "support/FakePlayer.h"
#include "support/ShippedAssets.h"
#include "support/ShippedStrings.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::Managers::OfflineGoldOffer;

struct OfferCase {
    const char* name;
    float minutes;
    float bonus;
    std::int32_t tutorialState;
    std::optional<float> offered;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class OfflineGoldOfferTest : public testing::TestWithParam<OfferCase> {};

TEST_P(OfflineGoldOfferTest, PaysTenKillsAMinuteWithTheBonusOnceTheTutorialIsDone) {
    const auto& c = GetParam();
    K590Test::FakePlayer player;
    player.offlineGoldBonus = c.bonus;
    player.tutorialState = c.tutorialState;
    OfflineGoldOffer offer;
    offer.Connect(player);
    int changes = 0;
    auto followed = offer.OnOfferChanged.Subscribe([&] { ++changes; });
    offer.Receive(c.minutes, Big(7.0f));
    ASSERT_EQ(offer.Offer().has_value(), c.offered.has_value());
    EXPECT_EQ(changes, c.offered ? 1 : 0);
    if (c.offered) {
        EXPECT_EQ(*offer.Offer(), Big(*c.offered));
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, OfflineGoldOfferTest,
                         testing::Values(OfferCase{"TenMinutes", 10.0f, 0.0f, 18, 700.0f},
                                         OfferCase{"AQuarterMore", 10.0f, 0.25f, 18, 875.0f},
                                         OfferCase{"TutorialNotFinished", 10.0f, 0.0f, 17, std::nullopt},
                                         OfferCase{"NoTime", 0.0f, 0.0f, 18, std::nullopt},
                                         OfferCase{"ClockSetBack", -30.0f, 0.0f, 18, std::nullopt}),
                         [](const testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

// A video broker whose videos the test finishes by hand.
struct FakeBroker final : K590::Data::Ads::IAdvertisementBroker {
    bool IsReady() const override { return ready; }
    void RequestVideoAd(std::function<void()> onRewarded) override {
        ++requests;
        reward = std::move(onRewarded);
    }
    bool ready = true;
    int requests = 0;
    std::function<void()> reward;
};

TEST(OfflineGoldTakingTest, EachWayPaysTheWholeOfferOnce) {
    K590Test::FakePlayer player;
    OfflineGoldOffer offer;
    offer.Connect(player);

    // Doubling with the last gem leaves none.
    player.gem = Big::One;
    offer.Receive(10.0f, Big(7.0f));
    EXPECT_TRUE(offer.CanDoubleWithGem());
    EXPECT_TRUE(offer.CollectDoubledWithGem());
    EXPECT_EQ(player.gem, Big::Zero);
    EXPECT_EQ(player.gold, Big(1400.0f));
    EXPECT_FALSE(offer.Offer());
    EXPECT_FALSE(offer.Collect());

    // Without a gem the gem button does nothing.
    offer.Receive(10.0f, Big(7.0f));
    EXPECT_FALSE(offer.CanDoubleWithGem());
    EXPECT_FALSE(offer.CollectDoubledWithGem());
    EXPECT_TRUE(offer.Collect());
    EXPECT_EQ(player.gold, Big(2100.0f));

    // A video: no second request while one waits, and its reward pays once.
    FakeBroker broker;
    offer.Receive(10.0f, Big(7.0f));
    EXPECT_TRUE(offer.DoubleWithVideo(broker));
    EXPECT_TRUE(offer.IsWaitingForVideo());
    EXPECT_FALSE(offer.DoubleWithVideo(broker));
    EXPECT_EQ(broker.requests, 1);
    auto reward = broker.reward;
    reward();
    reward();
    EXPECT_EQ(player.gold, Big(3500.0f));
    EXPECT_FALSE(offer.IsWaitingForVideo());

    // Taken once while the video played, the late reward finds nothing to double.
    offer.Receive(10.0f, Big(7.0f));
    EXPECT_TRUE(offer.DoubleWithVideo(broker));
    EXPECT_TRUE(offer.Collect());
    broker.reward();
    EXPECT_EQ(player.gold, Big(4200.0f));
    // No video ready: nothing asked.
    offer.Receive(10.0f, Big(7.0f));
    broker.ready = false;
    EXPECT_FALSE(offer.DoubleWithVideo(broker));
}

class OfflineGoldGameTest : public testing::Test {
protected:
    std::unique_ptr<K590::Game> Start() {
        auto game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 5, K590Test::ShippedAssets()});
        game->Frames(2);
        return game;
    }
    // A started run on wave 12 of a player past the tutorial, quit at the clock's moment.
    void FinishedTutorialRun() {
        auto game = Start();
        game->Player().SetTutorialState(18);
        game->Manager().StartGame();
        game->Manager().GoToWave(12);
        game->Quit();
    }
    static Big TenMinutes(K590::Game& game) { return game.Manager().CurrentWaveGoldDrop() * 10.0f * 10.0f; }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    const Engine::Log log{[](Engine::LogLevel, const std::string&) {}};
};

struct AwayCase {
    const char* name;
    std::int64_t awaySeconds;
    bool paid;
};

void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class OfflineGoldAwayTest : public OfflineGoldGameTest, public testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineGoldAwayTest, AStartAfterTimeAwayOffersItsGold) {
    FinishedTutorialRun();
    clock.Advance(GetParam().awaySeconds * Engine::kTicksPerSecond);
    auto game = Start();
    const auto& offer = game->Manager().OfflineGold().Offer();
    ASSERT_EQ(offer.has_value(), GetParam().paid);
    if (GetParam().paid) {
        EXPECT_EQ(*offer, TenMinutes(*game));
    }
}

INSTANTIATE_TEST_SUITE_P(Returns, OfflineGoldAwayTest,
                         testing::Values(AwayCase{"FiveMinutesFiftyNine", 5 * 60 + 59, false}, AwayCase{"TenMinutes", 600, true},
                                         AwayCase{"ClockSetBackAnHour", -3600, false}),
                         [](const testing::TestParamInfo<AwayCase>& info) { return std::string(info.param.name); });

TEST_F(OfflineGoldGameTest, BeforeTheTutorialIsDoneNothingIsOffered) {
    {
        auto game = Start();
        game->Manager().StartGame();
        game->Quit();
    }
    clock.Advance(8 * Engine::kTicksPerHour);
    EXPECT_FALSE(Start()->Manager().OfflineGold().Offer());
}

// The time away is stored as paid for with the offer: a game that dies without quitting, even
// before the gold is taken, offers that time no second time.
TEST_F(OfflineGoldGameTest, TheSameTimeAwayIsNeverOfferedTwice) {
    FinishedTutorialRun();
    clock.Advance(600 * Engine::kTicksPerSecond);
    {
        auto crashed = Start();
        ASSERT_TRUE(crashed->Manager().OfflineGold().Offer());
    }
    clock.Advance(60 * Engine::kTicksPerSecond);
    EXPECT_FALSE(Start()->Manager().OfflineGold().Offer());
}

// Two trips to the background without collecting: one dialog, whose amount is both offers; the gem
// doubling pays it twice over, written at once.
TEST_F(OfflineGoldGameTest, TwoReturnsShowOneDialogWithTheSumAndTheGemDoublesIt) {
    FinishedTutorialRun();
    auto game = Start();
    Engine::Clock dialogClock{"Dialogs", nullptr};
    Engine::DialogService dialogs(dialogClock);
    K590::UI::OfflineGold::OfflineGoldDialog dialog(game->Manager(), dialogs, K590Test::ShippedStrings());
    EXPECT_FALSE(dialog.IsShown());
    for (int trip = 0; trip < 2; ++trip) {
        game->Pause(true);
        game->Frames(2);
        clock.Advance(600 * Engine::kTicksPerSecond);
        game->Pause(false);
        game->Frames(2);
    }
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    const Big offered = TenMinutes(*game) * 2.0f;
    EXPECT_EQ(dialog.Gold(), offered);
    EXPECT_EQ(dialog.Message(), "While you were away, your towers earned " + offered.ToString() + " gold");
    EXPECT_EQ(dialog.DoubleLabel(), "<sprite name=icon_gold> " + (offered * 2.0f).ToString());
    // The gem button is on the double panel.
    EXPECT_FALSE(dialog.IsGemInteractable());
    dialog.Collectx2();
    EXPECT_TRUE(dialog.IsGemInteractable());
    const auto* profile = game->Player().PlayerData();
    const Big gold = profile->Gold();
    const Big gems = profile->Gem();
    dialog.DoubleWithGem();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(profile->Gold(), gold + offered * 2.0f);
    EXPECT_EQ(profile->Gem(), gems - Big::One);
    EXPECT_FALSE(game->Player().HasUnsavedChanges());
    EXPECT_EQ(store.GetString(K590::Managers::PlayerController::PlayerDataGoldKey), Engine::DumpJson(Engine::Json(profile->Gold())));
}

// The back key closes the dialog: the gold is taken once, not lost.
TEST_F(OfflineGoldGameTest, ClosingTheDialogTakesTheGoldOnce) {
    FinishedTutorialRun();
    clock.Advance(600 * Engine::kTicksPerSecond);
    auto game = Start();
    Engine::Clock dialogClock{"Dialogs", nullptr};
    Engine::DialogService dialogs(dialogClock);
    K590::UI::OfflineGold::OfflineGoldDialog dialog(game->Manager(), dialogs, K590Test::ShippedStrings());
    ASSERT_TRUE(dialog.IsShown());
    const Big gold = game->Player().PlayerData()->Gold();
    dialogs.HideAll();
    EXPECT_EQ(game->Player().PlayerData()->Gold(), gold + TenMinutes(*game));
    dialog.Collectx1();
    EXPECT_EQ(game->Player().PlayerData()->Gold(), gold + TenMinutes(*game));
}

}  // namespace
