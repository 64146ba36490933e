// Moving a save with its code: the code of a played game, imported into an empty store, starts the
// same game; a code whose records the start-up would set aside is refused and changes nothing; an
// import keeps the save it replaces as a new backup file, and a process killed during one leaves the
// old save or the new one, never a mix.
#include "engine/store/SaveFiles.h"
#include "engine/store/SqliteStore.h"
#include "game/Game.h"
#include "game/SaveTransfer.h"
#include "game/common/time/BinaryTimeStamp.h"
#include "support/KilledChild.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Tavrel;
using K590::SaveTransfer;
using K590::Managers::GameManager;
using K590::Managers::PlayerController;
using K590::Persistence::SaveCodeError;

// A backup folder that cannot be written.
class FullFiles final : public Engine::SaveFiles {
public:
    void Write(const std::string&, const std::string&) override { throw Engine::StoreError("the disk is full"); }
    std::string WriteNew(const std::string&, const std::string&, const std::string&) override {
        throw Engine::StoreError("the disk is full");
    }
    std::string Read(const std::string&, std::size_t) const override { throw Engine::StoreError("no file"); }
    std::string Where(const std::string& name) const override { return name; }
};

class SaveTransferTest : public testing::Test {
protected:
    // A game on `store` that placed a tower, reached wave 12 with some gold and was quit.
    void Play(Engine::KeyValueStore& store, std::int32_t wave) {
        K590::Game game({store, clock, log, 5, K590Test::ShippedAssets()});
        game.Frame();
        auto& manager = game.Manager();
        manager.SelectPedestal(game.MapController().SessionPedestals().front());
        manager.SpawnTower(game.Player().Towers().DormantTowers().front());
        manager.SelectPedestal(nullptr);
        manager.StartGame();
        manager.GoToWave(wave);
        game.Frames(600);
        game.Quit();
    }
    // What a game starting on `store` has: its session (without the moment) and its profile.
    std::string Started(Engine::KeyValueStore& store) {
        K590::Game game({store, clock, log, 5, K590Test::ShippedAssets()});
        game.Frame();
        auto session = game.Manager().SessionData()->ToJson();
        session.erase("lastActive");
        return Engine::DumpJson(session) + Engine::DumpJson(Engine::Json(*game.Player().PlayerData())) +
               game.Player().PlayerData()->Gold().ToString();
    }
    SaveTransfer Transfer(Engine::KeyValueStore& store, Engine::SaveFiles& files) {
        return SaveTransfer({store, clock, K590Test::ShippedAssets(), files, log, {}});
    }
    // A code of `records` as an export of them would write it.
    std::string CodeOf(const Engine::KeyValueStore::Records& records) {
        return K590::Persistence::WriteSaveCode({Common::BinaryTimeStamp::Encode(clock.UtcNowTicks()), records});
    }

    Engine::ManualDeviceClock clock{K590Test::kFixedNow + 90 * Engine::kTicksPerMinute, 2 * Engine::kTicksPerHour};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    Engine::MemorySaveFiles files;
};

TEST_F(SaveTransferTest, AnImportedCodeStartsTheSameGame) {
    Engine::MemoryStore original;
    Play(original, 12);
    // Once kept aside on the first device: it comes along and refuses nothing.
    original.SetString(std::string(GameManager::SessionSaveKey) + ".bad", "{\"currentWave\":");
    original.Flush();
    const std::string code = Transfer(original, files).Code();

    Engine::MemoryStore fresh;
    const auto checked = Transfer(fresh, files).Check(code);
    ASSERT_EQ(checked.refusal, "");
    EXPECT_EQ(checked.preview.wave, 12);
    EXPECT_EQ(checked.preview.made, "2024-01-01 03:30") << "made at 01:30 UTC, shown at the device's +2 hours";
    ASSERT_EQ(checked.preview.towers.size(), 1u);
    EXPECT_EQ(checked.preview.towers.front().rfind("Gattling Gun Lv. ", 0), 0u) << checked.preview.towers.front();

    const std::string backup = Transfer(fresh, files).Import(code);
    EXPECT_EQ(fresh.Entries(), original.Entries());
    EXPECT_EQ(Started(fresh), Started(original));
    EXPECT_EQ(checked.preview.gold, [&] {
        K590::Game game({fresh, clock, log, 5, K590Test::ShippedAssets()});
        game.Frame();
        return game.Player().PlayerData()->Gold().ToString();
    }());
    // The empty save it replaced is kept, and is itself a code of no records.
    EXPECT_EQ(backup, "k590-backup.txt");
    EXPECT_TRUE(K590::Persistence::ReadSaveCode(files.files.at(backup)).records.empty());
}

TEST_F(SaveTransferTest, EachImportKeepsTheSaveBeforeItInANewBackup) {
    Engine::MemoryStore first;
    Engine::MemoryStore second;
    Play(first, 5);
    Play(second, 9);
    Engine::MemoryStore current;
    Play(current, 3);
    const auto before = current.Entries();
    EXPECT_EQ(Transfer(current, files).Import(Transfer(first, files).Code()), "k590-backup.txt");
    EXPECT_EQ(Transfer(current, files).Import(Transfer(second, files).Code()), "k590-backup-2.txt");
    EXPECT_EQ(current.Entries(), second.Entries());
    EXPECT_EQ(K590::Persistence::ReadSaveCode(files.files.at("k590-backup.txt")).records, before);
    EXPECT_EQ(K590::Persistence::ReadSaveCode(files.files.at("k590-backup-2.txt")).records, first.Entries());
}

TEST_F(SaveTransferTest, ACodeWhoseRecordsTheStartUpWouldSetAsideIsRefused) {
    Engine::MemoryStore played;
    Play(played, 12);
    const auto good = played.Entries();
    const std::string profile = std::get<std::string>(good.at(PlayerController::PlayerDataKey));
    const auto with = [&](const std::string& key, Engine::KeyValueStore::Value value) {
        auto records = good;
        records[key] = std::move(value);
        return records;
    };
    auto noProfile = good;
    noProfile.erase(PlayerController::PlayerDataKey);
    std::string strangeTower = profile;
    strangeTower.replace(strangeTower.find("Gattling Gun"), 12, "Laser Potato");
    // The record under `key` with the member at `pointer` set to `value`: one the start-up repairs.
    const auto repaired = [&](const std::string& key, const char* pointer, Engine::Json value) {
        auto json = Engine::ParseJson(std::get<std::string>(good.at(key)));
        json[Engine::Json::json_pointer(pointer)] = std::move(value);
        return with(key, Engine::DumpJson(json));
    };
    struct Case {
        const char* what;
        Engine::KeyValueStore::Records records;
        const char* says;
    };
    const Case cases[] = {
        {"no profile", noProfile, "the code holds no player profile"},
        {"a profile that is no JSON", with(PlayerController::PlayerDataKey, std::string("{\"tutorialState\":")),
         "its record \"Tavrel.K590.PlayerData\" cannot be used"},
        {"a profile owning a tower no catalogue has", with(PlayerController::PlayerDataKey, strangeTower),
         "its record \"Tavrel.K590.PlayerData\" cannot be used"},
        {"a session that is a number", with(GameManager::SessionSaveKey, 3.0f), "its record \"Tavrel.K590.PrevSession\" cannot be used"},
        {"gold that is no amount", with(PlayerController::PlayerDataGoldKey, std::string("\"lots\"")),
         "its record \"Tavrel.K590.PlayerData.Gold\" cannot be used"},
        {"settings of the wrong kind", with(GameManager::SettingKey, std::string("[1,2]")),
         "its record \"Tavrel.K590.Data.Common.SettingData\" cannot be used"},
        // A session the start-up would repair is refused too, with the number it would change.
        {"a session at wave 0", repaired(GameManager::SessionSaveKey, "/currentWave", 0),
         "its record \"Tavrel.K590.PrevSession\" cannot be used: the stored session has numbers outside their range: "
         "$.currentWave is 0, outside 1 to 1000000000"},
        {"a session with a pedestal below 0", repaired(GameManager::SessionSaveKey, "/pedestalsData/0/index", -1),
         "$.pedestalsData[0].index is -1, below 0; left that pedestal out"},
        {"a tower past its kind's last grade", repaired(PlayerController::PlayerDataKey, "/ownedTowers/0/grade", 99),
         "its record \"Tavrel.K590.PlayerData\" cannot be used: the stored player profile has parts that cannot be used: "
         "the grade of the tower \"Gattling Gun\" is 99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::MemoryStore current;
        Play(current, 3);
        const auto before = current.Entries();
        auto transfer = Transfer(current, files);
        const std::string code = CodeOf(c.records);
        const auto checked = transfer.Check(code);
        EXPECT_NE(checked.refusal.find(c.says), std::string::npos) << checked.refusal;
        EXPECT_THROW(transfer.Import(code), SaveCodeError);
        EXPECT_EQ(current.Entries(), before);
        EXPECT_TRUE(files.files.empty()) << "a refused code left a backup";
    }
}

TEST_F(SaveTransferTest, AnImportWhoseBackupCannotBeWrittenChangesNothing) {
    Engine::MemoryStore other;
    Play(other, 9);
    Engine::MemoryStore current;
    Play(current, 3);
    const auto before = current.Entries();
    FullFiles full;
    try {
        Transfer(current, full).Import(Transfer(other, files).Code());
        FAIL() << "imported without a backup";
    } catch (const Engine::StoreError& error) {
        EXPECT_NE(std::string(error.what()).find("the disk is full"), std::string::npos);
    }
    EXPECT_EQ(current.Entries(), before);
    const auto exported = Transfer(current, full).Export();
    EXPECT_EQ(exported.error, "") << "the code is still good for the clipboard";
    EXPECT_EQ(exported.file, "");
    EXPECT_EQ(K590::Persistence::ReadSaveCode(exported.code).records, before);
}

// A store whose commits fail while `failing` is set, as a full disk would.
class FailingStore final : public Engine::KeyValueStore {
public:
    bool failing = false;

protected:
    void Commit(const Changes&) override {
        if (failing) throw Engine::StoreError("disk I/O error");
    }
};

TEST_F(SaveTransferTest, AnImportThatCannotBeWrittenLeavesTheSaveOnDiskForLaterFlushes) {
    Engine::MemoryStore other;
    Play(other, 9);
    other.SetString("only.other", "x");
    FailingStore current;
    Play(current, 3);
    const auto before = current.Entries();
    current.failing = true;
    EXPECT_THROW(Transfer(current, files).Import(Transfer(other, files).Code()), Engine::StoreError);
    EXPECT_EQ(current.Entries(), before);
    // The running game goes on and saves: nothing of the code comes along.
    current.failing = false;
    current.SetString(GameManager::SessionSaveKey, "{}");
    current.Flush();
    EXPECT_FALSE(current.HasKey("only.other"));
    EXPECT_EQ(current.GetString(PlayerController::PlayerDataKey), std::get<std::string>(before.at(PlayerController::PlayerDataKey)));
}

// The child imports two codes in turn, each with records the other lacks, and reports each import;
// whenever it is killed, the store holds exactly one of the two saves.
TEST_F(SaveTransferTest, AKilledImportLeavesTheOldSaveOrTheNewOne) {
    Engine::MemoryStore a;
    Engine::MemoryStore b;
    Play(a, 4);
    Play(b, 15);
    auto recordsA = a.Entries();
    auto recordsB = b.Entries();
    recordsA["only.a"] = std::string(200000, 'a');
    recordsB["only.b"] = std::string(200000, 'b');
    const std::string codes[] = {CodeOf(recordsA), CodeOf(recordsB)};
    char name[] = "/tmp/k590-import-XXXXXX";
    const std::string folder = mkdtemp(name);
    const std::string file = folder + "/k590.sqlite";
    // Killed after so many imports, and so many microseconds later: somewhere in a check, a backup or a commit.
    const std::pair<long, useconds_t> rounds[] = {{1, 0}, {2, 700}, {3, 1900}, {4, 3100}, {6, 4300}, {8, 6100}, {10, 8900}};
    for (const auto& [imports, pause] : rounds) {
        SCOPED_TRACE(imports);
        const auto run = K590Test::RunUntilKilled(
            [&](const K590Test::Report& report) {
                Engine::SqliteStore store(file);
                Engine::MemorySaveFiles backups;
                auto transfer = Transfer(store, backups);
                for (long i = 1;; ++i) {
                    transfer.Import(codes[i % 2]);
                    backups.files.clear();
                    report(std::to_string(i));
                }
            },
            [&](const std::vector<std::string>& lines) { return !lines.empty() && std::atol(lines.back().c_str()) >= imports; },
            pause);
        ASSERT_TRUE(run.killed) << run.Ended();
        Engine::SqliteStore reopened(file);
        const auto& held = reopened.Entries();
        EXPECT_TRUE(held == recordsA || held == recordsB) << "the store holds " << held.size() << " records, a mix";
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
