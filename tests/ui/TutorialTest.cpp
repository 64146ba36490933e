// The tutorial without a window, on the shipped game: the dialog's step written however it closes
// (and only then, once, saved and told), its delayed button, the pedestal each state points at, and
// the chain's hints as the views open and the state moves on.
#include "engine/store/KeyValueStore.h"
#include "engine/ads/PurchaseService.h"
#include "engine/ui/DialogService.h"
#include "engine/ui/RecyclingList.h"
#include "game/Game.h"
#include "game/managers/PlayerController.h"
#include "game/ui/achievement/AchievementMenu.h"
#include "game/ui/shop/ShopMenu.h"
#include "game/ui/summon/SummonDialog.h"
#include "game/ui/tower/TowerList.h"
#include "game/ui/tower/TowerViews.h"
#include "game/ui/tutorial/TutorialChain.h"
#include "game/ui/tutorial/TutorialDialog.h"
#include "support/ShippedAssets.h"
#include "support/ShippedStrings.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using K590::UI::Tutorial::TutorialChain;
using K590::UI::Tutorial::TutorialDialog;

class TutorialTest : public testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 5, K590Test::ShippedAssets()});
        game->Frame();
        layer = std::make_unique<Engine::DialogService>(game->GetScene().Clocks().Real());
        views = std::make_unique<Engine::DialogService>(game->GetScene().Clocks().Real());
        tutorial = std::make_unique<TutorialDialog>(game->Player(), *layer, game->GetScene().Clocks().Real());
        changes = game->Player().OnTutorialStateChanged.Subscribe([this](std::int32_t state) { told.push_back(state); });
    }
    std::int32_t State() const { return game->Player().TutorialState(); }
    // The state as the stored profile holds it.
    std::int32_t StoredState() const {
        return Engine::ParseJson(store.GetString(K590::Managers::PlayerController::PlayerDataKey).value())["tutorialState"].get<std::int32_t>();
    }
    void Step(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) game->Frame();
    }
    // Places the player's gun on session pedestal `at`.
    void PlaceGun(std::size_t at) {
        auto& manager = game->Manager();
        manager.SelectPedestal(game->MapController().SessionPedestals()[at]);
        manager.SpawnTower(game->Player().Towers()["Gattling Gun"]);
        manager.SelectPedestal(nullptr);
    }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    const Engine::Log log{[](Engine::LogLevel, const std::string&) {}};
    std::unique_ptr<K590::Game> game;
    // The tutorial's own layer, and the views' dialogs.
    std::unique_ptr<Engine::DialogService> layer;
    std::unique_ptr<Engine::DialogService> views;
    std::unique_ptr<TutorialDialog> tutorial;
    std::vector<std::int32_t> told;
    Engine::Subscription changes;
};

// ---- the dialog ----

struct CloseCase {
    const char* name;
    std::function<void(TutorialDialog&, Engine::DialogService&)> close;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class TutorialCloseTest : public TutorialTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(TutorialCloseTest, ClosingTheDialogByAnyMeansWritesItsStepOnceSavedAndTold) {
    tutorial->SetUITarget("claim-0", 8, "claim");
    ASSERT_TRUE(tutorial->IsButtonShown());
    GetParam().close(*tutorial, *layer);
    EXPECT_FALSE(tutorial->IsShown());
    EXPECT_EQ(State(), 8);
    EXPECT_EQ(StoredState(), 8);
    EXPECT_EQ(told, std::vector<std::int32_t>{8});
    // Gone, it writes nothing more.
    layer->HideAll();
    EXPECT_EQ(told.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, TutorialCloseTest,
                         testing::Values(CloseCase{"TheTutorialButton", [](TutorialDialog& d, Engine::DialogService&) { EXPECT_EQ(d.Tap(), "claim-0"); }},
                                         CloseCase{"Hidden", [](TutorialDialog& d, Engine::DialogService&) { d.Hide(); }},
                                         CloseCase{"HiddenByName", [](TutorialDialog&, Engine::DialogService& l) { l.Hide(TutorialDialog::DialogName); }},
                                         CloseCase{"EveryDialogHidden", [](TutorialDialog&, Engine::DialogService& l) { l.HideAll(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, AStepOfNoneWritesNothingAndTheStateNeverGoesDown) {
    tutorial->SetWorldTarget(3, -1, "pedestal");
    EXPECT_EQ(tutorial->Target(), "pedestal-3");
    EXPECT_EQ(tutorial->Tap(), "pedestal-3");
    EXPECT_EQ(State(), 1);
    EXPECT_TRUE(told.empty());

    game->Player().SetTutorialState(6);
    tutorial->SetUITarget("start", 3, "start");
    tutorial->Tap();
    EXPECT_EQ(State(), 6);
    EXPECT_EQ(StoredState(), 6);
}

TEST_F(TutorialTest, ADelayedButtonTakesNoTapUntilItsRealSecondsHavePassedWhateverTheGameSpeed) {
    game->Time().SetGameSpeed(4.0f, true);
    tutorial->SetUITargetDelayed("shop", 10.0f, 4, "shop");
    EXPECT_TRUE(tutorial->IsShown());
    Step(9.5f);
    EXPECT_FALSE(tutorial->IsButtonShown());
    EXPECT_EQ(tutorial->Tap(), "");
    EXPECT_EQ(State(), 1);
    Step(0.6f);
    EXPECT_EQ(tutorial->Tap(), "shop");
    EXPECT_EQ(State(), 4);
    // Pointing afresh moves the button, and its step, without a write.
    tutorial->SetUITarget("start", 5, "start");
    tutorial->SetUITarget("achievements", 7, "achievements");
    EXPECT_EQ(State(), 4);
    EXPECT_EQ(tutorial->Tap(), "achievements");
    EXPECT_EQ(State(), 7);
}

TEST_F(TutorialTest, AMissingTargetIsRefused) {
    EXPECT_THROW(tutorial->SetUITarget("", 2, "equip"), std::invalid_argument);
    EXPECT_FALSE(tutorial->IsShown());
}

// ---- the pedestal each state points at ----

TEST_F(TutorialTest, ThePedestalHintSkipsTheUnsuitableOnesAndFindsTheFreeOrTheGunsOne) {
    auto& scene = game->GetScene();
    std::vector<K590::Map::Pedestal*> pedestals;
    for (const std::int32_t index : {3, 4, 9}) pedestals.push_back(&scene.CreateObject("P").AddComponent<K590::Map::Pedestal>(index, game->Time(), K590::Map::Pedestal::Services{}));
    // A new player on a map whose pedestals have indices 3, 4 and 9: nothing is pointed at.
    EXPECT_EQ(TutorialChain::TutorialPedestal(pedestals, 1), -1);
    EXPECT_THROW(TutorialChain::TutorialPedestal({}, 1), std::runtime_error);

    // On the shipped map: the first suitable pedestal, the first free one, then the gun's.
    const auto& run = game->MapController().SessionPedestals();
    const int first = TutorialChain::TutorialPedestal(run, 1);
    ASSERT_GE(first, 0);
    PlaceGun(static_cast<std::size_t>(first));
    EXPECT_EQ(TutorialChain::TutorialPedestal(run, 1), first) << "state 1 asks for no free one";
    const int free = TutorialChain::TutorialPedestal(run, 6);
    EXPECT_GT(free, first);
    EXPECT_EQ(run[static_cast<std::size_t>(free)]->Tower(), nullptr);
    for (const std::int32_t state : {8, 9, 10, 12, 13, 14}) EXPECT_EQ(TutorialChain::TutorialPedestal(run, state), first) << state;
    for (const std::int32_t state : {0, 2, 3, 7, 11, 15, 16, 17, 18}) EXPECT_EQ(TutorialChain::TutorialPedestal(run, state), -1) << state;
}

// ---- the chain ----

class TutorialChainTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        list.SetCellSize(100.0f);
        list.SetViewportSize(2000.0f);
        achievements = std::make_unique<K590::UI::Achievement::AchievementMenu>(game->Achievements(), game->Manager(), list, K590Test::ShippedStrings());
        towerViews = std::make_unique<K590::UI::Tower::TowerViews>(game->Manager(), game->Player(), *views, game->Strings());
        summon = std::make_unique<K590::UI::Summon::SummonDialog>(game->Player(), *views);
        shop = std::make_unique<K590::UI::Shop::ShopMenu>(K590::UI::Shop::ShopMenu::Services{
            game->Context(), game->Manager(), game->Player(), game->Ads(), purchases, *views, *summon, game->Assets().shop,
            game->Assets().tower.towersDataBank, game->Assets().tower.towerRarityColors, K590Test::ShippedStrings()});
        chain = std::make_unique<TutorialChain>(game->Player(), game->MapController(), *views, *tutorial,
                                                TutorialChain::Views{*shop, *achievements, towerViews->Detail()});
    }
    // Starts the chain at `state`, as a restart there would.
    void StartAt(std::int32_t state) {
        game->Player().SetTutorialState(state);
        chain->Start();
    }
    // The hint's target once its delay is over.
    std::string Pointed() {
        Step(0.25f);
        return tutorial->IsButtonShown() ? tutorial->Target() : "";
    }

    Engine::RecyclingList list;
    Engine::UnavailablePurchaseService purchases;
    std::unique_ptr<K590::UI::Achievement::AchievementMenu> achievements;
    std::unique_ptr<K590::UI::Tower::TowerViews> towerViews;
    std::unique_ptr<K590::UI::Summon::SummonDialog> summon;
    std::unique_ptr<K590::UI::Shop::ShopMenu> shop;
    std::unique_ptr<TutorialChain> chain;
};

struct ResumeCase {
    const char* name;
    std::int32_t state;
    // The target the hint points at after a restart at `state` (the gun placed on pedestal 0).
    const char* target;
    std::int32_t step;
};
void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }

class TutorialResumeTest : public TutorialChainTest, public testing::WithParamInterface<ResumeCase> {};

TEST_P(TutorialResumeTest, ARestartPointsWhereTheStoredStateStood) {
    const auto& c = GetParam();
    PlaceGun(static_cast<std::size_t>(TutorialChain::TutorialPedestal(game->MapController().SessionPedestals(), 1)));
    StartAt(c.state);
    EXPECT_EQ(Pointed(), c.target);
    EXPECT_EQ(tutorial->CompleteStep(), c.step);
}

INSTANTIATE_TEST_SUITE_P(States, TutorialResumeTest,
                         testing::Values(ResumeCase{"StartButton", 2, "start", 3}, ResumeCase{"FreePedestalAfterTheCrate", 5, "pedestal-1", -1},
                                         ResumeCase{"Achievements", 7, "achievements", -1},
                                         ResumeCase{"TheGunsPedestalAtTwelve", 12, "pedestal-0", 13},
                                         ResumeCase{"TheGunsPedestalAtTen", 10, "pedestal-0", -1},
                                         ResumeCase{"SkillAfterAClaimLeftOpen", 16, "skill-0", 18}, ResumeCase{"Skill", 17, "skill-0", 18}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialChainTest, TheStartButtonsTapStartsTheRunAndWritesThreeInOneTap) {
    StartAt(2);
    ASSERT_EQ(Pointed(), "start");
    // Passed on, the tap starts the run, as the window does with it.
    PlaceGun(0);
    ASSERT_EQ(tutorial->Tap(), "start");
    game->Manager().StartGame();
    EXPECT_EQ(State(), 3);
    EXPECT_TRUE(game->Manager().SessionData()->IsStarted());
    // The shop's hint waits ten seconds.
    EXPECT_EQ(Pointed(), "");
    Step(10.0f);
    EXPECT_EQ(tutorial->Target(), "shop");
    EXPECT_TRUE(tutorial->IsButtonShown());
}

TEST_F(TutorialChainTest, EachViewPointsAtItsOwnButtonAsItOpens) {
    StartAt(1);
    // The tower list: its first equip button, writing 2 at state 1 and 7 later.
    views->Show(K590::UI::Tower::TowerList::DialogName);
    EXPECT_EQ(Pointed(), "equip-0");
    EXPECT_EQ(tutorial->CompleteStep(), 2);
    views->Hide(K590::UI::Tower::TowerList::DialogName);
    tutorial->Hide();

    // The shop: the tutorial crate's buy button, then (state 5) its close button.
    views->Show(K590::UI::Shop::ShopMenu::MenuName);
    shop->Show();
    const std::string crate = Pointed();
    const auto pointer = shop->TutorialTarget(State());
    EXPECT_EQ(crate, "shop-buy-" + std::to_string(pointer.offer));
    EXPECT_EQ(shop->Offers()[pointer.offer].kind, K590::UI::Shop::ShopMenu::Kind::Ad);
    tutorial->Tap();
    EXPECT_EQ(State(), 4);
    // Closing the reveal writes 5; the shop then points at its close button.
    game->Player().SetTutorialState(5);
    EXPECT_EQ(Pointed(), "shop-close");
    EXPECT_EQ(tutorial->CompleteStep(), 6);
    tutorial->Tap();
    shop->Hide();
    views->Hide(K590::UI::Shop::ShopMenu::MenuName);

    // The achievement menu at 7: Collector's claim, then its close button writing 9.
    game->Player().SetTutorialState(7);
    views->Show(K590::UI::Achievement::AchievementMenu::ViewName);
    achievements->OnShow();
    EXPECT_EQ(Pointed(), "claim-" + std::to_string(achievements->TutorialTarget(7)));
    tutorial->Tap();
    EXPECT_EQ(State(), 8);
    EXPECT_EQ(tutorial->Target(), "achievements-close");
    tutorial->Tap();
    EXPECT_EQ(State(), 9);
}

TEST_F(TutorialChainTest, AFinishedTutorialShowsNoHintAndStopsFollowing) {
    StartAt(17);
    ASSERT_EQ(Pointed(), "skill-0");
    tutorial->Tap();
    EXPECT_TRUE(game->Player().IsFinishedTutorial());
    EXPECT_EQ(Pointed(), "");
    views->Show(K590::UI::Tower::TowerList::DialogName);
    EXPECT_FALSE(tutorial->IsShown());

    // A game started past the tutorial shows nothing either.
    chain->Start();
    EXPECT_FALSE(tutorial->IsShown());
    views->Show(K590::UI::Achievement::AchievementMenu::ViewName);
    EXPECT_FALSE(tutorial->IsShown());
}

}  // namespace
