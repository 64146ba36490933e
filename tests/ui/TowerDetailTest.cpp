// The tower detail dialog on the shipped game: it opens for a placed tower during a run, its prices,
// buttons and payments agree at every step, the step is stored at once, purchases of many levels or
// ranks grant what single steps would, and the game manager closes and deselects as the views do.
#include "engine/store/KeyValueStore.h"
#include "engine/ui/DialogService.h"
#include "game/Game.h"
#include "game/battle/tower/TowerController.h"
#include "game/ui/common/CounterPulse.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/tower/TowerViews.h"
#include "support/ShippedAssets.h"
#include "support/ShippedStrings.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::Data::Common::Upgrade;
using K590::UI::Tower::EvolutionDetail;
using K590::UI::Tower::TowerDetail;
using K590::UI::Tower::TowerViews;

class TowerDetailTest : public testing::Test {
protected:
    void SetUp() override { Boot(); }
    void Boot() {
        views.reset();
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 5, K590Test::ShippedAssets()});
        game->Frame();
        views = std::make_unique<TowerViews>(game->Manager(), game->Player(), dialogs, K590Test::ShippedStrings());
    }
    K590::Map::Pedestal* Pedestal(std::size_t index) { return game->MapController().SessionPedestals().at(index); }
    // The gun on the first pedestal and the run started.
    K590::Data::Tower::TowerData* PlaceAndStart() {
        auto& manager = game->Manager();
        auto* gun = game->Player().Towers()["Gattling Gun"];
        manager.SelectPedestal(Pedestal(0));
        manager.SpawnTower(gun);
        manager.StartGame();
        return gun;
    }
    TowerDetail& Detail() { return views->Detail(); }
    K590::Player::PlayerData& Profile() { return *game->Player().PlayerData(); }
    std::string StoredSettings() const { return store.GetString(K590::Managers::GameManager::SettingKey).value_or(""); }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    Engine::Clock realClock{"Real", nullptr};
    Engine::DialogService dialogs{realClock};
    std::unique_ptr<K590::Game> game;
    std::unique_ptr<TowerViews> views;
};

TEST_F(TowerDetailTest, OpensForAPlacedTowerDuringTheRunWithItsLabels) {
    auto* gun = game->Player().Towers()["Gattling Gun"];
    game->Manager().SelectPedestal(Pedestal(0));
    game->Manager().SpawnTower(gun);
    // Before the run a tower on a pedestal is only selected.
    game->Manager().SelectPedestal(Pedestal(0));
    EXPECT_FALSE(dialogs.IsShown(TowerDetail::DialogName));

    game->Manager().StartGame();
    game->Manager().SelectPedestal(Pedestal(0));
    ASSERT_TRUE(dialogs.IsShown(TowerDetail::DialogName));
    EXPECT_EQ(Detail().Tower(), gun);
    EXPECT_EQ(Detail().NameText(), gun->DisplayName());
    EXPECT_EQ(Detail().LevelText(), "Lv " + std::to_string(gun->Level()));
    EXPECT_EQ(Detail().GradeText(), "<cspace=-2em><sprite name=star></cspace>");
    EXPECT_EQ(Detail().StatisticsText(), gun->Damage().ToString() + "\n" + gun->DPS().ToString() + "\n0.25\n45\n" + gun->DisplayTypes());
    EXPECT_FALSE(Detail().Skill().Name().empty());
    EXPECT_EQ(Detail().Model().modelId, "gattling-gun-g1");

    // Tapping the ground closes it; closing it otherwise deselects the tower's pedestal.
    game->Manager().SelectPedestal(nullptr);
    EXPECT_FALSE(dialogs.IsShown(TowerDetail::DialogName));
    game->Manager().SelectPedestal(Pedestal(0));
    Detail().HideNotification();
    EXPECT_FALSE(Detail().IsShown());
    EXPECT_EQ(game->MapController().CurrentSelectedPedestal(), nullptr);
    EXPECT_EQ(game->Manager().ShownTowerDetail(), nullptr);
}

// For every step: the label, the enabled state and the charge agree, a purse one short leaves the
// button disabled and buys nothing, and the toggle's step is stored at once.
TEST_F(TowerDetailTest, LabelEnabledStateAndChargeAgreeAtEveryStep) {
    auto* gun = PlaceAndStart();
    game->Manager().SelectPedestal(Pedestal(0));
    struct Case {
        void (TowerDetail::*toggle)(bool);
        Upgrade step;
        const char* name;
        std::int32_t steps;
    };
    const Case cases[] = {{&TowerDetail::ToggleX10, Upgrade::x10, "x10", 10},
                          {&TowerDetail::ToggledX100, Upgrade::x100, "x100", 100},
                          {&TowerDetail::ToggledX1, Upgrade::x1, "x1", 1}};
    for (const Case& c : cases) {
        (Detail().*c.toggle)(true);
        EXPECT_EQ(Detail().Step(), c.step) << c.name;
        EXPECT_EQ(game->Manager().SettingData().Upgrade(), c.step) << c.name;
        EXPECT_NE(StoredSettings().find("\"upgrade\":" + std::to_string(static_cast<int>(c.step))), std::string::npos) << StoredSettings();

        const Big price = gun->UpgradeCostX1() * static_cast<float>(c.steps);
        const Big enhancePrice = gun->EnhanceCostX1() * static_cast<float>(c.steps);
        EXPECT_EQ(Detail().UpgradePriceText(), std::string(c.name) + " <size=50><sprite name=icon_gold></size> " + price.ToString());
        EXPECT_EQ(Detail().EnhancePriceText(), std::string(c.name) + " <size=50><sprite name=icon_medal></size> " + enhancePrice.ToString());

        // A purse just short of the price: disabled, and a tap buys nothing.
        game->Player().Wallet().ReceiveGold(Big::Zero);
        Profile().SetGold(price * 0.99f);
        Profile().SetMedal(enhancePrice * 0.99f);
        game->Player().Wallet().ReceiveGold(Big::Zero);
        game->Player().Wallet().ReceiveMedal(Big::Zero);
        Detail().Initialize(game->Manager().ShownTowerDetail());
        EXPECT_FALSE(Detail().IsUpgradeInteractable()) << c.name;
        EXPECT_FALSE(Detail().IsEnhanceInteractable()) << c.name;
        const std::int32_t level = gun->Level();
        const std::int32_t rank = gun->Rank();
        Detail().OnUpgradeTower();
        Detail().OnEnhanceTower();
        EXPECT_EQ(gun->Level(), level) << c.name;
        EXPECT_EQ(gun->Rank(), rank) << c.name;

        // Exactly the price: enabled, and a tap pays it once for all its steps.
        Profile().SetGold(price);
        Profile().SetMedal(enhancePrice);
        Detail().Initialize(game->Manager().ShownTowerDetail());
        EXPECT_TRUE(Detail().IsUpgradeInteractable()) << c.name;
        EXPECT_TRUE(Detail().IsEnhanceInteractable()) << c.name;
        const auto plays = Detail().LevelUpEffectPlays();
        Detail().OnUpgradeTower();
        Detail().OnEnhanceTower();
        EXPECT_EQ(gun->Level(), level + c.steps) << c.name;
        EXPECT_EQ(gun->Rank(), rank + c.steps) << c.name;
        EXPECT_TRUE(Profile().Gold().IsZero()) << c.name;
        EXPECT_TRUE(Profile().Medal().IsZero()) << c.name;
        EXPECT_EQ(Detail().LevelUpEffectPlays(), plays + 2) << c.name;
        // The labels followed the new level and rank, and the empty purse.
        EXPECT_EQ(Detail().LevelText(), "Lv " + std::to_string(gun->Level())) << c.name;
        EXPECT_EQ(Detail().NameText(), gun->DisplayName()) << c.name;
        EXPECT_NE(Detail().UpgradePriceText().find((gun->UpgradeCostX1() * static_cast<float>(c.steps)).ToString()), std::string::npos)
            << Detail().UpgradePriceText() << " " << gun->UpgradeCostX1().ToString();
        EXPECT_FALSE(Detail().IsUpgradeInteractable()) << c.name;
        EXPECT_FALSE(Detail().IsEnhanceInteractable()) << c.name;
    }
}

TEST_F(TowerDetailTest, ButtonsFollowThePurseAndAStaleButtonIsAskedAgainAtTheTap) {
    auto* gun = PlaceAndStart();
    Profile().SetGold(Big::Zero);
    Profile().SetMedal(Big::Zero);
    game->Manager().SelectPedestal(Pedestal(0));
    EXPECT_FALSE(Detail().IsUpgradeInteractable());
    EXPECT_FALSE(Detail().IsEnhanceInteractable());
    // Kill gold arrives through the purse: the button wakes without a redraw of its own.
    game->Player().ReceiveGold(gun->UpgradeCostX1());
    EXPECT_TRUE(Detail().IsUpgradeInteractable());
    game->Player().ReceiveMedal(gun->EnhanceCostX1() * 2.0f);
    EXPECT_TRUE(Detail().IsEnhanceInteractable());

    // The gold goes without the view hearing of it: the enabled button still buys nothing.
    Profile().SetGold(Big::Zero);
    ASSERT_TRUE(Detail().IsUpgradeInteractable());
    const std::int32_t level = gun->Level();
    Detail().OnUpgradeTower();
    EXPECT_EQ(gun->Level(), level);
    EXPECT_TRUE(Profile().Gold().IsZero());
    EXPECT_FALSE(Detail().IsUpgradeInteractable());
}

// The counter that paid counts down from what it held to what is left and swells for a moment,
// then shows the purse as it is.
TEST_F(TowerDetailTest, TheCounterThatPaidCountsDownAndSwellsBriefly) {
    using K590::UI::CounterPulse;
    auto* gun = PlaceAndStart();
    K590::UI::Main::MainMenu menu(game->Manager(), game->Player(), dialogs);
    struct Case {
        const char* name;
        void (TowerDetail::*buy)();
        std::function<Big()> purse;
        std::function<std::string()> text;
        std::function<std::string()> counter;
        std::function<float()> scale;
        bool withDecimals;
    };
    const Case cases[] = {
        {"level-up", &TowerDetail::OnUpgradeTower, [&] { return Profile().Gold(); }, [&] { return menu.GoldText(); },
         [&] { return menu.GoldCounterText(); }, [&] { return menu.GoldScale(); }, true},
        {"enhance", &TowerDetail::OnEnhanceTower, [&] { return Profile().Medal(); }, [&] { return menu.MedalText(); },
         [&] { return menu.MedalCounterText(); }, [&] { return menu.MedalScale(); }, false},
    };
    for (const Case& c : cases) {
        // A purse of three prices, so that the payment shows in the counter's short text.
        Profile().SetGold(gun->UpgradeCostX1() * 3.0f);
        Profile().SetMedal(gun->EnhanceCostX1() * 3.0f);
        menu.Show();
        game->Manager().SelectPedestal(Pedestal(0));
        const Big held = c.purse();
        // Earning does not pulse.
        game->Player().ReceiveGold(Big(1.0f));
        EXPECT_FLOAT_EQ(c.scale(), 1.0f) << c.name;
        (Detail().*c.buy)();
        const Big left = c.purse();
        ASSERT_LT(left, held) << c.name;
        // The purse's own text is right at once; the counter starts from what it held.
        EXPECT_EQ(c.text(), left.ToString(c.withDecimals)) << c.name;
        EXPECT_NE(c.counter(), c.text()) << c.name;
        std::vector<float> scales;
        for (float t = 0.0f; t < CounterPulse::kSeconds; t += 0.1f) {
            menu.Tick(0.1f);
            scales.push_back(c.scale());
        }
        EXPECT_GT(*std::max_element(scales.begin(), scales.end()), 1.1f) << c.name;
        menu.Tick(0.1f);
        EXPECT_EQ(c.counter(), c.text()) << c.name;
        EXPECT_FLOAT_EQ(c.scale(), 1.0f) << c.name;
    }
}

// Over its count the counter only goes down, from the purse before to the purse after, and a
// kill's gold during the count moves its end up.
TEST(CounterPulseTest, CountsDownFromThePurseBeforeToThePurseAfter) {
    using K590::UI::CounterPulse;
    CounterPulse pulse;
    pulse.Follow(Big(1000.0f));
    EXPECT_FALSE(pulse.IsPulsing());
    pulse.Follow(Big(1200.0f));
    EXPECT_FALSE(pulse.IsPulsing());
    EXPECT_EQ(pulse.Shown(), Big(1200.0f));
    pulse.Follow(Big(200.0f));
    ASSERT_TRUE(pulse.IsPulsing());
    EXPECT_EQ(pulse.Shown(), Big(1200.0f));
    Big last = pulse.Shown();
    for (int step = 0; step < 3; ++step) {
        pulse.Tick(0.1f);
        EXPECT_LT(pulse.Shown(), last) << step;
        EXPECT_GT(pulse.Shown(), Big(200.0f)) << step;
        last = pulse.Shown();
    }
    // Gold earned mid-count: the count ends at the new purse, never below it.
    pulse.Follow(Big(900.0f));
    EXPECT_GE(pulse.Shown(), Big(900.0f));
    pulse.Tick(CounterPulse::kSeconds);
    EXPECT_FALSE(pulse.IsPulsing());
    EXPECT_EQ(pulse.Shown(), Big(900.0f));
    EXPECT_FLOAT_EQ(pulse.Scale(), 1.0f);
}

// A purchase of 10 or 100 grants every trait and enhancement it crosses, as single steps would:
// a second game of the same seed buys one at a time and must end with the same tower.
TEST_F(TowerDetailTest, ManyStepsAtOnceGrantWhatSingleStepsWould) {
    struct Case {
        void (TowerDetail::*toggle)(bool);
        std::int32_t steps;
        std::int32_t purchases;
    };
    for (const Case& c : {Case{&TowerDetail::ToggleX10, 10, 4}, Case{&TowerDetail::ToggledX100, 100, 2}}) {
        Engine::MemoryStore manyStore;
        K590::Game many(K590::Game::Services{manyStore, clock, log, 5, K590Test::ShippedAssets()});
        many.Frame();
        Engine::DialogService manyDialogs{realClock};
        TowerViews manyViews(many.Manager(), many.Player(), manyDialogs, K590Test::ShippedStrings());
        auto* gun = many.Player().Towers()["Gattling Gun"];
        many.Manager().SelectPedestal(many.MapController().SessionPedestals().at(0));
        many.Manager().SpawnTower(gun);
        many.Manager().StartGame();
        many.Manager().SelectPedestal(many.MapController().SessionPedestals().at(0));
        auto& detail = manyViews.Detail();
        (detail.*c.toggle)(true);
        const std::int32_t firstLevel = gun->Level();
        const std::int32_t firstRank = gun->Rank();
        for (int i = 0; i < c.purchases; ++i) {
            many.Player().ReceiveGold(gun->UpgradeCostX1() * static_cast<float>(c.steps));
            many.Player().ReceiveMedal(gun->EnhanceCostX1() * static_cast<float>(c.steps));
            detail.OnUpgradeTower();
            detail.OnEnhanceTower();
        }
        const std::int32_t levels = c.steps * c.purchases;
        ASSERT_EQ(gun->Level(), firstLevel + levels);
        ASSERT_EQ(gun->Rank(), firstRank + levels);
        EXPECT_GE(gun->Traits().size(), 1u);

        Engine::MemoryStore singleStore;
        K590::Game single(K590::Game::Services{singleStore, clock, log, 5, K590Test::ShippedAssets()});
        single.Frame();
        // The same pedestal and start as above, so that both games have drawn the same numbers.
        single.Manager().SelectPedestal(single.MapController().SessionPedestals().at(0));
        single.Manager().SpawnTower(single.Player().Towers()["Gattling Gun"]);
        single.Manager().StartGame();
        auto* other = single.Player().Towers()["Gattling Gun"];
        single.Player().ReceiveGold(Big(1.0f, Common::Numerics::Notation::T));
        single.Player().ReceiveMedal(Big(1.0f, Common::Numerics::Notation::T));
        for (int i = 0; i < levels; ++i) {
            single.Manager().LevelUpTower(other);
            single.Manager().RankUpTower(other);
        }
        ASSERT_EQ(other->Traits().size(), gun->Traits().size()) << c.steps;
        for (std::size_t i = 0; i < gun->Traits().size(); ++i) {
            EXPECT_EQ(other->Traits()[i].TraitName(), gun->Traits()[i].TraitName()) << c.steps;
            EXPECT_EQ(other->Traits()[i].Times(), gun->Traits()[i].Times()) << c.steps;
        }
        EXPECT_EQ(other->Damage(), gun->Damage()) << c.steps;
        EXPECT_EQ(other->AttackInterval(), gun->AttackInterval()) << c.steps;
        EXPECT_EQ(other->Range(), gun->Range()) << c.steps;
        EXPECT_EQ(other->CriticalDamage(), gun->CriticalDamage()) << c.steps;
        EXPECT_EQ(other->DisplayName(), gun->DisplayName()) << c.steps;
    }
}

TEST_F(TowerDetailTest, KeepsTheModelOfTheSameTowerAndReplacesItForAnother) {
    auto* gun = PlaceAndStart();
    game->Player().Towers().AddTower("Cannon");
    auto* cannon = game->Player().Towers()["Cannon"];
    ASSERT_NE(cannon, nullptr);
    game->Manager().SelectPedestal(Pedestal(1));
    game->Manager().SpawnTower(cannon);

    game->Manager().SelectPedestal(Pedestal(0));
    const auto serial = Detail().Model().serial;
    game->Manager().SelectPedestal(Pedestal(0));
    EXPECT_EQ(Detail().Model().serial, serial);
    EXPECT_EQ(Detail().Model().name, gun->Name());

    game->Manager().SelectPedestal(Pedestal(1));
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(Detail().Tower(), cannon);
    EXPECT_NE(Detail().Model().serial, serial);
    EXPECT_EQ(Detail().Model().name, "Cannon");
    // The listening moved with it: the gun's level-ups no longer redraw the view.
    const std::string level = Detail().LevelText();
    gun->LevelUp(game->Random().play, 5);
    EXPECT_EQ(Detail().LevelText(), level);
}

TEST_F(TowerDetailTest, TheEvolutionViewOpensFromTheDetailAndHidesWhenAnotherTowerIsChosen) {
    auto* gun = PlaceAndStart();
    game->Manager().SelectPedestal(Pedestal(0));
    EXPECT_FALSE(Detail().IsEvolveHighlighted());
    Detail().OnEvolveTower();
    EXPECT_FALSE(dialogs.IsShown(TowerDetail::DialogName));
    ASSERT_TRUE(dialogs.IsShown(EvolutionDetail::DialogName));
    EXPECT_EQ(game->Manager().ShownEvolutionDetail(), gun);
    EXPECT_EQ(views->Evolution().Tower(), gun);
    // The detail's close deselected the pedestal.
    EXPECT_EQ(game->MapController().CurrentSelectedPedestal(), nullptr);

    // Tapping the ground leaves it; tapping a tower brings back the detail and hides it.
    game->Manager().SelectPedestal(nullptr);
    EXPECT_TRUE(dialogs.IsShown(EvolutionDetail::DialogName));
    game->Manager().SelectPedestal(Pedestal(0));
    EXPECT_FALSE(dialogs.IsShown(EvolutionDetail::DialogName));
    EXPECT_EQ(game->Manager().ShownEvolutionDetail(), nullptr);
    EXPECT_FALSE(views->Evolution().IsShown());
    EXPECT_TRUE(dialogs.IsShown(TowerDetail::DialogName));

    // Closed by itself, the manager forgets it too.
    game->Manager().ShowEvolutionDetail(gun);
    views->Evolution().Close();
    EXPECT_EQ(game->Manager().ShownEvolutionDetail(), nullptr);

    // With the points the detail lights its evolve button, and SetEvolution shows it only then.
    game->Player().Towers().AddTower("Gattling Gun", gun->RequiredEvolutionPoints());
    game->Manager().SelectPedestal(Pedestal(0));
    EXPECT_TRUE(Detail().IsEvolveHighlighted());
    Detail().SetEvolution();
    EXPECT_TRUE(Detail().IsEvolveVisible());
}

// The evolve button lights as the tower's points arrive while the detail is open and goes dark
// when an evolution spends them; another tower's points leave it as it is.
TEST_F(TowerDetailTest, TheEvolveButtonFollowsTheTowersEvolutionPointsWhileOpen) {
    auto* gun = PlaceAndStart();
    game->Manager().SelectPedestal(Pedestal(0));
    ASSERT_FALSE(Detail().IsEvolveHighlighted());
    auto& roster = game->Player().Towers();
    const std::int32_t missing = gun->RequiredEvolutionPoints() - roster[gun];
    roster.AddTower("Cannon", 500);
    EXPECT_FALSE(Detail().IsEvolveHighlighted());
    roster.AddTower("Gattling Gun", missing - 1);
    EXPECT_FALSE(Detail().IsEvolveHighlighted());
    roster.AddTower("Gattling Gun", 1);
    EXPECT_TRUE(Detail().IsEvolveHighlighted());
    EXPECT_TRUE(Detail().IsEvolveVisible());
    // Evolved from the evolution view the detail opened, the points are spent and the light goes.
    roster.EvolveTower(gun);
    ASSERT_EQ(gun->Grade(), 2);
    EXPECT_FALSE(Detail().IsEvolveHighlighted());
    EXPECT_EQ(Detail().GradeText(), K590::UI::Tower::GradeStars(2, Detail().startSpriteName, TowerDetail::GradeOverFormat));
    // Closed, it hears nothing more.
    Detail().HideNotification();
    roster.AddTower("Gattling Gun", 1000);
    EXPECT_FALSE(Detail().IsShown());
    EXPECT_FALSE(Detail().IsEvolveHighlighted());
}

// A reset rebuilds the profile's towers: every tower view lets its tower go.
TEST_F(TowerDetailTest, AResetClosesTheTowerViews) {
    auto* gun = PlaceAndStart();
    game->Manager().GoToWave(20);
    game->Manager().SelectPedestal(Pedestal(0));
    ASSERT_TRUE(dialogs.IsShown(TowerDetail::DialogName));
    game->Manager().ShowEvolutionDetail(gun);
    ASSERT_TRUE(dialogs.IsShown(EvolutionDetail::DialogName));
    ASSERT_TRUE(game->Manager().ResetGame(false, false));
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_FALSE(Detail().IsShown());
    EXPECT_FALSE(views->Evolution().IsShown());
    EXPECT_EQ(game->Manager().ShownTowerDetail(), nullptr);
    EXPECT_EQ(game->Manager().ShownEvolutionDetail(), nullptr);
}

TEST_F(TowerDetailTest, TheTutorialHookPointsAtTheButtonOfItsState) {
    auto* gun = PlaceAndStart();
    game->Manager().SelectPedestal(Pedestal(0));
    using Target = TowerDetail::TutorialTarget;
    struct Case {
        std::int32_t state;
        std::int32_t level;
        std::int32_t rank;
        Target target;
        std::int32_t step;
    };
    const Case cases[] = {{9, 1, 1, Target::Upgrade, 10},  {10, 2, 1, Target::Upgrade, 10}, {10, 3, 1, Target::Close, 11},
                          {13, 3, 1, Target::Enhance, 14}, {14, 3, 2, Target::Close, 15},   {8, 1, 1, Target::None, 0},
                          {11, 1, 1, Target::None, 0},     {15, 3, 1, Target::None, 0}};
    for (const Case& c : cases) {
        if (gun->Level() < c.level) gun->LevelUp(game->Random().play, c.level - gun->Level());
        if (gun->Rank() < c.rank) gun->RankUp(c.rank - gun->Rank());
        const auto pointer = Detail().TutorialStep(c.state);
        EXPECT_EQ(pointer.target, c.target) << c.state << " level " << c.level;
        EXPECT_EQ(pointer.step, c.step) << c.state << " level " << c.level;
    }
}

}  // namespace
