// k590 under SDL's dummy drivers with the player's skills: a scripted player opens the player menu,
// unlocks the last slot with the new player's gems, fires the strike in the first slot into a crowded
// wave and the switch it drew, and reads the statistics; a restart brings the slots and mana back.
#include "engine/json/Json.h"

#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Tavrel::Engine::Json;
using K590Test::ReadJsonFile;
using K590Test::RunGame;

class PlayerSkillsWindowTest : public K590Test::WindowTest {
protected:
    Json Run(int frames, const std::string& script) {
        const std::string state = folder + "/state.json";
        std::string arguments = "--data-dir " + folder + "/data --frames " + std::to_string(frames) + " --state " + state;
        if (!script.empty()) arguments += " --script " + Write("script.json", script);
        const auto run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return ReadJsonFile(state);
    }
};

TEST_F(PlayerSkillsWindowTest, AnUnlockedSlotAStrikeAndASwitchShowAndTheSlotsComeBackAfterARestart) {
    // The far pedestal lets the first wave crowd the road before the strike.
    const Json played = Run(1640, R"([
        {"frame": 5, "tap": "pedestal-4"}, {"frame": 10, "tap": "equip-0"}, {"frame": 15, "tap": "start"},
        {"frame": 30, "tap": "player-menu"}, {"frame": 40, "tap": "unlock-slot-2"}, {"frame": 50, "tap": "close"},
        {"frame": 1500, "tap": "skill-0"}, {"frame": 1620, "tap": "skill-2"}, {"frame": 1630, "tap": "player-menu"}])");
    // The last slot took the hundred gems and drew a skill.
    EXPECT_EQ(played["gem"], "0");
    const auto& buttons = played["skillButtons"];
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]["name"], "Air Strike");
    EXPECT_EQ(buttons[1]["name"], "");
    const std::string drawn = buttons[2]["name"].get<std::string>();
    ASSERT_FALSE(drawn.empty());
    // The strike cools down, and every enemy it reached lost a tenth of its hit points.
    EXPECT_NE(buttons[0]["cooldown"], "");
    const auto hitPoints = played["enemyHitPoints"].get<std::vector<float>>();
    ASSERT_GE(hitPoints.size(), 5u);
    const auto struck = std::count_if(hitPoints.begin(), hitPoints.end(), [](float fraction) { return fraction < 0.95f; });
    EXPECT_GE(struck, 5) << played["enemyHitPoints"].dump();
    // The drawn switch runs, and the statistics in the menu count it.
    EXPECT_NE(buttons[2]["active"], "");
    ASSERT_FALSE(played["playerMenuCells"].empty());
    const std::string statistics = played["playerMenuCells"][0].get<std::string>();
    EXPECT_NE(statistics.find("Attack speed +30%"), std::string::npos) << drawn << "\n" << statistics;
    const std::string mana = played["mana"].get<std::string>();
    EXPECT_NE(mana, "100/100");

    const Json restarted = Run(5, "");
    const auto& again = restarted["skillButtons"];
    EXPECT_EQ(again[0]["name"], "Air Strike");
    EXPECT_EQ(again[1]["name"], "");
    EXPECT_EQ(again[2]["name"], drawn);
    // Every skill is ready again; the mana is what was left.
    EXPECT_EQ(again[0]["cooldown"], "");
    EXPECT_EQ(again[2]["active"], "");
    EXPECT_EQ(restarted["mana"], mana);
    EXPECT_EQ(restarted["gem"], "0");
}

}  // namespace
