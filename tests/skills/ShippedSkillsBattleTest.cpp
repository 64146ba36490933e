// Every shipped tower kind with its shipped skill in one battle on the shipped data: nothing the
// skills do escapes a frame as an error, the skills act (enemies are slowed, poisoned, struck), and
// the same seed plays the same battle.
#include "game/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;

struct Outcome {
    std::vector<std::string> errors;
    std::int32_t wave = 0;
    std::string startGold;
    std::string gold;
    float slowest = 1.0f;
    std::size_t marked = 0;
    // The hit points the walking enemies have lost at the end.
    std::string lost;
};

// Two minutes of game with every kind placed, the pedestals filled in catalogue order.
Outcome Play(std::uint64_t seed) {
    Outcome outcome;
    const Engine::DirectoryAssetSource source(K590::DefaultAssetsFolder());
    K590::Data::AssetReport report;
    auto assets = K590::LoadGameAssets(source, report);
    if (!report.Ok()) {
        outcome.errors.push_back(report.ToString());
        return outcome;
    }
    // Enemies tough enough to live through the skills' effects.
    assets.enemy.waves.SetHPConfigs(
        {K590::Data::Enemy::HPConfiguration(1, std::numeric_limits<std::int32_t>::max(), 1.5e3f, 0, 1.0f, 1.0f)});
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock;
    const Engine::Log log([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) outcome.errors.push_back(line);
    });
    K590::Game game({store, clock, log, seed, assets});
    game.Frame();
    auto& manager = game.Manager();
    auto* player = &game.Player();
    std::vector<std::string> kinds;
    for (int rarity = 0; rarity <= 5; ++rarity) {
        for (const auto& kind : assets.tower.towersDataBank.Towers(static_cast<K590::Data::Tower::TowerRarity>(rarity))) {
            kinds.push_back(kind.Name());
        }
    }
    outcome.startGold = player->PlayerData()->Gold().ToString();
    player->Towers().AddTowers(kinds);
    std::size_t next = 0;
    for (auto* pedestal : game.MapController().SessionPedestals()) {
        manager.SelectPedestal(pedestal);
        manager.SpawnTower(player->Towers()[kinds[next++ % kinds.size()]]);
    }
    manager.SelectPedestal(nullptr);
    manager.StartGame();
    for (int i = 0; i < 60 * 120; ++i) {
        game.Frame();
        for (const auto* enemy : game.MapController().ActiveEnemies()) {
            outcome.slowest = std::min(outcome.slowest, enemy->SpeedModifier());
            outcome.marked += enemy->Data() && !enemy->Data()->AffectedSkills().empty() ? 1 : 0;
        }
    }
    Common::Numerics::Big lost = Common::Numerics::Big::Zero;
    for (const auto* enemy : game.MapController().ActiveEnemies()) lost = lost + (enemy->MaximumHP() - enemy->CurrentHP());
    outcome.lost = lost.ToString();
    outcome.wave = manager.CurrentWaveIndex();
    outcome.gold = player->PlayerData()->Gold().ToString();
    return outcome;
}

TEST(ShippedSkillsBattle, EverySkillPlaysWithoutAnErrorAndTheSameSeedPlaysTheSameBattle) {
    const auto first = Play(7);
    EXPECT_TRUE(first.errors.empty()) << first.errors.front();
    EXPECT_LT(first.slowest, 1.0f);
    EXPECT_GT(first.marked, 0u);
    // Kills were paid.
    EXPECT_NE(first.gold, first.startGold);
    const auto second = Play(7);
    EXPECT_EQ(second.wave, first.wave);
    EXPECT_EQ(second.gold, first.gold);
    EXPECT_EQ(second.slowest, first.slowest);
    EXPECT_EQ(second.marked, first.marked);
    EXPECT_EQ(second.lost, first.lost);
}

}  // namespace
