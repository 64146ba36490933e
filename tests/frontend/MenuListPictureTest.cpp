// The shop's and the armory's cells in a headless software window: each kept in its own texture
// while the list only scrolls, and drawn anew once when what it shows changes, the others not.
#include "engine/audio/AudioOutput.h"
#include "engine/store/KeyValueStore.h"
#include "frontend/FrontendSettingOutputs.h"
#include "frontend/GameWindow.h"
#include "frontend/HudScreen.h"
#include "frontend/RgbaImage.h"
#include "game/Game.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"
#include "support/SoftwareWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;

class MenuListPictureTest : public testing::Test {
protected:
    MenuListPictureTest()
        : window(K590Test::HeadlessSoftwareWindow()),
          outputs(audio, window.Backend()),
          log(Engine::Log::Recording(messages)),
          game({store, clock, log, 7, K590Test::ShippedAssets(), &outputs}),
          screen({game, game.GetScene().Clocks().Real(), audio, window.Fonts(), outputs, &window.Backend()}) {}
    void Frame() {
        window.BeginFrame();
        screen.Draw();
        window.EndFrame();
    }

    K590::Frontend::GameWindow window;
    Engine::SilentAudioOutput audio;
    K590::Frontend::FrontendSettingOutputs outputs;
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    const Engine::Log log;
    K590::Game game;
    K590::Frontend::HudScreen screen;
};

TEST_F(MenuListPictureTest, AShopCellIsDrawnOnceWhileTheListScrollsAndAnewWhenABoughtUpgradeShowsItsNewLevel) {
    game.Frame();
    Frame();
    screen.OpenShop();
    ASSERT_NE(screen.Shop(), nullptr);
    ASSERT_TRUE(screen.Shop()->IsShown());
    // The list's cells: a row of offers each, a title row going with the cell after it.
    std::vector<std::vector<std::size_t>> cells;
    for (const auto& row : screen.Shop()->Rows()) {
        if (!row.IsTitle()) cells.push_back(row.offers);
    }
    ASSERT_GT(cells.size(), 3u) << "a list too short to scroll";
    // Every page from the top to the end and back: a page turns by one cell at least.
    const auto scrollThrough = [&] {
        for (const char* key : {"PageDown", "PageUp"}) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                screen.OnKey(key);
                Frame();
            }
        }
    };
    Frame();
    const auto& pictures = screen.ShopCells();
    EXPECT_EQ(pictures.Redraws(0), 1u);
    EXPECT_EQ(pictures.Redraws(cells.size() - 1), 0u) << "a cell out of view is not drawn";
    scrollThrough();
    std::vector<std::uint64_t> seen;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        seen.push_back(pictures.Redraws(i));
        EXPECT_EQ(seen.back(), 1u) << "cell " << i << " is drawn once, when it first shows";
    }
    scrollThrough();
    EXPECT_EQ(pictures.Redraws(), cells.size()) << "scrolling back over them only copies them";

    // Gems enough that what they paid for stays affordable after the purchase: only the bought cell changes.
    game.Player().PlayerData()->SetGem(Big(1.0f, Common::Numerics::Notation::M));
    screen.Shop()->Refresh();
    scrollThrough();
    for (std::size_t i = 0; i < cells.size(); ++i) seen[i] = pictures.Redraws(i);
    std::size_t upgrade = screen.Shop()->Offers().size();
    for (const std::size_t index : screen.Shop()->UpgradeOffers()) {
        if (screen.Shop()->Offers()[index].canBuy) upgrade = index;
    }
    ASSERT_LT(upgrade, screen.Shop()->Offers().size()) << "no upgrade the gems pay for";
    std::size_t boughtCell = cells.size();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (std::find(cells[i].begin(), cells[i].end(), upgrade) != cells[i].end()) boughtCell = i;
    }
    ASSERT_LT(boughtCell, cells.size());
    const std::string before = screen.Shop()->Offers()[upgrade].detail;
    std::string why;
    ASSERT_TRUE(screen.Shop()->Buy(upgrade, why)) << why;
    ASSERT_NE(screen.Shop()->Offers()[upgrade].detail, before);
    scrollThrough();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(pictures.Redraws(i), seen[i] + (i == boughtCell ? 1u : 0u)) << "cell " << i << " of " << cells.size() << ", the upgrade's "
                                                                               << boughtCell;
    }
}

TEST_F(MenuListPictureTest, AnArmoryCellIsDrawnOnceWhileTheListScrollsAndAnewWhenItsGroupCountOrItsKindsLevelChanges) {
    game.Frame();
    // Gold enough that the level bought below leaves every price as affordable as before.
    game.Player().PlayerData()->SetGold(Big(1.0f, Common::Numerics::Notation::M));
    Frame();
    ASSERT_NE(screen.PlayerMenu(), nullptr);
    auto& menu = *screen.PlayerMenu();
    menu.Open();
    menu.ActiveToggle(K590::UI::Player::PlayerMenuTab::Armory);
    Frame();
    const auto cellCount = static_cast<std::size_t>(menu.NumberOfCells());
    const auto& pictures = screen.CollectionCells();
    ASSERT_EQ(pictures.Redraws(0), 1u);
    ASSERT_EQ(pictures.Redraws(cellCount - 1), 0u) << "a cell out of view is not drawn";
    // From the top to the end of the list and back (the scroll stops at the end).
    const auto scrollThrough = [&] {
        for (float offset = 0.0f; offset < 20000.0f; offset += 120.0f) {
            screen.SetCollectionScroll(offset);
            Frame();
        }
        screen.SetCollectionScroll(0.0f);
        Frame();
    };
    scrollThrough();
    for (std::size_t i = 0; i < cellCount; ++i) EXPECT_EQ(pictures.Redraws(i), 1u) << "cell " << i << " is drawn once, when it first shows";
    scrollThrough();
    EXPECT_EQ(pictures.Redraws(), cellCount) << "scrolling and the turning models only copy the cells";

    // A kind more owned: its group's title counts it, and its own card shows it owned.
    game.Player().Towers().AddTower("Cannon");
    menu.Refresh();
    Frame();
    ASSERT_FALSE(screen.ShownPlayerMenuCells().empty());
    EXPECT_NE(screen.ShownPlayerMenuCells().front().find("Common 2/"), std::string::npos) << screen.ShownPlayerMenuCells().front();
    const auto rowOf = [&](const std::string& kind) {
        for (std::int32_t i = 0; i < menu.NumberOfCells(); ++i) {
            if (menu.CellAt(i) == K590::UI::Player::PlayerMenu::Cell::GroupTitle) continue;
            for (std::size_t slot = 0; slot < 2; ++slot) {
                if (menu.ArmoryGroupAt(i).Item(slot).KindName() == kind) return static_cast<std::size_t>(i);
            }
        }
        return cellCount;
    };
    const std::size_t cannonRow = rowOf("Cannon");
    ASSERT_LT(cannonRow, cellCount);
    scrollThrough();
    for (std::size_t i = 0; i < cellCount; ++i) {
        EXPECT_EQ(pictures.Redraws(i), i == 0 || i == cannonRow ? 2u : 1u) << "cell " << i << ", the title 0, the Cannon's " << cannonRow;
    }

    // A level bought for the Gattling Gun: its card shows it.
    std::size_t gunRow = cellCount;
    std::size_t gunSlot = 0;
    for (std::int32_t i = 0; i < menu.NumberOfCells(); ++i) {
        if (menu.CellAt(i) == K590::UI::Player::PlayerMenu::Cell::GroupTitle) continue;
        for (std::size_t slot = 0; slot < 2; ++slot) {
            if (menu.ArmoryGroupAt(i).Item(slot).KindName() == "Gattling Gun") {
                gunRow = static_cast<std::size_t>(i);
                gunSlot = slot;
            }
        }
    }
    ASSERT_LT(gunRow, cellCount);
    std::vector<std::uint64_t> seen;
    for (std::size_t i = 0; i < cellCount; ++i) seen.push_back(pictures.Redraws(i));
    auto& gun = menu.ArmoryGroupAt(static_cast<std::int32_t>(gunRow)).Item(gunSlot);
    const std::string level = gun.LevelText();
    ASSERT_TRUE(gun.Upgrade());
    menu.Refresh();
    ASSERT_NE(menu.ArmoryGroupAt(static_cast<std::int32_t>(gunRow)).Item(gunSlot).LevelText(), level);
    scrollThrough();
    for (std::size_t i = 0; i < cellCount; ++i) {
        EXPECT_EQ(pictures.Redraws(i), seen[i] + (i == gunRow ? 1u : 0u)) << "cell " << i << ", the Gattling Gun's " << gunRow;
    }
}

TEST_F(MenuListPictureTest, TheBarsAndButtonsRoundTheShopsPictureShowAsWhenTheShopIsDrawnDirectly) {
    game.Frame();
    // The same frame of the open shop from a screen without textures, which draws everything anew.
    const auto shopFrame = [&](K590::Frontend::PlatformBackend* textures) {
        K590::Frontend::HudScreen shown({game, game.GetScene().Clocks().Real(), audio, window.Fonts(), outputs, textures});
        K590::Frontend::RgbaImage image;
        window.BeginFrame();
        shown.Draw();
        window.EndFrame();
        shown.OpenShop();
        window.BeginFrame();
        shown.Draw();
        window.EndFrame(&image);
        return image;
    };
    const auto direct = shopFrame(nullptr);
    const auto cached = shopFrame(&window.Backend());
    ASSERT_EQ(direct.width, cached.width);
    ASSERT_EQ(direct.height, cached.height);
    ASSERT_EQ(direct.pixels.size(), cached.pixels.size());
    // The top bar above the panel, and the round buttons' edges in the margin at the right.
    const auto differing = [&](int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const auto at = static_cast<std::size_t>((y * direct.width + x) * 4);
                count += !std::equal(direct.pixels.begin() + static_cast<std::ptrdiff_t>(at), direct.pixels.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                     cached.pixels.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
        return count;
    };
    EXPECT_EQ(differing(0, 0, direct.width, 80), 0);
    EXPECT_EQ(differing(direct.width - 6, 150, direct.width, 800), 0);
}

}  // namespace
