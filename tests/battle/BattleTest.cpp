// A whole battle on the shipped data: the player's tower on a pedestal kills the wave, the boss comes
// and dies, the wave moves on, and the kill gold reaches the profile and the store.
#include "game/Game.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel;
using K590::Managers::GameManager;
using K590::Managers::PlayerController;

TEST(Battle, ATowerOnAPedestalWinsTheFirstWaveAndThePayIsStored) {
    const Engine::DirectoryAssetSource source(K590_DEFAULT_ASSETS_DIR);
    K590::Data::AssetReport report;
    const auto assets = K590::LoadGameAssets(source, report);
    ASSERT_TRUE(report.Ok()) << report.ToString();
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock;
    std::vector<std::string> messages;
    const auto log = Engine::Log::Recording(messages);
    K590::Game game({store, clock, log, 2, assets});
    game.Frame();

    auto& manager = game.Manager();
    auto* player = &game.Player();
    auto* map = &game.MapController();
    ASSERT_NE(player, nullptr);
    auto* gun = player->Towers()["Gattling Gun"];
    ASSERT_NE(gun, nullptr);
    auto* pedestal = map->SessionPedestals().front();
    manager.SelectPedestal(pedestal);
    manager.SpawnTower(gun);
    ASSERT_NE(pedestal->Tower(), nullptr);
    EXPECT_TRUE(manager.SessionData()->IsStartable());
    manager.StartGame();
    EXPECT_TRUE(pedestal->IsReady());

    ASSERT_EQ(player->PlayerData()->Gold(), Common::Numerics::Big(100.0f));
    // Twenty regular enemies, then the boss: a few minutes of game.
    for (int frame = 0; frame < 60 * 600 && manager.CurrentWaveIndex() == 1; ++frame) game.Frame();
    EXPECT_EQ(manager.CurrentWaveIndex(), 2);
    const auto kills = (*player)[K590::Data::Achievements::AchievementType::KillMonsters]->Count();
    EXPECT_EQ(kills, Common::Numerics::Big(21.0f));
    // The new player's 100, wave 1's 1 gold for each of the 20, and ten times that for the boss.
    EXPECT_EQ(player->PlayerData()->Gold(), Common::Numerics::Big(130.0f));
    // The session is stored with the new wave at once; the gold within a real second, and at once
    // when the game goes away.
    game.Pause(true);
    EXPECT_EQ(Engine::ParseJson(store.GetString(PlayerController::PlayerDataGoldKey).value()).get<Common::Numerics::Big>(),
              player->PlayerData()->Gold());
    EXPECT_NE(store.GetString(GameManager::SessionSaveKey).value().find(R"("currentWave":2)"), std::string::npos);
    EXPECT_NE(store.GetString(GameManager::SessionSaveKey).value().find(R"("towerId":"Gattling Gun")"), std::string::npos);
    EXPECT_EQ(game.GetScene().ErrorCount(), 0u);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

}  // namespace
