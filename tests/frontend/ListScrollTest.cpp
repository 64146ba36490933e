// A list under the pointer, frame by frame in a headless window: how far a finger's drag and the mouse
// wheel move it (nothing under a dialog or beside it), and a press that dragged on the way is no tap
// while a finger's small wobble still is.
#include "frontend/FontSet.h"
#include "frontend/GameWindow.h"
#include "frontend/TapTargets.h"
#include "frontend/Widgets.h"
#include "support/SoftwareWindow.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <vector>

namespace {

using namespace Tavrel::K590::Frontend;

class ListScrollTest : public testing::Test {
protected:
    ListScrollTest() : window(K590Test::HeadlessSoftwareWindow()) {}

    // One frame with the pointer as given: a button at the middle left and a list over the upper half;
    // answers how far the list moved.
    float Frame(const PointerOverride& pointer, bool blocked = false) {
        window.BeginFrame(pointer);
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("##list", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
        targets.Clear();
        Widgets ui(window.Fonts(), targets, 1.0f);
        ui.SetBlocked(blocked);
        const float moved = ui.ListScroll(ImVec2(0.0f, 0.0f), ImVec2(540.0f, 400.0f), 50.0f);
        if (ui.Button(*ImGui::GetWindowDrawList(), "button", ImVec2(100.0f, 440.0f), ImVec2(170.0f, 520.0f), "OK", {IM_COL32_WHITE, IM_COL32_BLACK})) {
            ++taps;
        }
        ImGui::End();
        window.EndFrame();
        return moved;
    }
    // A press at the button's middle that passes through `ys` and lets go at the last.
    void Press(const std::vector<float>& ys) {
        Frame({135.0f, 480.0f, true});
        for (const float y : ys) Frame({135.0f, y, true});
        Frame({135.0f, ys.empty() ? 480.0f : ys.back(), false});
    }

    GameWindow window;
    TapTargets targets;
    int taps = 0;
};

TEST_F(ListScrollTest, TheWheelAndADragMoveTheListUnderThePointerOnly) {
    Frame({270.0f, 600.0f, false});
    const struct {
        PointerOverride pointer;
        bool blocked;
        float moved;
    } wheels[] = {
        {{270.0f, 200.0f, false, -2.0f}, false, 100.0f},
        {{270.0f, 200.0f, false, 1.0f}, false, -50.0f},
        {{270.0f, 200.0f, false, -2.0f}, true, 0.0f},
        {{270.0f, 600.0f, false, -2.0f}, false, 0.0f},
    };
    for (const auto& wheel : wheels) {
        EXPECT_FLOAT_EQ(Frame(wheel.pointer, wheel.blocked), wheel.moved) << wheel.pointer.y << (wheel.blocked ? " blocked" : "");
    }
    // A finger pressed on the list and moved up drags its content up, once past the first pixels.
    EXPECT_FLOAT_EQ(Frame({270.0f, 300.0f, true}), 0.0f);
    EXPECT_FLOAT_EQ(Frame({270.0f, 298.0f, true}), 0.0f);
    EXPECT_FLOAT_EQ(Frame({270.0f, 270.0f, true}), 28.0f);
    EXPECT_FLOAT_EQ(Frame({270.0f, 280.0f, true}), -10.0f);
    // Under a dialog it stays where it is.
    EXPECT_FLOAT_EQ(Frame({270.0f, 250.0f, true}, true), 0.0f);
    Frame({270.0f, 250.0f, false});
}

TEST_F(ListScrollTest, APressThatDraggedIsNoTapButAWobbleIs) {
    Frame({300.0f, 700.0f, false});
    Press({});
    EXPECT_EQ(taps, 1);
    Press({476.0f, 486.0f});
    EXPECT_EQ(taps, 2);
    // Out and back by 30 pixels: it dragged a list on the way, though it lets go on the button.
    Press({465.0f, 450.0f, 480.0f});
    EXPECT_EQ(taps, 2);
}

}  // namespace
