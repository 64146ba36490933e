// k590 under SDL's dummy drivers with the player menu's collection: a scripted player opens the
// armory, levels up the gun that stands on no pedestal, opens its detail and enhances it at the x10
// step; then opens the encyclopedia and the first enemy's detail with its skill table.
#include "engine/json/Json.h"

#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

using Tavrel::Engine::Json;
using K590Test::ReadJsonFile;
using K590Test::RunGame;

class ArmoryWindowTest : public testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/k590-armory-XXXXXX";
        folder = mkdtemp(name);
        // The shipped data, with medals for the new player so that an enhancement can be bought.
        std::filesystem::copy(std::string(K590_SOURCE_DIR) + "/assets", folder + "/assets", std::filesystem::copy_options::recursive);
        const std::string settings = folder + "/assets/player/newPlayer.json";
        std::stringstream text;
        text << std::ifstream(settings).rdbuf();
        std::ofstream(settings) << std::regex_replace(text.str(), std::regex("\"initialMedal\": *[0-9]+"), "\"initialMedal\": 100000");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    Json Run(int frames, const std::string& script) {
        const std::string path = folder + "/script.json";
        std::ofstream(path) << script;
        const std::string state = folder + "/state.json";
        const auto run = RunGame("--assets " + folder + "/assets --data-dir " + folder + "/data --frames " + std::to_string(frames) +
                                 " --state " + state + " --script " + path);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return ReadJsonFile(state);
    }
    std::string folder;
};

TEST_F(ArmoryWindowTest, ALevelAndAnEnhancementBoughtInTheArmoryAndAnEnemysSkillTable) {
    const Json bought = Run(80, R"([
        {"frame": 20, "tap": "player-menu"}, {"frame": 30, "tap": "tab-armory"}, {"frame": 40, "tap": "armory-upgrade-0"},
        {"frame": 50, "tap": "armory-0"}, {"frame": 60, "tap": "step-x10"}, {"frame": 70, "tap": "enhance"}])");
    // One level for gold at x1, then ten ranks for medals at x10, in the detail that stays open.
    ASSERT_EQ(bought["playerMenuCells"].size(), 1u) << bought["playerMenuCells"].dump();
    const std::string detail = bought["playerMenuCells"][0].get<std::string>();
    EXPECT_EQ(detail.rfind("armory detail Gattling Gun Lv 2 rank 10 x10", 0), 0u) << detail;
    EXPECT_NE(bought["gold"], "100");
    EXPECT_NE(bought["medal"], "100K");

    const Json enemies = Run(60, R"([
        {"frame": 20, "tap": "player-menu"}, {"frame": 30, "tap": "tab-enemies"}, {"frame": 40, "tap": "enemy-0"}])");
    ASSERT_EQ(enemies["playerMenuCells"].size(), 1u) << enemies["playerMenuCells"].dump();
    const std::string shown = enemies["playerMenuCells"][0].get<std::string>();
    EXPECT_EQ(shown.rfind("enemy detail ", 0), 0u) << shown;
    EXPECT_NE(shown.find(" skill rows"), std::string::npos) << shown;
    EXPECT_EQ(shown.find(" 0 skill rows"), std::string::npos) << shown;
}

}  // namespace
