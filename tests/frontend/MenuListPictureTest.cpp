// The shop's and the armory's lists of cells in a headless software window: kept in their texture
// while the list only scrolls, drawn anew as soon as a cell's text changes.
#include "engine/audio/AudioOutput.h"
#include "engine/store/KeyValueStore.h"
#include "frontend/FrontendSettingOutputs.h"
#include "frontend/GameWindow.h"
#include "frontend/HudScreen.h"
#include "game/Game.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;

class MenuListPictureTest : public testing::Test {
protected:
    MenuListPictureTest()
        : window(Settings()),
          outputs(audio, window.Backend()),
          log(Engine::Log::Recording(messages)),
          game({store, clock, log, 7, K590Test::ShippedAssets(), &outputs}),
          screen({game, game.GetScene().Clocks().Real(), audio, window.Fonts(), outputs, &window.Backend()}) {}
    static K590::Frontend::WindowSettings Settings() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        K590::Frontend::WindowSettings settings;
        settings.software = true;
        return settings;
    }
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

TEST_F(MenuListPictureTest, TheShopsCellsAreDrawnAnewWhenABoughtUpgradeShowsItsNewLevel) {
    game.Frame();
    Frame();
    screen.OpenShop();
    ASSERT_NE(screen.Shop(), nullptr);
    ASSERT_TRUE(screen.Shop()->IsShown());
    Frame();
    ASSERT_EQ(screen.ShopListRedraws(), 1u);
    for (const char* key : {"PageDown", "PageDown", "PageUp", "PageDown"}) {
        screen.OnKey(key);
        Frame();
    }
    EXPECT_EQ(screen.ShopListRedraws(), 1u) << "turning the pages only copies the list";

    game.Player().PlayerData()->SetGem(Big(1.0f, Common::Numerics::Notation::K));
    screen.Shop()->Refresh();
    std::size_t upgrade = screen.Shop()->Offers().size();
    for (const std::size_t index : screen.Shop()->UpgradeOffers()) {
        if (screen.Shop()->Offers()[index].canBuy) upgrade = index;
    }
    ASSERT_LT(upgrade, screen.Shop()->Offers().size()) << "no upgrade the gems pay for";
    const std::string before = screen.Shop()->Offers()[upgrade].detail;
    std::string why;
    ASSERT_TRUE(screen.Shop()->Buy(upgrade, why)) << why;
    ASSERT_NE(screen.Shop()->Offers()[upgrade].detail, before);
    const auto redraws = screen.ShopListRedraws();
    Frame();
    EXPECT_EQ(screen.ShopListRedraws(), redraws + 1) << "the new level shows on the next frame";
    Frame();
    EXPECT_EQ(screen.ShopListRedraws(), redraws + 1);
}

TEST_F(MenuListPictureTest, TheArmorysCellsAreDrawnAnewWhenAGroupsCountChanges) {
    game.Frame();
    Frame();
    ASSERT_NE(screen.PlayerMenu(), nullptr);
    screen.PlayerMenu()->Open();
    screen.PlayerMenu()->ActiveToggle(K590::UI::Player::PlayerMenuTab::Armory);
    Frame();
    ASSERT_EQ(screen.CollectionListRedraws(), 1u);
    for (const float offset : {40.0f, 300.0f, 0.0f}) {
        screen.SetCollectionScroll(offset);
        Frame();
    }
    EXPECT_EQ(screen.CollectionListRedraws(), 1u) << "scrolling and the turning models only copy the list";

    game.Player().Towers().AddTower("Cannon");
    screen.PlayerMenu()->Refresh();
    Frame();
    EXPECT_EQ(screen.CollectionListRedraws(), 2u) << "the group's new count shows on the next frame";
    ASSERT_FALSE(screen.ShownPlayerMenuCells().empty());
    EXPECT_NE(screen.ShownPlayerMenuCells().front().find("Common 2/"), std::string::npos) << screen.ShownPlayerMenuCells().front();
    Frame();
    EXPECT_EQ(screen.CollectionListRedraws(), 2u);
}

}  // namespace
