// The player controller inside the game: the start-up makes or restores the player, kills pay the
// profile, and the armory's level-ups and rank-ups pay by the step of the settings and are saved
// with their payment, even when the game is killed right after.
#include "engine/store/SqliteStore.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"
#include "game/Game.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace Tavrel;
using K590::Data::Achievements::AchievementType;
using K590::Data::Common::Upgrade;
using K590::Managers::PlayerController;
using Common::Numerics::Big;
using Common::Numerics::Notation;

class PlayerGameTest : public testing::Test {
protected:
    static void SetUpTestSuite() { assets = &K590Test::ShippedAssets(); }

    // A new game on `store`, after its first frame (the start-up).
    static std::unique_ptr<K590::Game> Start(Engine::KeyValueStore& store, const Engine::DeviceClock& clock, const Engine::Log& log) {
        auto game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 11, *assets});
        game->Frame();
        return game;
    }
    std::unique_ptr<K590::Game> Start() { return Start(store, clock, log); }
    std::string Stored(const char* key) const { return store.GetString(key).value_or("<none>"); }

    static const K590::GameAssets* assets;
    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
};

const K590::GameAssets* PlayerGameTest::assets = nullptr;

TEST_F(PlayerGameTest, TheStartUpMakesTheNewPlayerAndKillsPayItsPurse) {
    auto game = Start();
    auto* player = &game->Player();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsReady());
    EXPECT_EQ(player->TotalTowers(), static_cast<std::int32_t>(assets->player.initialTowers.size()));
    EXPECT_TRUE(store.HasKey(PlayerController::PlayerDataKey));
    EXPECT_TRUE(store.HasKey(PlayerController::PlayerDataManaKey));
    // The towers compute with the game's global damage bonus.
    EXPECT_FLOAT_EQ(player->GlobalDamageBonus(), game->Manager().GlobalDamageBonus());

    auto& manager = game->Manager();
    manager.StartGame();
    const Big before = player->PlayerData()->Gold();
    manager.KillEnemy(false);
    manager.KillEnemy(true);
    const Big paid = manager.KillGold() * 11.0f;
    EXPECT_EQ(player->PlayerData()->Gold(), before + paid);
    EXPECT_EQ(Stored(PlayerController::PlayerDataGoldKey), Engine::DumpJson(Engine::Json(before + paid)));
    EXPECT_EQ((*player)[AchievementType::KillMonsters]->Count(), Big(2.0f));
    EXPECT_EQ((*player)[AchievementType::GoldEarned]->Count(), paid);

    // A damage bonus from the towers raises the game's global damage bonus, which every tower uses.
    auto* tower = player->OwnedTowers().front();
    const Big damage = tower->Damage();
    player->ApplyPlayerBonus(K590::Data::Tower::PlayerBonusType::DamageModifier, 0.5f);
    EXPECT_FLOAT_EQ(manager.GlobalDamageBonus(), 1.5f);
    EXPECT_FLOAT_EQ(player->GlobalDamageBonus(), 1.5f);
    EXPECT_EQ(tower->Damage(), damage * 1.5f);

    // A gold drop bonus from the towers reprices the kills at once.
    const Big killGold = manager.KillGold();
    player->SetGoldDropModifier(player->GoldDropModifier() + 1.0f);
    EXPECT_EQ(manager.KillGold(), killGold * 2.0f);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PlayerGameTest, TheArmoryPaysOncePerPurchaseAtTheSettingsStepAndSavesTheNewLevel) {
    auto game = Start();
    auto& manager = game->Manager();
    auto* player = &game->Player();
    auto* tower = player->OwnedTowers().front();
    player->ReceiveGold(Big(1.0f, Notation::T));
    player->ReceiveMedal(Big(1.0f, Notation::T));
    struct Case {
        Upgrade step;
        std::int32_t levels;
    };
    for (const auto& c : {Case{Upgrade::x1, 1}, Case{Upgrade::x10, 10}, Case{Upgrade::x100, 100}, Case{static_cast<Upgrade>(5), 0}}) {
        manager.SettingData().SetUpgrade(c.step);
        const std::int32_t level = tower->Level();
        const std::int32_t rank = tower->Rank();
        const Big gold = player->PlayerData()->Gold();
        const Big medals = player->PlayerData()->Medal();
        const Big price = c.levels == 0 ? Big::Zero : tower->UpgradeCostX1() * static_cast<float>(c.levels);
        const Big enhancePrice = c.levels == 0 ? Big::Zero : tower->EnhanceCostX1() * static_cast<float>(c.levels);
        manager.LevelUpTower(tower);
        manager.RankUpTower(tower);
        EXPECT_EQ(tower->Level(), level + c.levels);
        EXPECT_EQ(tower->Rank(), rank + c.levels);
        EXPECT_EQ(player->PlayerData()->Gold(), gold - price) << c.levels;
        EXPECT_EQ(player->PlayerData()->Medal(), medals - enhancePrice) << c.levels;
        EXPECT_EQ(Stored(PlayerController::PlayerDataKey), player->PlayerData()->SavedText());
    }
    manager.LevelUpTower(static_cast<Tavrel::K590::Data::Tower::TowerData*>(nullptr));
    EXPECT_EQ((*player)[AchievementType::UpgradeTowers]->Count(), Big(111.0f));
    EXPECT_EQ((*player)[AchievementType::EnhanceTowers]->Count(), Big(111.0f));
}

class TempFolder {
public:
    TempFolder() {
        char name[] = "/tmp/k590-player-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string File(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

// A child plays on the on-disk store, buys ten levels and ten ranks, reports what it holds and is
// killed at once; the next start must hold the same.
TEST_F(PlayerGameTest, AGameKilledRightAfterAPurchaseKeepsBothThePaymentAndWhatItBought) {
    TempFolder folder;
    const auto file = folder.File("store.sqlite");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        Engine::SqliteStore disk(file);
        const Engine::Log quiet([](Engine::LogLevel, const std::string&) {});
        auto game = Start(disk, clock, quiet);
        auto* player = &game->Player();
        player->ReceiveGold(Big(3.0f, Notation::B));
        player->ReceiveMedal(Big(3.0f, Notation::B));
        game->Manager().SettingData().SetUpgrade(Upgrade::x10);
        auto* tower = player->OwnedTowers().front();
        game->Manager().LevelUpTower(tower);
        game->Manager().RankUpTower(tower);
        const std::string report = tower->Name() + "|" + std::to_string(tower->Level()) + "|" + std::to_string(tower->Rank()) +
                                   "|" + Engine::DumpJson(Engine::Json(player->PlayerData()->Gold())) + "|" +
                                   Engine::DumpJson(Engine::Json(player->PlayerData()->Medal())) + "\n";
        if (write(pipeEnds[1], report.data(), report.size()) != static_cast<ssize_t>(report.size())) _exit(3);
        for (;;) pause();
    }
    close(pipeEnds[1]);
    FILE* output = fdopen(pipeEnds[0], "r");
    char line[512] = {};
    const bool reported = std::fgets(line, sizeof line, output) != nullptr;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    fclose(output);
    ASSERT_TRUE(reported);
    ASSERT_TRUE(WIFSIGNALED(status));

    std::vector<std::string> fields;
    std::string text(line);
    text.pop_back();
    for (std::size_t start = 0;;) {
        const auto bar = text.find('|', start);
        fields.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[1], "11");
    EXPECT_EQ(fields[2], "10");

    Engine::SqliteStore disk(file);
    auto game = Start(disk, clock, log);
    auto* player = &game->Player();
    const auto* tower = (*player)[fields[0]];
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(std::to_string(tower->Level()), fields[1]);
    EXPECT_EQ(std::to_string(tower->Rank()), fields[2]);
    EXPECT_EQ(Engine::DumpJson(Engine::Json(player->PlayerData()->Gold())), fields[3]);
    EXPECT_EQ(Engine::DumpJson(Engine::Json(player->PlayerData()->Medal())), fields[4]);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
