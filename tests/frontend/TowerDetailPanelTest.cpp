// The tower detail's panel in a headless software window: drawn into its texture once while nothing
// it shows changes, drawn anew when a label does, while the model goes on turning over it.
#include "engine/audio/AudioOutput.h"
#include "engine/store/KeyValueStore.h"
#include "frontend/FrontendSettingOutputs.h"
#include "frontend/GameWindow.h"
#include "frontend/HudScreen.h"
#include "game/Game.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"
#include "support/SoftwareWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;

TEST(TowerDetailPanelTest, IsDrawnAnewOnlyWhenWhatItShowsChanges) {
    K590::Frontend::GameWindow window(K590Test::HeadlessSoftwareWindow());
    Engine::SilentAudioOutput audio;
    K590::Frontend::FrontendSettingOutputs outputs(audio, window.Backend());
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    const auto log = Engine::Log::Recording(messages);
    K590::Game game({store, clock, log, 7, K590Test::ShippedAssets(), &outputs});
    K590::Frontend::HudScreen screen({game, game.GetScene().Clocks().Real(), audio, window.Fonts(), outputs, &window.Backend()});
    const auto frame = [&] {
        window.BeginFrame();
        game.Frame();
        screen.Draw();
        window.EndFrame();
    };
    frame();
    auto& manager = game.Manager();
    auto* pedestal = game.MapController().SessionPedestals().front();
    manager.SelectPedestal(pedestal);
    manager.SpawnTower(game.Player().Towers()["Gattling Gun"]);
    manager.SelectPedestal(nullptr);
    manager.StartGame();
    // No kill gold may change what the panel shows while it is watched.
    game.Player().PlayerData()->SetGold(Big(1.0f, Common::Numerics::Notation::M));
    manager.SelectPedestal(pedestal);
    ASSERT_NE(screen.TowerViews(), nullptr);
    ASSERT_TRUE(screen.TowerViews()->Detail().IsShown());

    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(screen.TowerDetailRedraws(), 1u) << "the turning model alone redraws nothing";

    manager.LevelUpTower(manager.ShownTowerDetail());
    ASSERT_EQ(screen.TowerViews()->Detail().LevelText(), "Lv 2");
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(screen.TowerDetailRedraws(), 2u) << "the new level and price are drawn once";
}

}  // namespace
