// The main screen's and the tower list's view-models on the shipped game, without a window: what
// the counters, the wave label and the start button show through a run's first steps, the tower
// list's cells and equipping, and that Show twice and Hide leave no stray subscription.
#include "engine/store/KeyValueStore.h"
#include "support/ShippedAssets.h"
#include "support/ShippedStrings.h"
#include "support/TestClock.h"
#include "engine/ui/DialogService.h"
#include "game/Game.h"
#include "game/ui/common/PlayerDisplayValues.h"
#include "game/ui/common/TowerSkill.h"
#include "game/ui/main/EnemyHPBar.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/main/WaveLabel.h"
#include "game/ui/tower/TowerList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using K590::UI::Main::MainMenu;
using K590::UI::Main::WaveLabel;
using K590::UI::Tower::TowerList;
using K590::UI::Tower::TowerListItem;

// Drives the main menu and the tower list against a real game on the shipped assets. Each test
// gets a fresh game that has already run one frame, and both view-models share its manager, its
// player and one dialog service, so a tower equipped through the list shows in the menu. Tests
// that need a tower select a free pedestal, open the list and select its first cell, in that
// order. The wave label tests need no game: they feed a label wave numbers and ticks by hand.
class MainScreenTest : public testing::Test {
protected:
    // Only the address is kept. The assets come by reference, so the suite owns nothing and needs
    // no teardown.
    static void SetUpTestSuite() { assets = &K590Test::ShippedAssets(); }
    void SetUp() override {
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 5, *assets});
        game->Frame();
        menu = std::make_unique<MainMenu>(game->Manager(), game->Player(), dialogs);
        list = std::make_unique<TowerList>(game->Manager(), game->Player(), dialogs, K590Test::ShippedStrings());
    }
    // Selects the first free pedestal of the run and opens the list, as a tap on it does.
    K590::Map::Pedestal* OpenListOnFreePedestal() {
        for (auto* pedestal : game->MapController().SessionPedestals()) {
            if (!pedestal->IsAvailable()) continue;
            // The selection comes before the list opens because `SelectTower` on a cell takes no
            // pedestal: the tower lands on the one selected here.
            game->Manager().SelectPedestal(pedestal);
            list->Open();
            return pedestal;
        }
        // With no free pedestal the list stays closed and the result is null, which the callers
        // assert against before they use a cell.
        return nullptr;
    }

    static const K590::GameAssets* assets;
    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    // Declared before `log`, whose initializer takes it.
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    Engine::Clock realClock{"Real", nullptr};
    Engine::DialogService dialogs{realClock};
    // Members are destroyed from last to first, so the list and the menu go before the game they
    // were built on, and the game before its store, clock and log. Keep this order when adding
    // members.
    std::unique_ptr<K590::Game> game;
    std::unique_ptr<MainMenu> menu;
    std::unique_ptr<TowerList> list;
};

const K590::GameAssets* MainScreenTest::assets = nullptr;

TEST_F(MainScreenTest, StartShowsAtOnceTakesTapsOnceATowerStandsAndGoesWhenTheRunStarts) {
    menu->Show();
    EXPECT_TRUE(menu->IsStartVisible());
    // Visible and usable are separate states: the button shows from the start, but takes taps only
    // once a tower stands.
    EXPECT_FALSE(menu->IsStartInteractable());
    // A new player's 100 gold.
    EXPECT_EQ(menu->GoldText(), "100");
    EXPECT_EQ(menu->Wave().Text(), "WAVE 1");
    // A tap while nothing stands does not start the run.
    menu->StartSession();
    EXPECT_FALSE(game->Manager().SessionData()->IsStarted());

    ASSERT_NE(OpenListOnFreePedestal(), nullptr);
    // Stops the test if the list is empty, since `CellAt` gives null past the last cell and the
    // next line would follow that pointer.
    ASSERT_GT(list->NumberOfCells(), 0);
    list->CellAt(0)->SelectTower();
    EXPECT_TRUE(menu->IsStartInteractable());
    // The same call that was ignored above now starts the run; the tower is the only difference.
    menu->StartSession();
    EXPECT_TRUE(game->Manager().SessionData()->IsStarted());
    EXPECT_FALSE(menu->IsStartVisible());
}

TEST_F(MainScreenTest, TheDeleteButtonFloatsOverAPlacedTowerAndTakesItBack) {
    menu->Show();
    auto* pedestal = OpenListOnFreePedestal();
    ASSERT_NE(pedestal, nullptr);
    list->CellAt(0)->SelectTower();
    ASSERT_NE(pedestal->Tower(), nullptr);
    // Tapping the pedestal shows and hides its range, and the delete button with it.
    std::vector<bool> shown;
    // Which tap shows the range first is left open. Three taps must give one state, the other,
    // then the first again, so the test holds whether or not placing a tower already shows its
    // range.
    for (int tap = 0; tap < 3; ++tap) {
        pedestal->Tap();
        shown.push_back(menu->DeleteButton() == pedestal);
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(shown[0], shown[2]);
    // After the three taps the button may be on or off. One more tap is made only when it is off,
    // so that `DeleteTower` has this pedestal to act on.
    if (menu->DeleteButton() == nullptr) pedestal->Tap();
    ASSERT_EQ(menu->DeleteButton(), pedestal);
    menu->DeleteTower();
    EXPECT_EQ(pedestal->Tower(), nullptr);
    EXPECT_TRUE(pedestal->IsAvailable());
    EXPECT_EQ(menu->DeleteButton(), nullptr);
    // The deleted tower was the only one placed, so the start button falls back to refusing taps.
    EXPECT_FALSE(menu->IsStartInteractable());
}

TEST_F(MainScreenTest, TheGoldCounterFollowsTheKillsAfterAShowAgainAndNotAfterHide) {
    auto& gold = game->Player().Wallet().OnPlayerGoldChanged;
    auto& started = game->Manager().SessionData()->OnStarted;
    // The counts are taken before the first `Show`, so listeners from elsewhere in the game do not
    // matter. Two calls of `Show` must add one handler to each event, not two.
    const auto goldBefore = gold.HandlerCount();
    const auto startedBefore = started.HandlerCount();
    menu->Show();
    menu->Show();
    EXPECT_EQ(gold.HandlerCount(), goldBefore + 1);
    EXPECT_EQ(started.HandlerCount(), startedBefore + 1);
    // Wave 1 pays 1 gold a kill on the shipped curve, ten for a boss; the new player starts with 100.
    game->Manager().StartGame();
    // The flag tells a boss from a common enemy. This kill pays 1, so 100 becomes 101.
    game->Manager().KillEnemy(false);
    EXPECT_EQ(menu->GoldText(), "101");

    menu->Hide();
    EXPECT_EQ(gold.HandlerCount(), goldBefore);
    EXPECT_EQ(started.HandlerCount(), startedBefore);
    game->Manager().KillEnemy(true);
    // The player's own gold moves on while the hidden menu stands still: 101 plus the boss's 10
    // makes 111, and the menu keeps its 101.
    EXPECT_EQ(K590::UI::PlayerGoldDisplayValue(*game->Player().PlayerData()), "111");
    EXPECT_EQ(menu->GoldText(), "101");

    // Shown again, it catches up and follows the next kill.
    menu->Show();
    EXPECT_EQ(menu->GoldText(), "111");
    game->Manager().KillEnemy(false);
    EXPECT_EQ(menu->GoldText(), "112");
}

TEST_F(MainScreenTest, AHiddenScreensStartButtonStartsNoRunAndShownAgainItDoes) {
    menu->Show();
    ASSERT_NE(OpenListOnFreePedestal(), nullptr);
    list->CellAt(0)->SelectTower();
    // Both states are checked first, so that the refusal below can only come from hiding the
    // screen.
    ASSERT_TRUE(menu->IsStartVisible());
    ASSERT_TRUE(menu->IsStartInteractable());

    menu->Hide();
    menu->StartSession();
    EXPECT_FALSE(game->Manager().SessionData()->IsStarted());

    menu->Show();
    // The tower placed before the hide still counts, so the button is ready without another
    // placement.
    EXPECT_TRUE(menu->IsStartInteractable());
    menu->StartSession();
    EXPECT_TRUE(game->Manager().SessionData()->IsStarted());
    EXPECT_FALSE(menu->IsStartVisible());
}

TEST_F(MainScreenTest, AnEnemysBarShowsOnceHurtStaysWhenHealedAndGoesAtThePathsEnd) {
    game->Manager().StartGame();
    auto* map = &game->MapController();
    // Runs frames until the first enemy is on the map, at most 1800 of them. If none appears, the
    // assertion below fails instead of the loop running for ever.
    for (int frame = 0; frame < 60 * 30 && map->ActiveEnemies().empty(); ++frame) game->Frame();
    ASSERT_FALSE(map->ActiveEnemies().empty());
    auto& enemy = *map->ActiveEnemies().front();
    K590::UI::Main::EnemyHPBar bar;
    bar.Initialize(enemy);
    EXPECT_FALSE(bar.IsShown());
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
    // A quarter of the full health is taken, which leaves the bar at 0.75. The check allows a
    // small error because the health is a float.
    enemy.ReceiveDamage(enemy.MaximumHP() * 0.25f);
    EXPECT_TRUE(bar.IsShown());
    EXPECT_NEAR(bar.Value(), 0.75f, 1e-4f);
    enemy.ReceiveHeal(1.0f);
    // The value is back at 1, just as when the bar was hidden, yet it stays shown. What brings the
    // bar up is the first hurt, not the value being below 1.
    EXPECT_TRUE(bar.IsShown());
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
    enemy.CompleteMoving();
    EXPECT_FALSE(bar.IsShown());
    // Going out of sight does not prove that the bar let go of its enemy, so the target is checked
    // separately after `Reset`.
    bar.Reset();
    EXPECT_EQ(bar.Target(), nullptr);
}

TEST(WaveLabel, ShowsTheWaveTheChangeAndTheSuffixedFormFromAThousand) {
    struct Case {
        std::int32_t from;
        std::int32_t to;
        const char* during;
        const char* after;
        bool swells;
    };
    // The mark tells the direction: plus from 1 to 2, minus from 5 to 4. The same wave twice gives
    // neither a mark nor a swell, and at 1000 the number turns to 1K while the mark still works.
    const Case cases[] = {
        {1, 1, "WAVE 1", "WAVE 1", false},
        {1, 2, "WAVE 2 <color=#7CFF7C>+</color>", "WAVE 2", true},
        {5, 4, "WAVE 4 <color=#FF7C7C>-</color>", "WAVE 4", true},
        {999, 1000, "WAVE 1K <color=#7CFF7C>+</color>", "WAVE 1K", true},
    };
    for (const auto& c : cases) {
        // Each case takes a new label, so its first call only sets the starting wave and the
        // second is the change under test.
        WaveLabel label;
        label.OnWaveIndexChanged(c.from);
        label.OnWaveIndexChanged(c.to);
        EXPECT_EQ(label.Text(), c.during) << c.from << " to " << c.to;
        // This tick ends inside the swell: the scale is still above 1 and the mark is still there
        // for the checks that follow.
        label.Tick(0.7f);
        EXPECT_EQ(label.Scale() > 1.0f, c.swells) << c.from << " to " << c.to;
        // A save raising the same wave again keeps the change text while it swells.
        label.OnWaveIndexChanged(c.to);
        EXPECT_EQ(label.Text(), c.during);
        // A full swell on top of the 0.7 seconds already run ends the change, whatever was left of
        // it.
        label.Tick(WaveLabel::kSwellSeconds);
        EXPECT_EQ(label.Text(), c.after);
        EXPECT_FLOAT_EQ(label.Scale(), 1.0f);
    }
}

// The language's format shows at once, on the plain text and on a running change alike.
TEST(WaveLabel, TakesANewFormatAtOnceKeepingARunningChangesMark) {
    WaveLabel label;
    label.SetFormat("ĐỢT {0}");
    // The first wave given to a new label is a start and not a change, so it carries no mark.
    label.OnWaveIndexChanged(1);
    EXPECT_EQ(label.Text(), "ĐỢT 1");
    label.OnWaveIndexChanged(2);
    // The format changes in mid-swell, so the label has to rebuild the text from the wave and the
    // running mark together.
    label.SetFormat("WAVE {0}");
    EXPECT_EQ(label.Text(), "WAVE 2 <color=#7CFF7C>+</color>");
    label.Tick(WaveLabel::kSwellSeconds);
    label.SetFormat("ĐỢT {0}");
    EXPECT_EQ(label.Text(), "ĐỢT 2");
}

TEST_F(MainScreenTest, TheListHoldsTheWaitingTowersAndEquippingPlacesOneAndCloses) {
    auto* pedestal = OpenListOnFreePedestal();
    ASSERT_NE(pedestal, nullptr);
    EXPECT_TRUE(dialogs.IsShown(TowerList::DialogName));
    // A new player owns the gun alone, waiting at level 1; its name takes the common colour.
    const int before = list->NumberOfCells();
    ASSERT_EQ(before, 1);
    auto* cell = list->CellAt(0);
    ASSERT_NE(cell, nullptr);
    // The index one past the last cell gives null and does not throw.
    EXPECT_EQ(list->CellAt(before), nullptr);
    // This pointer outlives the list's closing below. It is the player's own tower, and the
    // pedestal must end up holding this same object, not a copy.
    auto* tower = cell->Tower();
    EXPECT_EQ(tower->Name(), "Gattling Gun");
    EXPECT_EQ(cell->NameText(), "<color=#B0B0B0>Gattling Gun</color>");
    EXPECT_EQ(cell->LevelText(), "Lv 1");
    // Four line breaks make five lines of statistics. The begin and the end come from two calls,
    // so `StatisticsText` has to return a reference to one string.
    EXPECT_EQ(std::count(cell->StatisticsText().begin(), cell->StatisticsText().end(), '\n'), 4);

    // A level-up while the list shows redraws the cell at once.
    Engine::Random random(3);
    // Two levels on top of level 1 give the 3 expected below.
    tower->LevelUp(random, 2);
    EXPECT_EQ(cell->LevelText(), "Lv 3");

    cell->SelectTower();
    EXPECT_FALSE(dialogs.IsShown(TowerList::DialogName));
    EXPECT_FALSE(list->IsShown());
    ASSERT_NE(pedestal->Tower(), nullptr);
    EXPECT_EQ(pedestal->Tower()->TowerData(), tower);
    list->Open();
    // A placed tower no longer waits, so the reopened list leaves it out. With a single owned
    // tower no cell is left to loop over, and the count below carries the check; the loop matters
    // once a new player owns more.
    for (int i = 0; i < list->NumberOfCells(); ++i) EXPECT_NE(list->CellAt(i)->Tower(), tower);
    EXPECT_EQ(list->NumberOfCells(), before - 1);
}

TEST_F(MainScreenTest, GradeStarsAndAMissingTower) {
    auto* tower = game->Player().Towers().OwnedTowers().front();
    TowerListItem cell;
    // A cell refuses a null tower, and the same cell can still be initialized with a real one
    // afterwards.
    EXPECT_THROW(cell.Initialize(nullptr, list.get()), std::invalid_argument);
    // A name of one character makes the stars in the expected texts easy to count.
    cell.starSpriteName = "*";
    struct Case {
        std::int32_t grade;
        const char* text;
    };
    // Six stars are the most that are drawn and the rest follows as a number: grade 8 gives six
    // stars and +2.
    const Case cases[] = {{1, "<cspace=-2em>*</cspace>"}, {6, "<cspace=-2em>******</cspace>"}, {8, "<cspace=-2em>******</cspace> +2"}};
    for (const auto& c : cases) {
        tower->SetGrade(c.grade);
        cell.Initialize(tower, list.get());
        EXPECT_EQ(cell.GradeText(), c.text) << c.grade;
    }
    // The cell follows the grade while subscribed, and not after.
    tower->SetGrade(2);
    EXPECT_EQ(cell.GradeText(), "<cspace=-2em>**</cspace>");
    cell.SubscribeListeners(false);
    tower->SetGrade(3);
    EXPECT_EQ(cell.GradeText(), "<cspace=-2em>**</cspace>");

    using K590::UI::Tower::TowerComparison;
    // Null comes before a tower, and two nulls count as equal. A sort needs such a strict order,
    // in which a pair is never ascending both ways.
    EXPECT_TRUE(TowerComparison::Ascending(nullptr, tower));
    EXPECT_FALSE(TowerComparison::Ascending(tower, nullptr));
    EXPECT_FALSE(TowerComparison::Ascending(nullptr, nullptr));

    K590::UI::Common::TowerSkill skill;
    // Unlike the list's cell, a skill view accepts null and shows empty texts.
    skill.Initialize(nullptr);
    EXPECT_TRUE(skill.Name().empty());
    EXPECT_TRUE(skill.Description().empty());
}

}  // namespace
