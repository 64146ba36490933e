// k590 under SDL's dummy drivers with the tower detail: a scripted player places the gun, starts,
// plays until the gold covers a level, opens the detail and buys a level at x1 and ten at x10; the
// store then holds the new level, the gold left and the step, and a restart shows them.
#include "engine/json/Json.h"
#include "engine/store/SqliteStore.h"

#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

using Tavrel::Engine::Json;

using K590Test::BigValue;
using K590Test::GameRun;
using K590Test::ReadJsonFile;
using K590Test::RunGame;

class TowerDetailWindowTest : public K590Test::WindowTest {
protected:
    // The stored gun's level and the gold and step the store holds.
    struct Stored {
        int level = 0;
        float gold = -1.0f;
        int step = -1;
    };
    Stored ReadStore() const {
        Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
        Stored stored;
        const auto profile = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PlayerData").value());
        for (const auto& tower : profile["ownedTowers"]) {
            if (tower["name"] == "Gattling Gun") stored.level = tower["level"].get<int>();
        }
        stored.gold = BigValue(Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PlayerData.Gold").value()));
        stored.step = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.Data.Common.SettingData").value())["upgrade"].get<int>();
        return stored;
    }
};

TEST_F(TowerDetailWindowTest, UpgradesAtX1AndX10FromTheDetailAndARestartShowsThem) {
    const std::string script = Write("play.json", R"([{"frame": 5, "tap": "pedestal-0"}, {"frame": 10, "tap": "equip-0"},
        {"frame": 15, "tap": "start"}, {"frame": 1200, "tap": "pedestal-0"}, {"frame": 1210, "tap": "upgrade"},
        {"frame": 1220, "tap": "step-x10"}, {"frame": 1230, "tap": "upgrade"}])");
    const GameRun run = RunGame("--data-dir " + folder + "/data --frames 1240 --script " + script + " --state " + folder + "/state.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("found no button"), std::string::npos) << run.output;

    const Stored stored = ReadStore();
    // Level 1, one level at x1, ten at x10.
    EXPECT_EQ(stored.level, 12);
    EXPECT_EQ(stored.step, 1);
    const auto state = ReadJsonFile(folder + "/state.json");
    EXPECT_EQ(state["towerDetailLevel"], "Lv 12") << Tavrel::Engine::DumpJson(state);
    EXPECT_EQ(state["towerDetailUpgrade"].get<std::string>().rfind("x10 ", 0), 0u) << Tavrel::Engine::DumpJson(state);
    // The counter shows the stored gold, rounded to its digits.
    EXPECT_NEAR(std::stof(state["gold"].get<std::string>()), stored.gold, 0.5f) << Tavrel::Engine::DumpJson(state);

    // Back again: the tower's detail opens on the stored level, at the stored step, with the gold kept.
    const std::string again = Write("again.json", R"([{"frame": 3, "tap": "pedestal-0"}])");
    const GameRun restart = RunGame("--data-dir " + folder + "/data --frames 6 --script " + again + " --state " + folder + "/again.json");
    ASSERT_EQ(restart.exitCode, 0) << restart.output;
    const auto restored = ReadJsonFile(folder + "/again.json");
    EXPECT_EQ(restored["towerDetailLevel"], "Lv 12") << Tavrel::Engine::DumpJson(restored);
    EXPECT_EQ(restored["towerDetailUpgrade"].get<std::string>().rfind("x10 ", 0), 0u) << Tavrel::Engine::DumpJson(restored);
    EXPECT_GE(std::stof(restored["gold"].get<std::string>()), stored.gold - 0.5f) << Tavrel::Engine::DumpJson(restored);
}

// The evolution pages and the evolve dialog are reached from the detail by their tap names.
TEST_F(TowerDetailWindowTest, TheDetailLeadsToTheEvolutionPages) {
    const std::string script = Write("evolve.json", R"([{"frame": 5, "tap": "pedestal-0"}, {"frame": 10, "tap": "equip-0"},
        {"frame": 15, "tap": "start"}, {"frame": 30, "tap": "pedestal-0"}, {"frame": 35, "tap": "evolve"},
        {"frame": 40, "tap": "evolution-next"}, {"frame": 45, "tap": "evolution-previous"}, {"frame": 50, "tap": "close"}])");
    const GameRun run = RunGame("--data-dir " + folder + "/data --frames 55 --script " + script + " --state " + folder + "/state.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("found no button"), std::string::npos) << run.output;
    const auto state = ReadJsonFile(folder + "/state.json");
    EXPECT_EQ(state["towerDetailLevel"], "") << Tavrel::Engine::DumpJson(state);
}

}  // namespace
