// The achievement menu and its cells on the shipped game, without a window: what a cell shows for
// each status, a claim that redraws its own cell only, the main screen's mark, the tutorial's hook,
// and that opening and closing leaves one subscription per event.
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RecyclingList.h"
#include "game/Game.h"
#include "game/ui/achievement/AchievementButton.h"
#include "game/ui/achievement/AchievementMenu.h"
#include "support/ShippedAssets.h"
#include "support/ShippedStrings.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::Data::Achievements::AchievementStatus;
using K590::Data::Achievements::AchievementType;
using K590::UI::Achievement::AchievementMenu;

class AchievementMenuTest : public testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 5, K590Test::ShippedAssets()});
        game->Frame();
        // Every cell in view.
        list.SetCellSize(100.0f);
        list.SetViewportSize(2000.0f);
        menu = std::make_unique<AchievementMenu>(game->Achievements(), game->Manager(), list, K590Test::ShippedStrings());
    }
    int Index(const std::string& name) const {
        const auto& all = game->Achievements().BaseAchievements();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].Name() == name) return static_cast<int>(i);
        }
        return -1;
    }
    // Moves the counter of `type` to `count` with `claimed` recorded, as play and claims would.
    void Counter(AchievementType type, float count, float claimed) {
        auto& player = game->Player();
        player.Profile().ClaimAchievement(type, Big(claimed));
        player.UpdateAchievement(type, Big(count) - player[type]->Count());
    }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    const Engine::Log log{[](Engine::LogLevel, const std::string&) {}};
    Engine::RecyclingList list;
    std::unique_ptr<K590::Game> game;
    std::unique_ptr<AchievementMenu> menu;
};

struct CellCase {
    const char* name;
    const char* achievement;
    AchievementType type;
    float count;
    float claimed;
    AchievementStatus background;
    float progress;
    const char* progressText;
    const char* statusText;
    bool checkMark;
    bool claimable;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class AchievementCellTest : public AchievementMenuTest, public testing::WithParamInterface<CellCase> {};

TEST_P(AchievementCellTest, ShowsItsStatusProgressAndReward) {
    const auto& c = GetParam();
    Counter(c.type, c.count, c.claimed);
    menu->OnShow();
    const auto* cell = menu->Cell(Index(c.achievement));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Name(), c.achievement);
    EXPECT_EQ(cell->Background(), c.background);
    EXPECT_FLOAT_EQ(cell->Progress(), c.progress);
    EXPECT_EQ(cell->ProgressText(), c.progressText);
    EXPECT_EQ(cell->StatusText(), c.statusText);
    EXPECT_EQ(cell->IsCheckMarkShown(), c.checkMark);
    EXPECT_EQ(cell->IsClaimableEffectShown(), c.claimable);
    EXPECT_EQ(cell->IsClaimInteractable(), c.claimable);
    const auto& next = cell->Data()->NextMilestone();
    EXPECT_EQ(cell->RewardText(), c.checkMark ? "" : next.DisplayReward());
    EXPECT_EQ(cell->Description(), cell->Data()->DisplayDescription());
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, AchievementCellTest,
    testing::Values(
        // Last milestone 10, next 100: 55 kills are half way.
        CellCase{"HalfWay", "Militant", AchievementType::KillMonsters, 55, 10, AchievementStatus::Available, 0.5f, "55/100", "Reward", false, false},
        CellCase{"Claimable", "Militant", AchievementType::KillMonsters, 150, 10, AchievementStatus::Claimable, 1.0f, "150/100", "Claim", false, true},
        // Fewer waves than the last claimed milestone (a push back): the bar is empty, not negative.
        CellCase{"PushedBack", "Conqueror", AchievementType::ClearWaves, 8, 10, AchievementStatus::Available, 0.0f, "8/20", "Reward", false, false},
        CellCase{"Finished", "Collector", AchievementType::CollectTowers, 3, 12, AchievementStatus::Finished, 1.0f, "12/12", "", true, false}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

// A claim redraws the claimed cell; another cell whose counter moved without an event still shows
// what it showed.
TEST_F(AchievementMenuTest, AClaimRedrawsItsOwnCellOnly) {
    Counter(AchievementType::KillMonsters, 150, 0);
    menu->OnShow();
    const int militant = Index("Militant");
    const int scientist = Index("Scientist");
    ASSERT_EQ(menu->Cell(scientist)->ProgressText(), "0/1");
    game->Player().Profile().ClaimAchievement(AchievementType::EnhanceTowers, Big(1.0f));
    const Big medals = game->Player().PlayerData()->Medal();
    menu->Claim(militant);
    EXPECT_GT(game->Player().PlayerData()->Medal(), medals);
    EXPECT_EQ(menu->Cell(militant)->Data()->NextMilestone().Milestone(), Big(100.0f));
    EXPECT_EQ(menu->Cell(militant)->ProgressText(), "150/100");
    EXPECT_EQ(menu->Cell(scientist)->ProgressText(), "0/1");
    // A cell that is not claimable pays nothing.
    const Big gems = game->Player().PlayerData()->Gem();
    menu->Claim(scientist);
    EXPECT_EQ(game->Player().PlayerData()->Gem(), gems);
}

TEST_F(AchievementMenuTest, OpeningAndClosingLeavesOneSubscriptionPerEvent) {
    auto& achievements = game->Achievements();
    const auto before = achievements.OnClaimedAchievement.HandlerCount();
    for (int i = 0; i < 3; ++i) {
        menu->OnShow();
        menu->OnShow();
        menu->OnHide();
    }
    EXPECT_EQ(achievements.OnClaimedAchievement.HandlerCount(), before);
    menu->OnShow();
    EXPECT_EQ(achievements.OnClaimedAchievement.HandlerCount(), before + 1);
    EXPECT_EQ(achievements.OnAchievementClaimable.HandlerCount(), before + 1);
    EXPECT_EQ(achievements.OnAchievementUpdated.HandlerCount(), before + 1);
    // Closed, it follows nothing and holds no cell.
    menu->OnHide();
    EXPECT_EQ(menu->Cell(0), nullptr);
    EXPECT_EQ(achievements.OnAchievementUpdated.HandlerCount(), before);
}

// Only the cells in view are bound; scrolling binds the ones that come in.
TEST_F(AchievementMenuTest, OnlyTheCellsInViewAreBound) {
    list.SetViewportSize(250.0f);
    menu->OnShow();
    EXPECT_NE(menu->Cell(2), nullptr);
    EXPECT_EQ(menu->Cell(5), nullptr);
    list.SetScrollOffset(450.0f);
    EXPECT_NE(menu->Cell(5), nullptr);
    EXPECT_EQ(menu->Cell(0), nullptr);
    EXPECT_EQ(menu->GetNumberOfCells(), static_cast<int>(game->Achievements().BaseAchievements().size()));
}

TEST_F(AchievementMenuTest, TheMarkShowsWhileAClaimWaitsAndTheTutorialFindsItsButtons) {
    K590::UI::Achievement::AchievementButton button(game->Achievements(), *menu);
    // The new player's one tower is short of Collector's first milestone.
    button.Show();
    EXPECT_FALSE(button.IsMarkShown());
    game->Player().UpdateAchievement(AchievementType::KillMonsters, Big(10.0f));
    EXPECT_TRUE(button.IsMarkShown());
    button.Open();
    EXPECT_TRUE(menu->IsShown());
    menu->Claim(Index("Militant"));
    EXPECT_FALSE(button.IsMarkShown());

    EXPECT_EQ(menu->TutorialTarget(7), Index("Collector"));
    EXPECT_EQ(menu->TutorialTarget(11), Index("Militant"));
    EXPECT_EQ(menu->TutorialTarget(15), Index("Scientist"));
    EXPECT_EQ(menu->TutorialTarget(8), -1);
}

}  // namespace
