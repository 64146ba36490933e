// The scripted player: what a script file may say, the faults it names by JSON path, taps played as a
// press and a release on the next frame, drags as a press moved frame by frame, wheel turns over a
// place, one after the other when they meet.
#include "frontend/InputScript.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tavrel::K590::Frontend::InputScript;
using Tavrel::K590::Frontend::TapTargets;

TEST(InputScript, ParsesTapsAndKeysInFrameOrder) {
    const auto script = InputScript::Parse(R"([{"frame": 9, "key": "Escape"}, {"frame": 3, "tap": "start"},
                                               {"frame": 5, "tap": [270, 480.5]}])");
    ASSERT_EQ(script.Steps().size(), 3u);
    EXPECT_EQ(script.Steps()[0].target, "start");
    EXPECT_FLOAT_EQ(script.Steps()[1].y, 480.5f);
    EXPECT_EQ(script.Steps()[2].key, "Escape");
}

TEST(InputScript, FaultsNameTheirPath) {
    struct Case {
        const char* text;
        const char* path;
    };
    for (const Case& c : {Case{R"({"frame": 1})", "$"}, Case{R"([{"tap": "start"}])", "$[0]: missing member \"frame\""},
                          Case{R"([{"frame": 0, "tap": "start"}])", "$[0].frame"},
                          Case{R"([{"frame": 1, "tap": "a"}, {"frame": 2}])", "$[1]"},
                          Case{R"([{"frame": 1, "tap": "a", "key": "b"}])", "$[0]"},
                          Case{R"([{"frame": 1, "tap": [1]}])", "$[0].tap"},
                          Case{R"([{"frame": 1, "tap": ["x", 2]}])", "$[0].tap[0]"},
                          Case{R"([{"frame": 1, "key": ""}])", "$[0].key"},
                          Case{R"([{"frame": 1, "drag": [[1, 2]]}])", "$[0].drag"},
                          Case{R"([{"frame": 1, "drag": [[1, 2], [3]]}])", "$[0].drag[1]"},
                          Case{R"([{"frame": 1, "drag": [[1, 2], [3, 4]], "frames": 0}])", "$[0].frames"},
                          Case{R"([{"frame": 1, "tap": "a", "frames": 3}])", "$[0].frames"},
                          Case{R"([{"frame": 1, "wheel": 2}])", "$[0]: a wheel is turned"},
                          Case{R"([{"frame": 1, "wheel": 0, "at": [1, 2]}])", "$[0].wheel"},
                          Case{R"([{"frame": 1, "wheel": -1, "at": [1]}])", "$[0].at"},
                          Case{R"([{"frame": 1, "tap": "a", "at": [1, 2]}])", "$[0].at"},
                          Case{R"([{"frame": 1, "wheel": 1, "drag": [[1, 2], [3, 4]], "at": [1, 2]}])", "$[0]"}}) {
        try {
            InputScript::Parse(c.text);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const Tavrel::Engine::JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << c.text << ": " << error.what();
        }
    }
    EXPECT_THROW(InputScript::Parse("[{"), std::exception);
}

TEST(InputScript, TapsPressThenReleaseAndWaitForEachOther) {
    auto script = InputScript::Parse(R"([{"frame": 2, "tap": "start"}, {"frame": 2, "tap": [10, 20]},
                                         {"frame": 3, "tap": "gone"}, {"frame": 3, "key": "Escape"}])");
    TapTargets targets;
    targets.Add("start", ImVec2(100, 800), ImVec2(300, 880));
    EXPECT_FALSE(script.At(1, targets).pointer.has_value());
    const auto press = script.At(2, targets).pointer;
    ASSERT_TRUE(press.has_value());
    EXPECT_TRUE(press->down);
    EXPECT_FLOAT_EQ(press->x, 200.0f);
    EXPECT_FLOAT_EQ(press->y, 840.0f);
    const auto third = script.At(3, targets);
    ASSERT_TRUE(third.pointer.has_value());
    EXPECT_FALSE(third.pointer->down);
    EXPECT_EQ(third.missed, std::vector<std::string>{"gone"});
    EXPECT_EQ(third.keys, std::vector<std::string>{"Escape"});
    const auto queued = script.At(4, targets).pointer;
    ASSERT_TRUE(queued.has_value());
    EXPECT_TRUE(queued->down);
    EXPECT_FLOAT_EQ(queued->x, 10.0f);
    EXPECT_FALSE(script.At(5, targets).pointer->down);
    EXPECT_FALSE(script.At(6, targets).pointer.has_value());
}

// The script is done once its last step is out and the last tap released, queued taps included.
TEST(InputScript, IsDoneOnceTheLastTapIsReleased) {
    auto script = InputScript::Parse(R"([{"frame": 2, "tap": [1, 1]}, {"frame": 2, "tap": [5, 5]}])");
    const TapTargets targets;
    // Frame 2 presses the first tap, 3 releases it, 4 and 5 press and release the queued one.
    const bool doneAfter[] = {false, false, false, false, true, true};
    for (int frame = 1; frame <= 6; ++frame) {
        script.At(frame, targets);
        EXPECT_EQ(script.IsDone(frame), doneAfter[frame - 1]) << "frame " << frame;
    }
    EXPECT_TRUE(InputScript::Parse("[]").IsDone(1));
}

// A drag holds the pointer down from its first point to its last, a step a frame, then lets go where
// it ended; a tap of the same frame waits for it, and the script is not done before the release.
TEST(InputScript, DragsMoveTheHeldPointerFrameByFrame) {
    auto script = InputScript::Parse(R"([{"frame": 2, "drag": [[100, 700], [100, 300]], "frames": 4},
                                         {"frame": 2, "tap": [5, 5]}])");
    const TapTargets targets;
    EXPECT_FALSE(script.At(1, targets).pointer.has_value());
    const float expectedY[] = {700.0f, 600.0f, 500.0f, 400.0f, 300.0f, 300.0f};
    const bool expectedDown[] = {true, true, true, true, true, false};
    for (int i = 0; i < 6; ++i) {
        const auto pointer = script.At(2 + i, targets).pointer;
        ASSERT_TRUE(pointer.has_value()) << "frame " << 2 + i;
        EXPECT_FLOAT_EQ(pointer->x, 100.0f);
        EXPECT_FLOAT_EQ(pointer->y, expectedY[i]) << "frame " << 2 + i;
        EXPECT_EQ(pointer->down, expectedDown[i]) << "frame " << 2 + i;
        EXPECT_FALSE(script.IsDone(2 + i));
    }
    const auto tap = script.At(8, targets).pointer;
    ASSERT_TRUE(tap.has_value());
    EXPECT_TRUE(tap->down);
    EXPECT_FLOAT_EQ(tap->x, 5.0f);
    EXPECT_FALSE(script.At(9, targets).pointer->down);
    EXPECT_TRUE(script.IsDone(9));
}

// A wheel turns once, with the pointer up over its point or its button; a button not on the screen
// is missed like a tap.
TEST(InputScript, WheelsTurnOverTheirPlace) {
    auto script = InputScript::Parse(R"([{"frame": 1, "wheel": -3, "at": "list"}, {"frame": 3, "wheel": 1.5, "at": [20, 40]},
                                         {"frame": 4, "wheel": 1, "at": "gone"}])");
    TapTargets targets;
    targets.Add("list", ImVec2(0, 100), ImVec2(540, 900));
    const auto first = script.At(1, targets).pointer;
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->down);
    EXPECT_FLOAT_EQ(first->wheel, -3.0f);
    EXPECT_FLOAT_EQ(first->y, 500.0f);
    // No wheel is left over for the frame after.
    EXPECT_FALSE(script.At(2, targets).pointer.has_value());
    const auto second = script.At(3, targets).pointer;
    ASSERT_TRUE(second.has_value());
    EXPECT_FLOAT_EQ(second->wheel, 1.5f);
    EXPECT_FLOAT_EQ(second->x, 20.0f);
    const auto missed = script.At(4, targets);
    EXPECT_FALSE(missed.pointer.has_value());
    EXPECT_EQ(missed.missed, std::vector<std::string>{"gone"});
}

}  // namespace
