// k590's main-screen pieces seen from the outside through --state: the player level under the gold,
// the tower list cell's statistics and skill description, and the F3 overlay's device facts, which
// follow the safe area and go with the third F3.
#include "engine/json/Json.h"
#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

using Tavrel::Engine::Json;

class ScreenPiecesRunTest : public K590Test::WindowTest {
protected:
    // Runs `frames` frames of `script` with `arguments`, and answers the written state.
    Json Run(const std::string& script, int frames, const std::string& arguments = "") const {
        std::ofstream(folder + "/script.json") << script;
        const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(K590_GAME_PATH) + " --no-hints --data-dir " + folder +
                                    "/save --frames " + std::to_string(frames) + " --script " + folder + "/script.json --state " + folder +
                                    "/state.json " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        std::array<char, 4096> buffer;
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
        const int status = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        std::ifstream in(folder + "/state.json");
        std::stringstream text;
        text << in.rdbuf();
        return Tavrel::Engine::ParseJson(text.str());
    }

};

TEST_F(ScreenPiecesRunTest, TheTowerListCellShowsItsStatisticsAndItsSkillsDescriptionAndTheBarTheLevel) {
    const Json state = Run(R"([{"frame": 5, "tap": "pedestal-0"}])", 12);
    EXPECT_EQ(state["level"].get<std::string>().rfind("Lv ", 0), 0u) << state["level"];
    ASSERT_TRUE(state["towerListShown"].get<bool>());
    ASSERT_FALSE(state["towerCells"].empty());
    const Json& cell = state["towerCells"][0];
    // Damage, damage per second, attack interval, range and the kinds it hits.
    const std::string statistics = cell["statistics"];
    EXPECT_EQ(std::count(statistics.begin(), statistics.end(), '\n'), 4) << statistics;
    EXPECT_EQ(cell["level"].get<std::string>().rfind("Lv ", 0), 0u);
    // The skill's description comes with its numbers filled in.
    const std::string description = cell["skillDescription"];
    EXPECT_FALSE(cell["skill"].get<std::string>().empty());
    EXPECT_FALSE(description.empty());
    EXPECT_EQ(description.find('{'), std::string::npos) << description;
    EXPECT_EQ(state["deviceInfo"], "");

    const Json closed = Run(R"([{"frame": 5, "tap": "pedestal-0"}, {"frame": 8, "tap": "close"}])", 12);
    EXPECT_FALSE(closed["towerListShown"].get<bool>());
    EXPECT_TRUE(closed["towerCells"].empty());
}

TEST_F(ScreenPiecesRunTest, TheSecondF3AddsTheDeviceFactsAndTheThirdHidesThem) {
    struct Case {
        const char* keys;
        const char* arguments;
        // Empty: no facts shown.
        const char* screen;
        const char* safeArea;
    };
    for (const Case& c : {Case{R"([{"frame": 3, "key": "F3"}])", "", "", ""},
                          Case{R"([{"frame": 3, "key": "F3"}, {"frame": 5, "key": "F3"}])", "", "Screen: 540x960 px", "SafeArea: 540x960 px"},
                          Case{R"([{"frame": 3, "key": "F3"}, {"frame": 5, "key": "F3"}])", "--safe-area 48,20,34,10", "Screen: 540x960 px",
                               "SafeArea: 510x878 px"},
                          Case{R"([{"frame": 3, "key": "F3"}, {"frame": 5, "key": "F3"}, {"frame": 7, "key": "F3"}])", "", "", ""}}) {
        const std::string info = Run(c.keys, 10, c.arguments)["deviceInfo"];
        if (std::string(c.screen).empty()) {
            EXPECT_EQ(info, "") << c.keys;
            continue;
        }
        EXPECT_EQ(info.rfind("Model: ", 0), 0u) << info;
        EXPECT_NE(info.find(c.screen), std::string::npos) << info;
        EXPECT_NE(info.find(c.safeArea), std::string::npos) << c.arguments << "\n" << info;
        EXPECT_NE(info.find("\nOS: "), std::string::npos) << info;
    }
}

}  // namespace
