// k590 under SDL's dummy drivers exports its save from the settings, plays on (a level bought with
// gold), and imports the code back from the clipboard: the game is built again on the exported save,
// and the save it replaced is kept as a backup file.
#include "engine/json/Json.h"
#include "engine/store/SqliteStore.h"
#include "game/common/numerics/Big.h"
#include "game/managers/PlayerController.h"
#include "game/persistence/SaveCode.h"
#include "game/persistence/SaveFolder.h"
#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Tavrel::Engine::Json;
using Tavrel::K590::Managers::PlayerController;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The gun's level and the gold of a save's records.
struct Progress {
    int level = -1;
    std::string gold;
};

Progress ProgressOf(const Tavrel::Engine::KeyValueStore::Records& records) {
    Progress progress;
    const Json profile = Tavrel::Engine::ParseJson(std::get<std::string>(records.at(PlayerController::PlayerDataKey)));
    progress.level = profile["ownedTowers"].at(0)["level"].get<int>();
    const Json gold = Tavrel::Engine::ParseJson(std::get<std::string>(records.at(PlayerController::PlayerDataGoldKey)));
    progress.gold = Tavrel::Common::Numerics::ReadBig(Tavrel::Engine::JsonReader(gold)).ToString();
    return progress;
}

Progress ProgressOfCode(const std::string& file) { return ProgressOf(Tavrel::K590::Persistence::ReadSaveCode(ReadText(file)).records); }

TEST(SaveCodeWindowTest, AnExportedSaveImportedBackBringsTheOldRunBack) {
    char name[] = "/tmp/k590-save-code-XXXXXX";
    const std::string folder = mkdtemp(name);
    const std::string save = folder + "/save";
    {
        std::ofstream script(folder + "/script.json");
        script << R"([{"frame": 5, "tap": "pedestal-4"}, {"frame": 10, "tap": "equip-0"}, {"frame": 15, "tap": "start"},
            {"frame": 300, "tap": "settings"}, {"frame": 310, "tap": "export-save"}, {"frame": 320, "tap": "close"},
            {"frame": 330, "tap": "close"},
            {"frame": 400, "tap": "pedestal-4"}, {"frame": 410, "tap": "upgrade"}, {"frame": 420, "tap": "upgrade"},
            {"frame": 430, "tap": "close"},
            {"frame": 500, "tap": "settings"}, {"frame": 510, "tap": "import-save"}, {"frame": 520, "tap": "import-confirm"}])";
    }
    const auto run = K590Test::RunGame("--data-dir " + save + " --frames 530 --script " + folder + "/script.json --state " + folder +
                                       "/state.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Progress exported = ProgressOfCode(save + "/k590-save.txt");
    const Progress playedOn = ProgressOfCode(save + "/k590-backup.txt");
    EXPECT_EQ(exported.level, 1);
    EXPECT_EQ(playedOn.level, 3) << "the two level-ups after the export are in the backup";
    EXPECT_NE(playedOn.gold, exported.gold);

    // The game after the import stands where the export was: in the store and on the screen.
    Tavrel::Engine::SqliteStore store(save + "/" + Tavrel::K590::Persistence::kStoreFileName);
    EXPECT_EQ(ProgressOf(store.Entries()).level, exported.level);
    const Json state = K590Test::ReadJsonFile(folder + "/state.json");
    EXPECT_EQ(state["gold"], exported.gold);
    EXPECT_NE(Tavrel::Engine::DumpJson(state["notices"]).find("The save was imported; the one before is kept as " + save + "/k590-backup.txt"), std::string::npos)
        << state["notices"];
    std::filesystem::remove_all(folder);
}

}  // namespace
