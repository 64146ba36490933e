// A new player in the window (SDL's dummy drivers), from an empty save folder: the tutorial's hints
// are followed from the first to the last by tapping only the tutorial button, a restart in the
// middle of the chain points again where the chain stood, and the hint's veil darkens the whole screen.
// And the hint alone: while the ring pulses and the hand bobs, the darkening and the box are copied
// from what was drawn once.
#include "engine/json/Json.h"
#include "engine/store/SqliteStore.h"

#include "frontend/GameWindow.h"
#include "frontend/TapTargets.h"
#include "frontend/TutorialOverlay.h"
#include "frontend/Widgets.h"
#include "support/SoftwareWindow.h"
#include "support/WindowRun.h"

#include <gtest/gtest.h>

#include <imgui.h>
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Tavrel::Engine::DumpJson;
using Tavrel::Engine::Json;
using K590Test::GameRun;

// The frames of the tutorial taps a new player makes, in order: the pedestal, the equip button and
// the start button; the shop button (its hint waits ten seconds) and the tutorial crate; from the
// reveal's OK on (once the reveal has played) a tap every quarter second: the shop closed, the
// second tower, Collector claimed, the gun's two levels; then, once Militant's ten kills are surely
// made, its claim, the gun's two ranks for its medals, Scientist's claim and the first skill.
const std::vector<int> kTutorialTaps = {10,   30,   60,   690,  705,  930,  945,  960,  975,  990,  1005, 1020, 1035, 1050,
                                        1065, 1080, 1400, 1415, 1430, 1445, 1460, 1475, 1490, 1505, 1520, 1535, 1550};

std::string Script(const std::vector<int>& frames) {
    std::string script = "[";
    for (const int frame : frames) script += (script.size() > 1 ? ", " : "") + std::string("{\"frame\": ") + std::to_string(frame) + ", \"do\": \"tutorial\"}";
    return script + "]";
}

class TutorialWindowTest : public K590Test::WindowTest {
protected:
    // k590 with its hints on the test's save for `frames` frames of `script`; its screen at the end.
    Json Play(int frames, const std::string& script, const std::string& options = "") {
        const std::string file = Write("script.json", script);
        const GameRun run = K590Test::RunGame("--data-dir " + folder + "/data --frames " + std::to_string(frames) + " --script " + file +
                                                  " --state " + folder + "/state.json " + options,
                                              true);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("found no button"), std::string::npos) << run.output;
        return K590Test::ReadJsonFile(folder + "/state.json");
    }
    // What the save holds, as k590-sim reads it without playing.
    // Writes `state` into the stored profile, as a player who stopped at that step left it.
    void StoreTutorialState(int state) const {
        Tavrel::Engine::SqliteStore store(folder + "/data/k590.sqlite");
        auto profile = Tavrel::Engine::ParseJson(store.GetString("Tavrel.K590.PlayerData").value());
        profile["tutorialState"] = state;
        store.SetString("Tavrel.K590.PlayerData", DumpJson(profile));
        store.Flush();
    }
    Json Stored() const {
        const std::string command = std::string(K590_SIM_PATH) + " --data-dir " + folder + "/data --seconds 0 --json";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        pclose(pipe);
        return Tavrel::Engine::ParseJson(output);
    }
    static bool Covered(const Json& state, const std::string& name) {
        for (const auto& target : state["tapTargets"]) {
            if (target["name"] == name) return target["blocked"].get<bool>();
        }
        return false;
    }
};

TEST_F(TutorialWindowTest, ANewPlayerFollowsEveryHintToTheEndOfTheTutorial) {
    // Every hint followed, tapping only the tutorial button.
    const Json last = Play(kTutorialTaps.back() + 30, Script(kTutorialTaps));
    EXPECT_EQ(last["tutorialTarget"], "") << DumpJson(last);
    const Json stored = Stored();
    EXPECT_EQ(stored["tutorialState"], 18) << DumpJson(stored);
    // The gun on its pedestal, at level 3 and rank 2; the tutorial crate's tower placed beside it.
    ASSERT_EQ(stored["towers"].size(), 2u) << DumpJson(stored);
    EXPECT_EQ(stored["towers"][0]["name"], "Gattling Gun");
    EXPECT_EQ(stored["towers"][0]["level"], 3);
    EXPECT_EQ(stored["towers"][0]["rank"], 2);
    // The three achievements of the tutorial claimed: none of them has a reward waiting.
    for (const auto& achievement : stored["achievements"]) {
        if (achievement["name"] == "Collector" || achievement["name"] == "Militant" || achievement["name"] == "Scientist") {
            EXPECT_EQ(achievement["claimable"], false) << DumpJson(achievement);
        }
    }
    // The two ranks were paid out of Militant's 20 medals.
    EXPECT_LT(std::stof(stored["medals"].get<std::string>()), 20.0f) << DumpJson(stored);
    // Finished, the screen takes every tap again.
    EXPECT_FALSE(Covered(last, "shop")) << DumpJson(last);
}

TEST_F(TutorialWindowTest, OnlyTheHintedButtonTakesATapAndARestartResumesOverTheRightButton) {
    // The first hint, at the first frames of a new save: a pedestal, and nothing else takes a tap.
    const Json first = Play(5, "[]");
    EXPECT_EQ(first["tutorialTarget"], "pedestal-0") << DumpJson(first);
    EXPECT_EQ(first["tutorialHint"], "pedestal");
    EXPECT_TRUE(Covered(first, "shop"));
    EXPECT_TRUE(Covered(first, "pedestal-1"));
    // Taps beside the hint, on the field and on the shop button, do nothing.
    const Json beside = Play(20, R"([{"frame": 5, "tap": [30, 700]}, {"frame": 10, "tap": "shop"}])");
    EXPECT_EQ(beside["tutorialTarget"], "pedestal-0") << DumpJson(beside);
    EXPECT_EQ(Stored()["tutorialState"], 1);
    EXPECT_TRUE(Stored()["towers"].empty());

    // A run with the gun placed, stopped at state 12 (Militant claimed, its menu left open).
    const GameRun placed = K590Test::RunGame("--data-dir " + folder + "/data --frames 30 --script " +
                                             Write("place.json", R"([{"frame": 5, "tap": "pedestal-0"}, {"frame": 10, "tap": "equip-0"},
                                                 {"frame": 15, "tap": "start"}])"));
    ASSERT_EQ(placed.exitCode, 0) << placed.output;
    StoreTutorialState(12);
    // Started again, the game points at the gun's pedestal; its tap opens the gun's detail at the
    // enhance button, the state moved on to 13.
    const Json resumed = Play(5, "[]");
    EXPECT_EQ(resumed["tutorialTarget"], "pedestal-0") << DumpJson(resumed);
    const Json opened = Play(30, R"([{"frame": 10, "do": "tutorial"}])");
    EXPECT_EQ(opened["tutorialTarget"], "enhance") << DumpJson(opened);
    EXPECT_NE(opened["towerDetailName"], "") << DumpJson(opened);
    EXPECT_EQ(Stored()["tutorialState"], 13);
}

TEST_F(TutorialWindowTest, AfterTheFirstResetAFinishedPlayerIsShownTheShopsNewTowers) {
    const std::string prepare = std::string(K590_SIM_PATH) + " --data-dir " + folder + "/data --seconds 1 --start --go-to-wave 22 > /dev/null";
    ASSERT_EQ(std::system(prepare.c_str()), 0);
    StoreTutorialState(18);
    const Json before = Play(3, "[]");
    EXPECT_EQ(before["tutorialTarget"], "") << DumpJson(before);
    const Json reset = Play(14, R"([{"frame": 3, "tap": "reset"}, {"frame": 6, "tap": "reset-confirm"}])");
    EXPECT_EQ(reset["tutorialTarget"], "shop") << DumpJson(reset);
    EXPECT_EQ(reset["tutorialHint"], "shopAfterReset");
    // It writes nothing, and a restart does not bring it back.
    const Json opened = Play(1, "[]");
    EXPECT_EQ(opened["tutorialTarget"], "") << "a hint apart from the chain is not resumed";
    EXPECT_EQ(Stored()["tutorialState"], 18);
}

// At the phone's 390 x 844 the hole's edges fall between pixels; the veil around it still leaves no
// row or column of the battle bright.
TEST_F(TutorialWindowTest, TheVeilAroundTheHintedButtonLeavesNoBrightSeam) {
    const std::string shot = folder + "/veil.png";
    const Json state = Play(5, "[]", "--size 390x844 --screenshot " + shot);
    ASSERT_EQ(state["tutorialTarget"], "pedestal-0") << DumpJson(state);
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    const auto green = [&](int x, int y) { return static_cast<int>(pixels[(y * width + x) * 3 + 1]); };
    // Down the left edge and across the top of the field, beside the hole: a seam is one line
    // brighter than both of its neighbours.
    std::vector<std::string> seams;
    for (int y = 1; y + 1 < height / 2; ++y) {
        if (green(2, y) > green(2, y - 1) + 20 && green(2, y) > green(2, y + 1) + 20) seams.push_back("row " + std::to_string(y));
    }
    for (int x = 1; x + 1 < width; ++x) {
        const int y = 150;
        if (green(x, y) > green(x - 1, y) + 20 && green(x, y) > green(x + 1, y) + 20) seams.push_back("column " + std::to_string(x));
    }
    stbi_image_free(pixels);
    EXPECT_TRUE(seams.empty()) << seams.front();
}

using namespace Tavrel::K590::Frontend;

class TutorialOverlayTest : public testing::Test {
protected:
    // One frame of the hint over a pedestal-sized hole at `time` seconds.
    void Frame(TutorialOverlay& overlay, const std::string& hint, float time) {
        window.BeginFrame();
        TapTargets targets;
        Widgets ui(window.Fonts(), targets, 1.0f);
        const TapTarget hole{ImVec2(80.0f, 190.0f), ImVec2(150.0f, 260.0f)};
        overlay.Draw(ui, *ImGui::GetBackgroundDrawList(), hole, hint, ImVec2(540.0f, 960.0f), time);
        window.EndFrame();
    }

    GameWindow window{K590Test::HeadlessSoftwareWindow()};
};

TEST_F(TutorialOverlayTest, TheDarkeningAndTheBoxAreDrawnOnceWhileTheHandMoves) {
    TutorialOverlay overlay(&window.Backend());
    const auto before = window.Backend().TextureWrites();
    Frame(overlay, "Tap this pedestal to build a tower on it", 0.0f);
    const auto first = window.Backend().TextureWrites();
    EXPECT_EQ(first, before + 2) << "the darkening's texture and the box's picture";
    for (int frame = 1; frame <= 20; ++frame) Frame(overlay, "Tap this pedestal to build a tower on it", static_cast<float>(frame) / 30.0f);
    EXPECT_EQ(window.Backend().TextureWrites(), first);
    Frame(overlay, "Tap the start button", 1.0f);
    EXPECT_EQ(window.Backend().TextureWrites(), first + 1);
}

}  // namespace
