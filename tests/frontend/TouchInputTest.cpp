// A finger on the window, through the SDL backend: it presses where it touches, stays pressed while
// it rests without new events, lets go where it lifts, and a button under it takes the tap.
#include "frontend/FontSet.h"
#include "frontend/GameWindow.h"
#include "frontend/TapTargets.h"
#include "frontend/Widgets.h"
#include "support/SoftwareWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>

namespace {

using namespace Tavrel::K590::Frontend;

void PushFinger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST(TouchInput, AFingerPressesRestsAndLiftsWhereItTouchesAndTapsTheButtonUnderIt) {
    GameWindow window(K590Test::HeadlessSoftwareWindow());
    TapTargets targets;
    int taps = 0;
    // One frame with a button over the middle of the window's left half.
    const auto frame = [&] {
        window.BeginFrame();
        ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
        ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
        ImGui::Begin("##touch", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
        targets.Clear();
        Widgets ui(window.Fonts(), targets, 1.0f);
        if (ui.Button(*ImGui::GetWindowDrawList(), "button", ImVec2(100.0f, 440.0f), ImVec2(170.0f, 520.0f), "OK", {IM_COL32_WHITE, IM_COL32_BLACK})) {
            ++taps;
        }
        ImGui::End();
        const ImGuiIO& io = ImGui::GetIO();
        const ImVec2 at = io.MousePos;
        const bool down = io.MouseDown[0];
        window.EndFrame();
        return std::make_pair(at, down);
    };
    frame();

    PushFinger(SDL_FINGERDOWN, 0.25f, 0.5f);
    auto [at, down] = frame();
    EXPECT_FLOAT_EQ(at.x, 135.0f);
    EXPECT_FLOAT_EQ(at.y, 480.0f);
    EXPECT_TRUE(down);
    // A resting finger sends nothing, and is still held there.
    std::tie(at, down) = frame();
    EXPECT_TRUE(down);
    EXPECT_FLOAT_EQ(at.x, 135.0f);
    EXPECT_EQ(taps, 0);

    PushFinger(SDL_FINGERUP, 0.25f, 0.5f);
    std::tie(at, down) = frame();
    EXPECT_FALSE(down);
    EXPECT_EQ(taps, 1);

    // A finger that slides off the button before lifting taps nothing.
    PushFinger(SDL_FINGERDOWN, 0.25f, 0.5f);
    frame();
    PushFinger(SDL_FINGERMOTION, 0.8f, 0.1f);
    std::tie(at, down) = frame();
    EXPECT_FLOAT_EQ(at.x, 432.0f);
    EXPECT_FLOAT_EQ(at.y, 96.0f);
    PushFinger(SDL_FINGERUP, 0.8f, 0.1f);
    frame();
    EXPECT_EQ(taps, 1);
}

}  // namespace
