// The boost dialogs and the boost indicators on the shipped game, without a window: what a crate's
// dialog shows and when its start button comes, the triple by gem and by video (paid once), the
// indicators' times and hiding, the main screen showing the indicator of each kind, and the towers'
// game speed bonus under the boosts.
#include "engine/store/KeyValueStore.h"
#include "engine/ui/DialogService.h"
#include "game/Game.h"
#include "game/ui/common/PlayerDisplayValues.h"
#include "game/rewards/AirDropCrate.h"
#include "game/ui/main/BoostDialogs.h"
#include "game/ui/main/MainMenu.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::Data::Boosters::DamageBoostData;
using K590::Data::Boosters::SpeedBoostData;
using K590::UI::Main::BaseBoostDialog;
using K590::UI::Main::BoostDialogs;
using K590::UI::Main::MainMenu;

// Stands in for the video service. A request is counted and its reward callback is kept instead of
// run, so a test decides when the video ends, whether it ends at all, and whether the reward
// arrives twice.
struct FakeBroker : K590::Data::Ads::IAdvertisementBroker {
    bool IsReady() const override { return ready; }
    void RequestVideoAd(std::function<void()> onRewarded) override {
        ++requests;
        // The callback stays stored after it has been called, so a test can call reward() again
        // and replay the same reward.
        reward = std::move(onRewarded);
    }
    bool ready = true;
    int requests = 0;
    std::function<void()> reward;
};

// Gives each test a new game with its own memory store and manual clock, plus one speed and one
// damage boost with known numbers. Members are destroyed in reverse order of declaration, so the
// game and the dialogs go before the store, clock, log, dialog service and broker they were
// handed. Keep those above them.
class BoostDialogTest : public testing::Test {
protected:
    // Fetched once for the whole suite. Only the address is kept, so the assets must outlive every
    // test here.
    static void SetUpTestSuite() { assets = &K590Test::ShippedAssets(); }
    void SetUp() override {
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 5, *assets});
        game->Frame();
        boostDialogs = std::make_unique<BoostDialogs>(game->Manager(), game->Player(), dialogs, game->Strings(), &broker);
        // The air drops get a raw pointer while the fixture keeps ownership, so it has to be
        // cleared before boostDialogs is destroyed during a test.
        game->Manager().AirDrops().SetBoostDialogs(boostDialogs.get());
        speed.SetId("Test Speed");
        speed.SetSpeedModifier(1.0f);
        // The 20 seconds appear below as 20 / 60 = 0.333333 minutes, as "00:20", and as 60 once
        // tripled.
        speed.SetDuration(20.0f);
        speed.SetDescription("+{0}x speed for {1} minutes");
        damage.SetId("Test Damage");
        damage.SetDamageModifier(2.0f);
        damage.SetDuration(20.0f);
        damage.SetDescription("+{0}x damage for {1} minutes");
    }
    // Sixty frames make one second of the game's real time: an indicator at 0:1:6 reads 0:1:5
    // after one call.
    void RealSecond() { game->Frames(60); }
    // Leaves the player exactly `gems` gems.
    void SetGems(float gems) {
        auto* player = &game->Player();
        // Spends the whole balance by reading the displayed number back, which works while the
        // display is a plain number. If it were shortened with a suffix, std::stof would stop at
        // the suffix and gems would be left over.
        player->UseGem(std::stof(K590::UI::PlayerGemDisplayValue(*player->PlayerData())));
        if (gems > 0.0f) player->ReceiveGem(Big(gems));
        // Catches a balance that did not come out exact. A failed ASSERT leaves this helper only;
        // the calling test runs on.
        ASSERT_EQ(K590::UI::PlayerGemDisplayValue(*player->PlayerData()), Big(gems).ToString());
    }

    static const K590::GameAssets* assets;
    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    // Serves the dialog service alone and is not advanced by the tests here; the game's frames run
    // on clocks of its own.
    Engine::Clock realClock{"Real", nullptr};
    Engine::DialogService dialogs{realClock};
    FakeBroker broker;
    std::unique_ptr<K590::Game> game;
    std::unique_ptr<BoostDialogs> boostDialogs;
    SpeedBoostData speed;
    DamageBoostData damage;
};

const K590::GameAssets* BoostDialogTest::assets = nullptr;

// A description reads the table's text of its kind with the boost's own numbers; a table without
// that key leaves the authored text.
TEST_F(BoostDialogTest, ADescriptionComesFromTheTableOfItsKindElseFromTheData) {
    // English exists in this table but has no keys, so both kinds fall back to the text set in
    // SetUp.
    const Engine::StringTable bare({{"en", {}}}, log);
    // {0} takes the modifier and {1} the duration in minutes, 20 / 60, written with six digits.
    EXPECT_EQ(speed.DisplayDescription(game->Manager(), bare), "+1x speed for 0.333333 minutes");
    EXPECT_EQ(damage.DisplayDescription(game->Manager(), bare), "+2x damage for 0.333333 minutes");
    // Only the speed key is translated, so the damage boost must still fall back to its authored
    // English while Vietnamese is the language shown.
    Engine::StringTable vietnamese({{"en", {}}, {"vi", {{"boost.Speed", "nhanh +{0}x trong {1} phút"}}}}, log);
    vietnamese.SetLanguage("vi");
    EXPECT_EQ(speed.DisplayDescription(game->Manager(), vietnamese), "nhanh +1x trong 0.333333 phút");
    EXPECT_EQ(damage.DisplayDescription(game->Manager(), vietnamese), "+2x damage for 0.333333 minutes");
}

// The start and video buttons read the table shown: in Vietnamese neither is left in English.
TEST_F(BoostDialogTest, TheButtonsLabelsAreThoseOfTheLanguageShown) {
    const auto& tables = assets->strings;
    for (const char* language : {"en", "vi"}) {
        // The dialogs were built in SetUp, before this switch, so a label fixed at construction
        // would fail for one of the two languages.
        game->Strings().SetLanguage(language);
        const BaseBoostDialog* shown[] = {&boostDialogs->speed, &boostDialogs->damage};
        for (const BaseBoostDialog* dialog : shown) {
            EXPECT_EQ(dialog->StartLabel(), tables.at(language).at("boost.start")) << language;
            EXPECT_EQ(dialog->VideoLabel(), tables.at(language).at("boost.tripleByVideo")) << language;
        }
    }
    // Without these two checks, a Vietnamese table that merely repeats the English words would
    // pass the loop above.
    EXPECT_NE(tables.at("vi").at("boost.start"), tables.at("en").at("boost.start"));
    EXPECT_NE(tables.at("vi").at("boost.tripleByVideo"), tables.at("en").at("boost.tripleByVideo"));
}

// Both dialogs: the crate's boost, its time, and the start button after two real-time ticks.
TEST_F(BoostDialogTest, ADialogShowsItsBoostAndItsStartButtonAfterTwoTicks) {
    // One row for each dialog, so both go through the same steps. runningDuration returns -1 when
    // no boost of its kind runs, which turns a boost that did not start into a failed comparison
    // instead of a null dereference.
    struct Case {
        const char* name;
        std::function<void()> open;
        BaseBoostDialog* dialog;
        const char* description;
        std::function<float()> runningDuration;
    };
    auto& manager = game->Manager();
    const Case cases[] = {
        {"Speed Boost Dialog", [&] { boostDialogs->OpenSpeedBoostDialog(speed); }, &boostDialogs->speed,
         "The battle runs <color=#7FE0FF>+1x</color> faster for 0.333333 min",
         [&] { return manager.Boosts().CurrentRunningSpeedBoost() ? manager.Boosts().CurrentRunningSpeedBoost()->Duration() : -1.0f; }},
        {"Damage Boost Dialog", [&] { boostDialogs->OpenDamageBoostDialog(damage); }, &boostDialogs->damage,
         "Every tower deals <color=#FFD75E>+2x</color> damage for 0.333333 min",
         [&] { return manager.Boosts().CurrentRunningDamageBoost() ? manager.Boosts().CurrentRunningDamageBoost()->Duration() : -1.0f; }},
    };
    for (const auto& c : cases) {
        c.open();
        ASSERT_TRUE(dialogs.IsShown(c.name));
        EXPECT_EQ(c.dialog->TimeText(), "00:20");
        EXPECT_EQ(c.dialog->DescriptionText(), c.description);
        EXPECT_TRUE(c.dialog->IsAdInteractable());
        EXPECT_TRUE(c.dialog->IsGemInteractable());
        EXPECT_FALSE(c.dialog->IsStartVisible());
        // A tap before the button shows must be ignored: the dialog stays open and no boost
        // starts.
        c.dialog->UseBoost();
        EXPECT_TRUE(dialogs.IsShown(c.name)) << "no start before its button shows";
        RealSecond();
        // One tick is not enough; the button appears with the second.
        EXPECT_FALSE(c.dialog->IsStartVisible());
        RealSecond();
        EXPECT_TRUE(c.dialog->IsStartVisible());
        c.dialog->UseBoost();
        EXPECT_FALSE(dialogs.IsShown(c.name));
        // The plain start gives the authored 20 seconds, not the tripled 60.
        EXPECT_FLOAT_EQ(c.runningDuration(), 20.0f);
    }
}

// The text is minutes and seconds with whole hours dropped and fractions cut off, not rounded.
// 3725 seconds are 1 h 2 min 5 s and show as "02:05"; 59.9 shows as "00:59".
TEST_F(BoostDialogTest, TheTimeShowsMinutesAndSecondsOfTheHour) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case c : {Case{20.0f, "00:20"}, Case{90.0f, "01:30"}, Case{59.9f, "00:59"}, Case{3600.0f + 125.0f, "02:05"}}) {
        speed.SetDuration(c.seconds);
        boostDialogs->OpenSpeedBoostDialog(speed);
        EXPECT_EQ(boostDialogs->speed.TimeText(), c.text) << c.seconds;
        // Closes the dialog so that the next duration is shown by a fresh opening.
        dialogs.HideAll();
    }
}

// Buying the triple with a gem has to spend the gem, save and start the boost in one go. The
// second half starts from the empty balance the first half leaves behind.
TEST_F(BoostDialogTest, TriplingWithTheLastGemSpendsItAndStartsThreeTimesTheDuration) {
    SetGems(1.0f);
    boostDialogs->OpenDamageBoostDialog(damage);
    ASSERT_TRUE(boostDialogs->damage.IsGemInteractable());
    // Gold that came in since the last write goes with the gem, in one commit.
    game->Player().ReceiveGold(Big(50.0f));
    // Counted after the gold came in, so the single flush expected below has to carry both the
    // gold and the spent gem.
    const auto flushes = store.FlushCount();
    boostDialogs->damage.TripleByGem();
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_FALSE(game->Player().HasUnsavedChanges());
    // Compares the stored text with the live gold written the same way, which proves the gold went
    // out too and not just the gem.
    EXPECT_EQ(store.GetString(K590::Managers::PlayerController::PlayerDataGoldKey),
              Engine::DumpJson(Engine::Json(game->Player().PlayerData()->Gold())));
    EXPECT_EQ(K590::UI::PlayerGemDisplayValue(*game->Player().PlayerData()), "0");
    ASSERT_TRUE(game->Manager().Boosts().IsCurrentlyBoostDamage());
    // 20 seconds × 3.
    EXPECT_FLOAT_EQ(game->Manager().Boosts().CurrentRunningDamageBoost()->Duration(), 60.0f);
    EXPECT_FALSE(dialogs.IsShown("Damage Boost Dialog"));

    // Without a gem the button is off, and a tap anyway buys nothing.
    boostDialogs->OpenSpeedBoostDialog(speed);
    EXPECT_FALSE(boostDialogs->speed.IsGemInteractable());
    boostDialogs->speed.TripleByGem();
    EXPECT_FALSE(game->Manager().Boosts().IsCurrentlyBoostSpeed());
    EXPECT_TRUE(dialogs.IsShown("Speed Boost Dialog"));
}

// Follows one video from request to reward. Nothing runs until the reward arrives, and the reward
// counts once however often the broker delivers it.
TEST_F(BoostDialogTest, AVideoTriplesOnceAndItsButtonIsOffUntilThen) {
    boostDialogs->OpenDamageBoostDialog(damage);
    boostDialogs->damage.TripleByAd();
    EXPECT_EQ(broker.requests, 1);
    EXPECT_FALSE(boostDialogs->damage.IsAdInteractable());
    // A tap while the first video is pending must not ask for another, so the count stays at 1.
    boostDialogs->damage.TripleByAd();
    EXPECT_EQ(broker.requests, 1);
    EXPECT_FALSE(game->Manager().Boosts().IsCurrentlyBoostDamage());
    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(broker.reward);
    broker.reward();
    // The repeated delivery. The dialog has already been paid and closed, so this call must do
    // nothing.
    broker.reward();
    ASSERT_TRUE(game->Manager().Boosts().IsCurrentlyBoostDamage());
    // Paid twice, the second would have extended the boost.
    EXPECT_FLOAT_EQ(game->Manager().Boosts().CurrentRunningDamageBoost()->Duration(), 60.0f);
    EXPECT_FALSE(dialogs.IsShown("Damage Boost Dialog"));
    // The next crate's dialog takes videos again.
    boostDialogs->OpenDamageBoostDialog(damage);
    EXPECT_TRUE(boostDialogs->damage.IsAdInteractable());
}

// Covers both ways of having no video: a broker that is not ready, and no broker at all. A tap on
// the disabled button must neither send a request nor start the boost.
TEST_F(BoostDialogTest, NoVideoReadyOrNoBrokerLeavesTheVideoButtonOff) {
    broker.ready = false;
    boostDialogs->OpenSpeedBoostDialog(speed);
    EXPECT_FALSE(boostDialogs->speed.IsAdInteractable());
    boostDialogs->speed.TripleByAd();
    EXPECT_EQ(broker.requests, 0);
    dialogs.HideAll();
    // Null is a valid setting and means that there are no videos; the dialog must open without
    // touching a broker.
    boostDialogs->SetAdvertisementBroker(nullptr);
    boostDialogs->OpenSpeedBoostDialog(speed);
    EXPECT_FALSE(boostDialogs->speed.IsAdInteractable());
    boostDialogs->speed.TripleByAd();
    EXPECT_FALSE(game->Manager().Boosts().IsCurrentlyBoostSpeed());
}

// The broker may hold a reward callback longer than the dialogs live, so the callback has to
// notice that its dialog is gone instead of using it.
TEST_F(BoostDialogTest, AVideoWatchedAfterTheDialogsAreGoneChangesNothing) {
    boostDialogs->OpenSpeedBoostDialog(speed);
    boostDialogs->speed.TripleByAd();
    ASSERT_TRUE(broker.reward);
    // Cleared first, because the air drops would otherwise keep a pointer to the dialogs destroyed
    // on the next line.
    game->Manager().AirDrops().SetBoostDialogs(nullptr);
    boostDialogs.reset();
    broker.reward();
    EXPECT_FALSE(game->Manager().Boosts().IsCurrentlyBoostSpeed());
}

// Each crate kind has its own waiting value: closing the speed dialog draws the inactive time,
// closing the damage dialog the time in the wave. The largest float stands for a value not drawn
// yet.
TEST_F(BoostDialogTest, ClosingADialogDrawsItsCratesNextTime) {
    auto& manager = game->Manager();
    // The run has not started: nothing has been drawn yet.
    ASSERT_EQ(manager.AirDrops().PreferredInactiveTime(), std::numeric_limits<float>::max());
    boostDialogs->OpenSpeedBoostDialog(speed);
    dialogs.Hide("Speed Boost Dialog");
    const auto& air = assets->boosters.airDrop;
    // The draw is random, so the test checks the bounds, x being the lower and y the upper end.
    EXPECT_GE(manager.AirDrops().PreferredInactiveTime(), air.inactiveTime.x);
    EXPECT_LE(manager.AirDrops().PreferredInactiveTime(), air.inactiveTime.y);
    // Closing the speed dialog must leave the damage crate's value undrawn.
    EXPECT_EQ(manager.AirDrops().PreferredTimeInWave(), std::numeric_limits<float>::max());
    boostDialogs->OpenDamageBoostDialog(damage);
    dialogs.Hide("Damage Boost Dialog");
    EXPECT_GE(manager.AirDrops().PreferredTimeInWave(), air.loopTime.x);
    EXPECT_LE(manager.AirDrops().PreferredTimeInWave(), air.loopTime.y);
}

// Below one day the text is hours, minutes and seconds without leading zeros: 65 seconds give
// "0:1:5". From one day on it is whole days with the rest dropped, so 1 day and 2 hours give "1
// days". Counts from 1000 days up are expected in the form Big writes them.
TEST_F(BoostDialogTest, IndicatorTimesInDaysOrHoursMinutesAndSeconds) {
    K590::UI::Main::Status::SpeedBoostIcon icon(game->Manager());
    struct Case {
        double seconds;
        std::string text;
    };
    const Case cases[] = {{65.0, "0:1:5"},
                          {3599.0, "0:59:59"},
                          {5 * 3600.0 + 7.0, "5:0:7"},
                          {86400.0 + 2 * 3600.0, "1 days"},
                          {999 * 86400.0 + 5.0, "999 days"},
                          {1000 * 86400.0, Big(1000.0f).ToString() + " days"},
                          {2.5e6 * 86400.0, Big(2.5e6f).ToString() + " days"}};
    for (const auto& c : cases) {
        icon.SetRemainDuration(c.seconds);
        EXPECT_EQ(icon.TimeText(), c.text) << c.seconds;
    }
}

// A boost of days shows them in the language's words on every indicator.
TEST_F(BoostDialogTest, TheIndicatorsCountDaysInTheLanguageShown) {
    auto& manager = game->Manager();
    MainMenu menu(manager, game->Player(), dialogs);
    game->Strings().SetLanguage("vi");
    menu.SetDayFormat(game->Strings().Text("boost.days"));
    menu.Show();
    // The extra minute keeps the time off the day boundary, so a little elapsed time cannot turn 2
    // days into 1.
    speed.SetDuration(2 * 86400.0f + 60.0f);
    damage.SetDuration(3 * 86400.0f + 60.0f);
    manager.UseSpeedBoost(&speed, false);
    manager.UseDamageBoost(&damage, false);
    EXPECT_EQ(menu.SpeedBoostIcon().TimeText(), "2 ngày");
    EXPECT_EQ(menu.DamageBoostIcon().TimeText(), "3 ngày");
}

// Walks all three indicators through one screen: each appears with its own boost, counts down
// separately and disappears at its end. The steps build on one another, since the times expected
// later depend on the seconds already run.
TEST_F(BoostDialogTest, TheMainScreenShowsTheIndicatorOfEachKindAndEachHidesAtZero) {
    auto& manager = game->Manager();
    MainMenu menu(manager, game->Player(), dialogs);
    menu.Show();
    // 66 seconds are 1 minute and 6 seconds, so one tick gives 0:1:5 and the next 0:1:4.
    speed.SetDuration(66.0f);
    manager.UseSpeedBoost(&speed, false);
    EXPECT_TRUE(menu.SpeedBoostIcon().IsShown());
    EXPECT_FALSE(menu.DamageBoostIcon().IsShown());
    EXPECT_EQ(menu.SpeedBoostIcon().TimeText(), "0:1:6");
    RealSecond();
    EXPECT_EQ(menu.SpeedBoostIcon().TimeText(), "0:1:5");
    // The damage indicator ignores the speed boost's countdown, and the other way round.
    manager.UseDamageBoost(&damage, false);
    EXPECT_TRUE(menu.DamageBoostIcon().IsShown());
    EXPECT_EQ(menu.DamageBoostIcon().TimeText(), "0:0:20");
    RealSecond();
    // The damage boost started a second later, so it has lost one second while the speed boost has
    // lost two.
    EXPECT_EQ(menu.DamageBoostIcon().TimeText(), "0:0:19");
    EXPECT_EQ(menu.SpeedBoostIcon().TimeText(), "0:1:4");
    // The gold boost: shown with no boost, timed by its own event.
    EXPECT_FALSE(menu.GoldBoostIcon().IsShown());
    manager.Boosts().UseGoldBoost();
    manager.Boosts().ChangeGoldBoostDuration(30.0f);
    EXPECT_TRUE(menu.GoldBoostIcon().IsShown());
    EXPECT_EQ(menu.GoldBoostIcon().TimeText(), "0:0:30");
    // A duration of zero is what hides the gold indicator; there is no separate call to end it.
    manager.Boosts().ChangeGoldBoostDuration(0.0f);
    EXPECT_FALSE(menu.GoldBoostIcon().IsShown());
    // The reset's end of the boosts hides both at once.
    manager.Boosts().EndBoosts();
    EXPECT_FALSE(menu.SpeedBoostIcon().IsShown());
    EXPECT_FALSE(menu.DamageBoostIcon().IsShown());
    // Hidden, the screen no longer follows the boosts.
    menu.Hide();
    RealSecond();
    // A boost started while the screen is hidden must not bring its indicator up.
    manager.UseDamageBoost(&damage, false);
    EXPECT_FALSE(menu.DamageBoostIcon().IsShown());
}

TEST_F(BoostDialogTest, AShownIndicatorPulsesOnEveryRealTimeTick) {
    auto& manager = game->Manager();
    MainMenu menu(manager, game->Player(), dialogs);
    menu.Show();
    manager.UseDamageBoost(&damage, false);
    EXPECT_FLOAT_EQ(menu.DamageBoostIcon().HighlightAmount(), 0.0f);
    RealSecond();
    menu.Tick(0.5f);
    EXPECT_NEAR(menu.DamageBoostIcon().HighlightAmount(), 0.5f, 1e-4f);
    menu.Tick(1.0f);
    EXPECT_NEAR(menu.DamageBoostIcon().HighlightAmount(), 0.5f, 1e-4f);
    menu.Tick(0.6f);
    EXPECT_FLOAT_EQ(menu.DamageBoostIcon().HighlightAmount(), 0.0f);
}

// The whole way from a dropped crate to a running boost on the shipped data.
TEST_F(BoostDialogTest, ADroppedSpeedCrateTappedOpensItsDialogAndStartsTheBoost) {
    auto& manager = game->Manager();
    MainMenu menu(manager, game->Player(), dialogs);
    menu.Show();
    manager.GoToWave(1);
    auto* map = &game->MapController();
    // Puts the player's first tower on the first free pedestal and stops. The pedestal is selected
    // first because SpawnTower is told the tower but not the place.
    for (auto* pedestal : map->SessionPedestals()) {
        if (!pedestal->IsAvailable()) continue;
        manager.SelectPedestal(pedestal);
        manager.SpawnTower(game->Player().PlayerData()->Towers().front());
        break;
    }
    manager.StartGame();
    auto* crate = manager.AirDrops().SpeedCrate();
    ASSERT_NE(crate, nullptr);
    // Taken on the game clock right after the start, to measure how long the crate stays away.
    const double begin = manager.GetScene().Clocks().Game().Time();
    // Waits at most 12000 frames, 200 seconds at 60 frames each, and stops when the crate shows.
    // The limit keeps a crate that never comes from hanging the test.
    for (int frame = 0; frame < 60 * 200 && !crate->IsShown(); ++frame) game->Frame();
    ASSERT_TRUE(crate->IsShown());
    // Not before the shortest stretch without touches.
    EXPECT_GE(manager.GetScene().Clocks().Game().Time() - begin, assets->boosters.airDrop.inactiveTime.x);
    crate->Tap();
    ASSERT_TRUE(dialogs.IsShown("Speed Boost Dialog"));
    // Two ticks bring up the start button; before that UseBoost would be ignored.
    RealSecond();
    RealSecond();
    boostDialogs->speed.UseBoost();
    ASSERT_TRUE(manager.Boosts().IsCurrentlyBoostSpeed());
    EXPECT_TRUE(menu.SpeedBoostIcon().IsShown());
    RealSecond();
    // A lower bound is enough here, because this boost's strength comes from the shipped data and
    // not from the fixture's numbers.
    EXPECT_GT(game->Time().GetGameSpeed(), 1.5f);
}

// A tower's game speed enhancement raises the speed the boosts' ticks come back to.
TEST_F(BoostDialogTest, ATowersGameSpeedBonusRaisesTheBaseSpeed) {
    auto& manager = game->Manager();
    game->Player().Modifiers().ApplyPlayerBonus(K590::Data::Tower::PlayerBonusType::GameSpeedBonus, 0.5f);
    // The normal speed 1 plus the tower's 0.5.
    EXPECT_FLOAT_EQ(manager.Boosts().GlobalGameSpeedBonus(), 1.5f);
    // The game speed is checked after a tick, since the ticks are what apply the base speed.
    RealSecond();
    EXPECT_FLOAT_EQ(game->Time().GetGameSpeed(), 1.5f);
    manager.UseSpeedBoost(&speed, false);
    RealSecond();
    // Bonus and boost add up: 1 + 0.5 + 1 = 2.5. Multiplying 1.5 by a doubled speed would give 3.
    EXPECT_FLOAT_EQ(game->Time().GetGameSpeed(), 2.5f);
}

}  // namespace
