// k590 under SDL's dummy drivers with the player menu's collection: a scripted player opens the
// armory, levels up the gun that stands on no pedestal, opens its detail and enhances it at the x10
// step; evolves the gun from its card's EVOLVE; then opens the encyclopedia and the first enemy's
// detail with its skill table, every row's skills whole, and scrolls it (by a drag, by the wheel) to
// a boss's detail.
#include "engine/json/Json.h"
#include "engine/store/SqliteStore.h"

#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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
    // The new player starts with `count` copies of the gun: one tower and an evolution point for each other.
    void StartWithGuns(int count) {
        const std::string settings = folder + "/assets/player/newPlayer.json";
        std::stringstream text;
        text << std::ifstream(settings).rdbuf();
        std::string guns;
        for (int i = 0; i < count; ++i) guns += std::string(i == 0 ? "" : ", ") + "\"Gattling Gun\"";
        std::ofstream(settings) << std::regex_replace(text.str(), std::regex("\"initialTowers\": *\\[[^\\]]*\\]"), "\"initialTowers\": [" + guns + "]");
    }
    Json StoredGun() const {
        Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
        const Json profile = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PlayerData").value());
        Json gun = profile["ownedTowers"][0];
        gun["points"] = profile["ownedEvolutionPoints"][0]["point"];
        return gun;
    }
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
    // Every row's skills are listed whole: no text of the detail is cut short with dots.
    for (const auto& text : enemies["drawnTexts"]) {
        const std::string drawn = text.get<std::string>();
        EXPECT_FALSE(drawn.size() >= 3 && drawn.compare(drawn.size() - 3, 3, "...") == 0) << drawn;
    }
}

// With the points of the next grade the gun's card offers EVOLVE: it opens the evolution page, whose
// EVOLVE opens the evolve dialog; its EVOLVE pays the points, and once the new model has grown in
// the dialog closes back onto the armory, which shows the purchases again.
TEST_F(ArmoryWindowTest, TheCardsEvolveLeadsThroughTheEvolutionToTheNextGrade) {
    StartWithGuns(12);
    const Json state = Run(260, R"([
        {"frame": 20, "tap": "player-menu"}, {"frame": 30, "tap": "tab-armory"}, {"frame": 40, "tap": "armory-evolve-0"},
        {"frame": 50, "tap": "evolve"}, {"frame": 60, "tap": "evolve-confirm"}, {"frame": 240, "tap": "close"}])");
    const Json gun = StoredGun();
    EXPECT_EQ(gun["name"], "Gattling Gun");
    EXPECT_EQ(gun["grade"], 2);
    EXPECT_EQ(gun["points"], 2);
    std::vector<std::string> buttons;
    for (const auto& target : state["tapTargets"]) {
        if (!target["blocked"].get<bool>()) buttons.push_back(target["name"].get<std::string>());
    }
    const auto has = [&](const char* name) { return std::find(buttons.begin(), buttons.end(), name) != buttons.end(); };
    EXPECT_TRUE(has("armory-upgrade-0")) << state["tapTargets"].dump();
    EXPECT_FALSE(has("armory-evolve-0"));
    ASSERT_GE(state["playerMenuCells"].size(), 2u);
    EXPECT_EQ(state["playerMenuCells"][1], "Gattling Gun Lv 1 rank 0");
}

// The bosses lie below the first screen of the encyclopedia: a finger's drag (which opens no card on
// its way) or the wheel brings them up, and the first boss's card opens its detail.
TEST_F(ArmoryWindowTest, TheEncyclopediaScrolledToABossOpensItsDetail) {
    std::ifstream catalogue(folder + "/assets/enemies/catalogue.json");
    std::stringstream text;
    text << catalogue.rdbuf();
    const Json enemies = Tavrel::Engine::ParseJson(text.str());
    const std::string firstBoss = "enemy-" + std::to_string(enemies["commonEnemies"].size());
    const std::string bossName = enemies["bossEnemies"][0]["name"].get<std::string>();
    const std::string open = R"([{"frame": 20, "tap": "player-menu"}, {"frame": 30, "tap": "tab-enemies"}, )";
    for (const std::string& scroll : {std::string(R"({"frame": 40, "drag": [[150, 800], [150, 300]]}, {"frame": 60, "drag": [[150, 800], [150, 300]]})"),
                                      std::string(R"({"frame": 40, "wheel": -12, "at": [270, 600]})")}) {
        const Json scrolled = Run(90, open + scroll + "]");
        // Dragged from a card that moves along under the finger, the list opened none of them.
        bool bossShown = false;
        for (const auto& cell : scrolled["playerMenuCells"]) bossShown = bossShown || cell == bossName;
        EXPECT_TRUE(bossShown) << scroll << ": " << scrolled["playerMenuCells"].dump();
        bool tappable = false;
        for (const auto& target : scrolled["tapTargets"]) tappable = tappable || target["name"] == firstBoss;
        EXPECT_TRUE(tappable) << scroll;

        const Json detail = Run(110, open + scroll + R"(, {"frame": 100, "tap": ")" + firstBoss + R"("}])");
        ASSERT_EQ(detail["playerMenuCells"].size(), 1u) << scroll << ": " << detail["playerMenuCells"].dump();
        const std::string shown = detail["playerMenuCells"][0].get<std::string>();
        EXPECT_EQ(shown.rfind("enemy detail " + bossName, 0), 0u) << shown;
    }
}

}  // namespace
