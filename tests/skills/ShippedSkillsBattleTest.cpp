// Every shipped tower kind with its shipped skill in battle on the shipped data, against every enemy
// kind with the skills the wave tables draw: nothing the skills do escapes a frame as an error, the
// skills act (enemies are slowed, poisoned, struck), and the same seed plays the same battle.
#include "game/Game.h"
#include "support/ShippedAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;

struct Outcome {
    std::vector<std::string> errors;
    std::int32_t wave = 0;
    // The gold at the end of each battle, and the battles whose kills paid nothing.
    std::string gold;
    int unpaid = 0;
    float slowest = 1.0f;
    std::size_t marked = 0;
    // The hit points the walking enemies have lost at the end of each battle.
    std::string lost;
    std::set<std::string> placed;
    std::set<std::string> met;
};

// Ninety seconds of game from wave 40, where every enemy skill is drawn, with the kinds from
// `first` on the pedestals in catalogue order; each wave draws every regular kind and a boss in turn.
void Play(std::uint64_t seed, std::size_t first, Outcome& outcome) {
    const Engine::DirectoryAssetSource source(K590::DefaultAssetsFolder());
    K590::Data::AssetReport report;
    auto assets = K590::LoadGameAssets(source, report);
    if (!report.Ok()) {
        outcome.errors.push_back(report.ToString());
        return;
    }
    // Enemies tough enough to live through the skills' effects.
    auto& waves = assets.enemy.waves;
    waves.SetHPConfigs({K590::Data::Enemy::HPConfiguration(1, std::numeric_limits<std::int32_t>::max(), 10.0f, 0, 1.0f, 1.0f)});
    waves.SetMaxEnemy(10);
    std::vector<K590::Data::Enemy::EnemyConfig> regulars;
    const auto& common = assets.enemy.enemies.CommonEnemies();
    for (std::size_t i = 0; i < common.size(); ++i) {
        regulars.emplace_back(&common[i], 100.0f * static_cast<float>(i + 1) / static_cast<float>(common.size()));
    }
    std::vector<K590::Data::Enemy::WaveConfig> tables;
    const auto& bosses = assets.enemy.enemies.BossEnemies();
    for (std::int32_t wave = 40; wave < 40 + 2 * static_cast<std::int32_t>(bosses.size()); ++wave) {
        tables.emplace_back(wave, regulars,
                            std::vector<K590::Data::Enemy::EnemyConfig>{{&bosses[(static_cast<std::size_t>(wave) + first) % bosses.size()], 100.0f}});
    }
    waves.SetWaveConfigs(tables);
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
    const std::string start = player->PlayerData()->Gold().ToString();
    player->Towers().AddTowers(kinds);
    std::size_t next = first;
    for (auto* pedestal : game.MapController().SessionPedestals()) {
        if (next == kinds.size()) break;
        manager.SelectPedestal(pedestal);
        manager.SpawnTower(player->Towers()[kinds[next]]);
        outcome.placed.insert(kinds[next++]);
    }
    manager.SelectPedestal(nullptr);
    manager.StartGame();
    manager.GoToWave(40);
    for (int i = 0; i < 60 * 90; ++i) {
        game.Frame();
        for (const auto* enemy : game.MapController().ActiveEnemies()) {
            if (enemy->Data() != nullptr) outcome.met.insert(enemy->Data()->Name());
            outcome.slowest = std::min(outcome.slowest, enemy->SpeedModifier());
            outcome.marked += enemy->Data() && !enemy->Data()->AffectedSkills().empty() ? 1 : 0;
        }
        if (const auto* boss = game.MapController().ActiveBoss(); boss != nullptr && boss->Data() != nullptr) {
            outcome.met.insert(boss->Data()->Name());
        }
    }
    Common::Numerics::Big lost = Common::Numerics::Big::Zero;
    for (const auto* enemy : game.MapController().ActiveEnemies()) lost = lost + (enemy->MaximumHP() - enemy->CurrentHP());
    outcome.lost += lost.ToString() + " ";
    outcome.wave += manager.CurrentWaveIndex();
    const std::string end = player->PlayerData()->Gold().ToString();
    outcome.gold += end + " ";
    outcome.unpaid += end == start ? 1 : 0;
}

// Battles in turn until every kind has stood on a pedestal.
Outcome Play(std::uint64_t seed) {
    Outcome outcome;
    const auto kinds = static_cast<std::size_t>(K590Test::ShippedAssets().tower.towersDataBank.TotalTowers());
    for (std::size_t first = 0; first < kinds && outcome.errors.empty();) {
        const std::size_t before = outcome.placed.size();
        Play(seed, first, outcome);
        first += outcome.placed.size() - before;
        if (outcome.placed.size() == before) break;
    }
    return outcome;
}

TEST(ShippedSkillsBattle, EverySkillPlaysWithoutAnErrorAndTheSameSeedPlaysTheSameBattle) {
    const auto first = Play(7);
    ASSERT_TRUE(first.errors.empty()) << first.errors.front();
    const auto& shipped = K590Test::ShippedAssets();
    EXPECT_EQ(first.placed.size(), static_cast<std::size_t>(shipped.tower.towersDataBank.TotalTowers()));
    for (const auto* list : {&shipped.enemy.enemies.CommonEnemies(), &shipped.enemy.enemies.BossEnemies()}) {
        for (const auto& kind : *list) EXPECT_TRUE(first.met.count(kind.Name())) << "no battle met " << kind.Name();
    }
    EXPECT_LT(first.slowest, 1.0f);
    EXPECT_GT(first.marked, 0u);
    // Kills were paid.
    EXPECT_EQ(first.unpaid, 0);
    const auto second = Play(7);
    EXPECT_EQ(second.wave, first.wave);
    EXPECT_EQ(second.gold, first.gold);
    EXPECT_EQ(second.slowest, first.slowest);
    EXPECT_EQ(second.marked, first.marked);
    EXPECT_EQ(second.lost, first.lost);
    EXPECT_EQ(second.met, first.met);
}

}  // namespace
