// The player controller inside the game: the start-up makes or restores the player, kills pay the
// profile and are written once a real second (at once on going away and quitting), purchases write
// what waited with their payment, and a game killed at any moment keeps every purchase and all but
// the last second of kill gold.
#include "engine/random/Random.h"
#include "engine/store/SqliteStore.h"
#include "support/KilledChild.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"
#include "game/Game.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Tavrel;
using K590::Data::Achievements::AchievementType;
using K590::Data::Common::Upgrade;
using K590::Managers::GameManager;
using K590::Managers::PlayerController;
using Common::Numerics::Big;
using Common::Numerics::Notation;

constexpr const char* kProfileKey = PlayerController::PlayerDataKey;
constexpr const char* kGoldKey = PlayerController::PlayerDataGoldKey;
constexpr const char* kCountersKey = PlayerController::PlayerDataAchievementsKey;

// Keeps everything in memory, as the memory store does, and records the keys of each commit.
class CommitLog final : public Engine::KeyValueStore {
public:
    // The commits that wrote `key`.
    int Writes(const std::string& key) const {
        return static_cast<int>(std::count_if(commits.begin(), commits.end(), [&](const auto& keys) { return Has(keys, key); }));
    }
    static bool Has(const std::vector<std::string>& keys, const std::string& key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    std::vector<std::vector<std::string>> commits;

protected:
    void Commit(const Changes& changes) override {
        std::vector<std::string> keys;
        for (const auto& change : changes) keys.push_back(change.first);
        commits.push_back(std::move(keys));
    }
};

Big ReadGold(const std::string& text) { return Common::Numerics::ReadBig(Engine::JsonReader(Engine::ParseJson(text))); }

// The count of `type` in the stored counters' text.
Big StoredCount(const std::string& counters, AchievementType type) {
    const auto json = Engine::ParseJson(counters);
    for (const auto& counter : json) {
        if (counter["achievementType"] == static_cast<int>(type)) return Common::Numerics::ReadBig(Engine::JsonReader(counter["count"]));
    }
    ADD_FAILURE() << "no counter of type " << static_cast<int>(type);
    return Big::Zero;
}

// The stored tower of that name, or null.
Engine::Json StoredTower(const std::string& profile, const std::string& name) {
    const auto json = Engine::ParseJson(profile);
    for (const auto& tower : json["ownedTowers"]) {
        if (tower["name"] == name) return tower;
    }
    return nullptr;
}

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
    CommitLog store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
};

const K590::GameAssets* PlayerGameTest::assets = nullptr;

// A tower saved on a pedestal the map does not have stands nowhere: the map leaves the pedestal out,
// and the tower waits in the list to be placed again instead of counting as standing for good.
TEST_F(PlayerGameTest, ATowerWhoseSavedPedestalIsGoneCanBePlacedAgain) {
    const std::string name = Start()->Player().Towers().OwnedTowers().front()->Name();
    store.SetString(GameManager::SessionSaveKey,
                    R"({"currentWave":3,"pedestalsData":[{"index":40,"towerId":")" + name + R"("}],"isStarted":false})");
    auto game = Start();
    auto& towers = game->Player().Towers();
    const auto* tower = towers[name];
    ASSERT_NE(tower, nullptr);
    EXPECT_FALSE(towers.IsTowerDeployed(tower));
    EXPECT_TRUE(towers.ActiveTowers().empty());
    EXPECT_NE(std::find(towers.DormantTowers().begin(), towers.DormantTowers().end(), tower), towers.DormantTowers().end());
    EXPECT_TRUE(towers.HasDormantTowers());
    for (const auto* pedestal : game->MapController().SessionPedestals()) EXPECT_EQ(pedestal->Tower(), nullptr);
}

TEST_F(PlayerGameTest, TheStartUpMakesTheNewPlayerAndKillsPayItsPurse) {
    auto game = Start();
    auto* player = &game->Player();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsReady());
    EXPECT_EQ(player->Towers().TotalTowers(), static_cast<std::int32_t>(assets->player.initialTowers.size()));
    EXPECT_TRUE(store.HasKey(PlayerController::PlayerDataKey));
    EXPECT_TRUE(store.HasKey(PlayerController::PlayerDataManaKey));
    // The towers compute with the game's global damage bonus.
    EXPECT_FLOAT_EQ(player->GlobalDamageBonus(), game->Manager().GlobalDamageBonus());

    auto& manager = game->Manager();
    manager.StartGame();
    const Big before = player->PlayerData()->Gold();
    const std::string storedGold = Stored(kGoldKey);
    manager.KillEnemy(false);
    manager.KillEnemy(true);
    const Big paid = manager.KillGold() * 11.0f;
    EXPECT_EQ(player->PlayerData()->Gold(), before + paid);
    EXPECT_EQ((*player)[AchievementType::KillMonsters]->Count(), Big(2.0f));
    EXPECT_EQ((*player)[AchievementType::GoldEarned]->Count(), paid);
    // The purse pays at once; the store has the kills within a real second.
    EXPECT_EQ(Stored(kGoldKey), storedGold);
    game->Frames(60);
    EXPECT_EQ(Stored(kGoldKey), Engine::DumpJson(Engine::Json(before + paid)));
    EXPECT_EQ(StoredCount(Stored(kCountersKey), AchievementType::KillMonsters), Big(2.0f));

    // A damage bonus from the towers raises the game's global damage bonus, which every tower uses.
    auto* tower = player->Towers().OwnedTowers().front();
    const Big damage = tower->Damage();
    player->Modifiers().ApplyPlayerBonus(K590::Data::Tower::PlayerBonusType::DamageModifier, 0.5f);
    EXPECT_FLOAT_EQ(manager.GlobalDamageBonus(), 1.5f);
    EXPECT_FLOAT_EQ(player->GlobalDamageBonus(), 1.5f);
    EXPECT_EQ(tower->Damage(), damage * 1.5f);

    // A gold drop bonus from the towers reprices the kills at once.
    const Big killGold = manager.KillGold();
    player->Modifiers().SetGoldDropModifier(player->Modifiers().GoldDropModifier() + 1.0f);
    EXPECT_EQ(manager.KillGold(), killGold * 2.0f);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PlayerGameTest, TheArmoryPaysOncePerPurchaseAtTheSettingsStepAndSavesTheNewLevel) {
    auto game = Start();
    auto& manager = game->Manager();
    auto* player = &game->Player();
    auto* tower = player->Towers().OwnedTowers().front();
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
        // Saved with the new level and rank, and with the purse and medals they left.
        const auto stored = StoredTower(Stored(kProfileKey), tower->Name());
        EXPECT_EQ(stored["level"], tower->Level()) << c.levels;
        EXPECT_EQ(stored["rank"], tower->Rank()) << c.levels;
        EXPECT_EQ(Engine::DumpJson(Engine::ParseJson(Stored(kProfileKey))["medal"]), Engine::DumpJson(Engine::Json(medals - enhancePrice)));
        EXPECT_EQ(ReadGold(Stored(kGoldKey)), gold - price) << c.levels;
        EXPECT_FALSE(player->HasUnsavedChanges());
    }
    manager.LevelUpTower(static_cast<Tavrel::K590::Data::Tower::TowerData*>(nullptr));
    EXPECT_EQ((*player)[AchievementType::UpgradeTowers]->Count(), Big(111.0f));
    EXPECT_EQ((*player)[AchievementType::EnhanceTowers]->Count(), Big(111.0f));
}

// Near the highest level and rank a step that would pass them is refused by the checks and, asked
// anyway, buys and charges nothing; the steps that land on the maximum are still sold. (The prices
// up there pass the largest number the purse holds, so the purse's own check is not what refuses.)
TEST_F(PlayerGameTest, APurchasePastTheHighestLevelOrRankIsRefusedAndNotCharged) {
    using K590::Data::Tower::TowerData;
    auto game = Start();
    auto& manager = game->Manager();
    auto* player = &game->Player();
    auto* tower = player->Towers().OwnedTowers().front();
    Engine::Random random{3};
    tower->LevelUp(random, TowerData::kMaxLevel - tower->Level() - 5);
    tower->RankUp(TowerData::kMaxRank - tower->Rank() - 5);
    struct Case {
        Upgrade step;
        bool sold;
    };
    for (const auto& c : {Case{Upgrade::x100, false}, Case{Upgrade::x10, false}, Case{Upgrade::x1, true}}) {
        manager.SettingData().SetUpgrade(c.step);
        player->PlayerData()->SetGold(Big::MaxValue());
        player->PlayerData()->SetMedal(Big::MaxValue());
        if (!c.sold) {
            EXPECT_FALSE(player->Towers().CanUpgrade(tower, c.step)) << static_cast<int>(c.step);
            EXPECT_FALSE(player->Towers().CanEnhance(tower, c.step)) << static_cast<int>(c.step);
        }
        const std::int32_t level = tower->Level();
        const std::int32_t rank = tower->Rank();
        const Big upgrades = (*player)[AchievementType::UpgradeTowers]->Count();
        const Big enhancements = (*player)[AchievementType::EnhanceTowers]->Count();
        manager.LevelUpTower(tower);
        manager.RankUpTower(tower);
        EXPECT_EQ(tower->Level(), c.sold ? level + 1 : level) << static_cast<int>(c.step);
        EXPECT_EQ(tower->Rank(), c.sold ? rank + 1 : rank) << static_cast<int>(c.step);
        EXPECT_EQ(player->PlayerData()->Gold() == Big::MaxValue(), !c.sold) << static_cast<int>(c.step);
        EXPECT_EQ(player->PlayerData()->Medal() == Big::MaxValue(), !c.sold) << static_cast<int>(c.step);
        EXPECT_EQ((*player)[AchievementType::UpgradeTowers]->Count() == upgrades, !c.sold);
        EXPECT_EQ((*player)[AchievementType::EnhanceTowers]->Count() == enhancements, !c.sold);
    }
    // Four more single steps reach the maximum, and then not even one more is sold.
    manager.SettingData().SetUpgrade(Upgrade::x1);
    for (int i = 0; i < 10; ++i) {
        player->PlayerData()->SetGold(Big::MaxValue());
        player->PlayerData()->SetMedal(Big::MaxValue());
        manager.LevelUpTower(tower);
        manager.RankUpTower(tower);
    }
    EXPECT_EQ(tower->Level(), TowerData::kMaxLevel);
    EXPECT_EQ(tower->Rank(), TowerData::kMaxRank);
    EXPECT_EQ(player->PlayerData()->Gold(), Big::MaxValue());
    EXPECT_FALSE(player->Towers().CanUpgrade(tower, Upgrade::x1));
    EXPECT_FALSE(player->Towers().CanEnhance(tower, Upgrade::x1));
    EXPECT_EQ(StoredTower(Stored(kProfileKey), tower->Name())["level"], TowerData::kMaxLevel);
    EXPECT_EQ(StoredTower(Stored(kProfileKey), tower->Name())["rank"], TowerData::kMaxRank);
}

// At the kind's last grade the points no longer evolve the tower.
TEST_F(PlayerGameTest, NoEvolutionPastTheKindsLastGrade) {
    auto game = Start();
    auto* player = &game->Player();
    auto* tower = player->Towers().OwnedTowers().front();
    while (tower->CanGradeUp()) {
        player->Towers().AddTower(tower->Name(), tower->RequiredEvolutionPoints());
        ASSERT_TRUE(player->Towers().CanEvolve(tower));
        player->Towers().EvolveTower(tower);
    }
    EXPECT_EQ(tower->Grade(), tower->BaseData()->MaxGrade());
    EXPECT_GT(tower->Grade(), 1);
    player->Towers().AddTower(tower->Name(), 1000);
    const std::int32_t points = player->Towers()[tower];
    EXPECT_FALSE(player->Towers().CanEvolve(tower));
    player->Towers().EvolveTower(tower);
    EXPECT_EQ(tower->Grade(), tower->BaseData()->MaxGrade());
    EXPECT_EQ(player->Towers()[tower], points);
}

// Plays frames until a commit writes the counters; false when none does within two real seconds.
bool PlayUntilTheCountersAreWritten(K590::Game& game, const CommitLog& store) {
    const int writes = store.Writes(kCountersKey);
    for (int frame = 0; frame < 120; ++frame) {
        game.Frame();
        if (store.Writes(kCountersKey) > writes) return true;
    }
    return false;
}

// The changes of kills are written once a real second while they go on, the gold and the counts in
// one commit, whatever the game speed, and never the whole profile; when nothing changes nothing is
// written.
TEST_F(PlayerGameTest, KillsAreWrittenOnceARealSecondWithTheirGoldAndAnUnchangedProfileIsNotWritten) {
    auto game = Start();
    auto& manager = game->Manager();
    auto* player = &game->Player();
    manager.StartGame();
    // A boosted game runs four game seconds a real second; the writes keep to real time.
    manager.Boosts().SetGlobalGameSpeedBonus(4.0f);
    game->Time().SetGameSpeed(4.0f, true);
    const int profileWrites = store.Writes(kProfileKey);
    manager.KillEnemy(false);
    ASSERT_TRUE(PlayUntilTheCountersAreWritten(*game, store));
    const int counterWrites = store.Writes(kCountersKey);
    const int goldWrites = store.Writes(kGoldKey);

    // Three kills a frame through the next real second: nothing is written until it is over...
    for (int frame = 1; frame < 60; ++frame) {
        for (int kill = 0; kill < 3; ++kill) manager.KillEnemy(false);
        game->Frame();
    }
    EXPECT_TRUE(player->HasUnsavedChanges());
    EXPECT_EQ(store.Writes(kCountersKey), counterWrites);
    EXPECT_EQ(store.Writes(kGoldKey), goldWrites);
    // ...then all 177 at once, their gold and their counts in one commit.
    game->Frame();
    EXPECT_EQ(store.Writes(kCountersKey), counterWrites + 1);
    EXPECT_TRUE(CommitLog::Has(store.commits.back(), kCountersKey));
    EXPECT_TRUE(CommitLog::Has(store.commits.back(), kGoldKey));
    EXPECT_EQ(ReadGold(Stored(kGoldKey)), player->PlayerData()->Gold());
    EXPECT_EQ(StoredCount(Stored(kCountersKey), AchievementType::KillMonsters), Big(178.0f));
    EXPECT_EQ(StoredCount(Stored(kCountersKey), AchievementType::GoldEarned), (*player)[AchievementType::GoldEarned]->Count());
    EXPECT_FALSE(player->HasUnsavedChanges());

    // Three real seconds without a kill write neither entry.
    game->Frames(180);
    EXPECT_EQ(store.Writes(kCountersKey), counterWrites + 1);
    EXPECT_EQ(store.Writes(kGoldKey), goldWrites + 1);
    // The profile itself waits for something that changes it.
    EXPECT_EQ(store.Writes(kProfileKey), profileWrites);
    EXPECT_FALSE(player->SaveChanges());
    EXPECT_TRUE(messages.empty());
}

// Going away and quitting do not wait for the second to be over: the kills are written at once,
// on quitting in the commit of the session.
TEST_F(PlayerGameTest, GoingAwayAndQuittingWriteTheWaitingKillsAtOnce) {
    struct Case {
        const char* name;
        std::function<void(K590::Game&)> leave;
        bool withTheSession;
    };
    for (const auto& c : {Case{"going away", [](K590::Game& g) { g.Pause(true); }, false},
                          Case{"quitting", [](K590::Game& g) { g.Quit(); }, true},
                          Case{"the exit dialog", [](K590::Game& g) { g.Manager().QuitGame(); }, true}}) {
        CommitLog local;
        auto game = Start(local, clock, log);
        game->Manager().StartGame();
        game->Manager().KillEnemy(false);
        game->Manager().KillEnemy(false);
        game->Frame();
        ASSERT_TRUE(game->Player().HasUnsavedChanges()) << c.name;
        const auto commits = local.commits.size();
        c.leave(*game);
        ASSERT_GT(local.commits.size(), commits) << c.name;
        const auto& keys = local.commits[commits];
        EXPECT_TRUE(CommitLog::Has(keys, kCountersKey)) << c.name;
        EXPECT_TRUE(CommitLog::Has(keys, kGoldKey)) << c.name;
        EXPECT_EQ(CommitLog::Has(keys, GameManager::SessionSaveKey), c.withTheSession) << c.name;
        EXPECT_EQ(ReadGold(local.GetString(kGoldKey).value_or("")), game->Player().PlayerData()->Gold()) << c.name;
        EXPECT_EQ(StoredCount(local.GetString(kCountersKey).value_or(""), AchievementType::KillMonsters), Big(2.0f)) << c.name;
        EXPECT_FALSE(game->Player().HasUnsavedChanges()) << c.name;
    }
    EXPECT_TRUE(messages.empty());
}

// Each purchase, reset and claim writes, in its one commit, the kill gold and counts that waited,
// whether or not it pays with gold itself.
TEST_F(PlayerGameTest, APurchaseWritesTheWaitingKillGoldWithItsPaymentInOneCommit) {
    struct Case {
        const char* name;
        std::function<void(K590::Game&)> buy;
        // Whether it changes the profile itself (the gold bonus pays only gold).
        bool writesProfile;
    };
    const auto towerOf = [](K590::Game& g) { return g.Player().Towers().OwnedTowers().front(); };
    for (const auto& c : {Case{"a level-up", [&](K590::Game& g) { g.Manager().LevelUpTower(towerOf(g)); }, true},
                          Case{"a rank-up", [&](K590::Game& g) { g.Manager().RankUpTower(towerOf(g)); }, true},
                          Case{"an evolution",
                               [&](K590::Game& g) {
                                   g.Player().PlayerData()->AddEvolutionPoint(towerOf(g)->Name(), towerOf(g)->RequiredEvolutionPoints());
                                   g.Player().Towers().EvolveTower(towerOf(g));
                               },
                               true},
                          Case{"a reset", [](K590::Game& g) { ASSERT_TRUE(g.Manager().ResetGame(false, false)); }, true},
                          Case{"the gold bonus", [](K590::Game& g) { g.Manager().Bonuses().ClaimGoldBonus(); }, false},
                          Case{"double medals for a gem", [](K590::Game& g) { g.Manager().Bonuses().ClaimDoubleMedalBonus(true); }, true}}) {
        CommitLog local;
        auto game = Start(local, clock, log);
        auto* player = &game->Player();
        game->Manager().StartGame();
        player->ReceiveGold(Big(1.0f, Notation::T));
        player->ReceiveMedal(Big(1.0f, Notation::T));
        player->ReceiveGem(Big(10.0f));
        ASSERT_FALSE(player->HasUnsavedChanges()) << c.name;
        for (int kill = 0; kill < 3; ++kill) game->Manager().KillEnemy(false);
        ASSERT_TRUE(player->HasUnsavedChanges()) << c.name;
        const Big kills = (*player)[AchievementType::KillMonsters]->Count();
        const auto commits = local.commits.size();
        c.buy(*game);
        ASSERT_EQ(local.commits.size(), commits + 1) << c.name;
        EXPECT_EQ(CommitLog::Has(local.commits.back(), kProfileKey), c.writesProfile) << c.name;
        EXPECT_TRUE(CommitLog::Has(local.commits.back(), kCountersKey)) << c.name;
        EXPECT_TRUE(CommitLog::Has(local.commits.back(), kGoldKey)) << c.name;
        EXPECT_EQ(ReadGold(local.GetString(kGoldKey).value_or("")), player->PlayerData()->Gold()) << c.name;
        EXPECT_EQ(StoredCount(local.GetString(kCountersKey).value_or(""), AchievementType::KillMonsters), kills) << c.name;
        EXPECT_FALSE(player->HasUnsavedChanges()) << c.name;
        // Nothing waited after it, so the next seconds write nothing of the player's.
        const int writes = local.Writes(kCountersKey);
        game->Frames(120);
        EXPECT_EQ(local.Writes(kCountersKey), writes) << c.name;
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// Splits a report line ("a|b|c\n") at its bars.
std::vector<std::string> Fields(std::string line) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const auto bar = line.find('|', start);
        fields.push_back(line.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return fields;
}

std::string Whole(const Big& count) { return std::to_string(std::llround(count.ToFloat())); }

// A child plays on the on-disk store: kills for half a real second (written by no write of changes
// yet), then ten levels and ten ranks bought, what it holds reported, and it is killed at once. The
// next start must hold the same, the waiting kill gold included.
TEST_F(PlayerGameTest, AGameKilledRightAfterAPurchaseKeepsBothThePaymentAndWhatItBought) {
    K590Test::TempFolder folder("player");
    const auto file = folder.File("store.sqlite");
    const auto run = K590Test::RunUntilKilled(
        [&](const K590Test::Report& report) {
            Engine::SqliteStore disk(file);
            const Engine::Log quiet([](Engine::LogLevel, const std::string&) {});
            auto game = Start(disk, clock, quiet);
            auto* player = &game->Player();
            game->Manager().StartGame();
            player->ReceiveGold(Big(3.0f, Notation::B));
            player->ReceiveMedal(Big(3.0f, Notation::B));
            for (int frame = 0; frame < 30; ++frame) {
                game->Manager().KillEnemy(false);
                game->Frame();
            }
            if (!player->HasUnsavedChanges()) _exit(4);
            game->Manager().SettingData().SetUpgrade(Upgrade::x10);
            auto* tower = player->Towers().OwnedTowers().front();
            game->Manager().LevelUpTower(tower);
            game->Manager().RankUpTower(tower);
            report(tower->Name() + "|" + std::to_string(tower->Level()) + "|" + std::to_string(tower->Rank()) + "|" +
                   Engine::DumpJson(Engine::Json(player->PlayerData()->Gold())) + "|" +
                   Engine::DumpJson(Engine::Json(player->PlayerData()->Medal())) + "|" +
                   Whole((*player)[AchievementType::KillMonsters]->Count()));
            for (;;) pause();
        },
        [](const std::vector<std::string>& lines) { return !lines.empty(); });
    ASSERT_FALSE(run.lines.empty()) << run.Ended();
    ASSERT_TRUE(run.killed) << run.Ended();

    const auto fields = Fields(run.lines.front());
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[1], "11");
    EXPECT_EQ(fields[2], "10");
    EXPECT_EQ(fields[5], "30");

    Engine::SqliteStore disk(file);
    auto game = Start(disk, clock, log);
    auto* player = &game->Player();
    const auto* tower = player->Towers()[fields[0]];
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(std::to_string(tower->Level()), fields[1]);
    EXPECT_EQ(std::to_string(tower->Rank()), fields[2]);
    EXPECT_EQ(Engine::DumpJson(Engine::Json(player->PlayerData()->Gold())), fields[3]);
    EXPECT_EQ(Engine::DumpJson(Engine::Json(player->PlayerData()->Medal())), fields[4]);
    EXPECT_EQ(Whole((*player)[AchievementType::KillMonsters]->Count()), fields[5]);
    EXPECT_TRUE(messages.empty());
}

// A child plays on the on-disk store with a kill every frame and reports each write of its changes
// as it finds it in the store after the frame (the moment of the real clock, the kills and the gold
// written). It is killed while it plays, after a few writes and a pause of the table. The next start
// holds the last reported write or the one after it, never less: what the kill lost is at most what
// was killed since the last write, and the writes came once a real second.
TEST_F(PlayerGameTest, AGameKilledWhilePlayingLosesAtMostTheLastSecondOfKillGold) {
    struct Case {
        std::size_t writes;
        useconds_t pause;
    };
    for (const auto& c : {Case{1, 0}, Case{4, 700}, Case{9, 2500}}) {
        SCOPED_TRACE("killed after " + std::to_string(c.writes) + " writes and " + std::to_string(c.pause) + " µs");
        K590Test::TempFolder folder("player");
        const auto file = folder.File("store.sqlite");
        const auto run = K590Test::RunUntilKilled(
            [&](const K590Test::Report& report) {
                Engine::SqliteStore disk(file);
                const Engine::Log quiet([](Engine::LogLevel, const std::string&) {});
                auto game = Start(disk, clock, quiet);
                game->Manager().StartGame();
                std::string written = disk.GetString(kGoldKey).value_or("");
                for (;;) {
                    game->Manager().KillEnemy(false);
                    game->Frame();
                    // A frame's writes are flushed within it, so what the store holds now is committed.
                    const std::string gold = disk.GetString(kGoldKey).value_or("");
                    if (gold == written) continue;
                    written = gold;
                    const Big kills = StoredCount(disk.GetString(kCountersKey).value_or(""), AchievementType::KillMonsters);
                    report(std::to_string(game->GetScene().Clocks().Real().Time()) + "|" + Whole(kills) + "|" + gold);
                }
            },
            [&](const std::vector<std::string>& lines) { return lines.size() >= c.writes; }, c.pause);
        ASSERT_TRUE(run.killed) << run.Ended();
        // What the child reported before it died is still in the pipe.
        std::vector<std::vector<std::string>> reports;
        for (const auto& line : run.lines) reports.push_back(Fields(line));
        for (const auto& line : run.afterKill) reports.push_back(Fields(line));
        ASSERT_GE(reports.size(), c.writes);
        // A killed child may leave its last line half written.
        if (reports.back().size() != 3) reports.pop_back();
        for (std::size_t i = 1; i < reports.size(); ++i) {
            const double gap = std::stod(reports[i][0]) - std::stod(reports[i - 1][0]);
            EXPECT_GE(gap, 1.0 - 1e-3) << i;
            EXPECT_LE(gap, 1.0 + K590::Game::kFrameSeconds + 1e-3) << i;
        }

        Engine::SqliteStore disk(file);
        auto game = Start(disk, clock, log);
        const auto* player = &game->Player();
        const long long kills = std::llround((*player)[AchievementType::KillMonsters]->Count().ToFloat());
        const Big gold = player->PlayerData()->Gold();
        const auto& last = reports.back();
        const long long lastKills = std::stoll(last[1]);
        const Big lastGold = ReadGold(last[2]);
        EXPECT_GE(kills, lastKills);
        if (kills == lastKills) {
            EXPECT_EQ(gold, lastGold);
        } else {
            // A write the child did not live to report: the next second's kills, with their gold.
            EXPECT_LE(kills, lastKills + 61);
            EXPECT_GT(gold, lastGold);
        }
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
}

}  // namespace
