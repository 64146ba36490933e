// A button's label with the real fonts, without a window: the longer texts of the Vietnamese table
// stay inside the buttons that carry them, shrunk as far as they must, and a label that fits keeps
// its size.
#include "frontend/TapTargets.h"
#include "frontend/Widgets.h"
#include "support/HeadlessImGui.h"
#include "support/ShippedStrings.h"

#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <string>

namespace {

using namespace Tavrel::K590::Frontend;

class ButtonLabelTest : public testing::Test {
protected:
    void SetUp() override { ImGui::NewFrame(); }
    void TearDown() override { ImGui::EndFrame(); }

    K590Test::HeadlessImGui imgui;
    TapTargets targets;
};

TEST_F(ButtonLabelTest, ALongTranslationStaysInsideItsButton) {
    struct Case {
        const char* key;
        float width;
        float labelSize;
    };
    // The buttons as the screens draw them: an achievement's claim, a bundle's video price, the tower
    // list's equip, the settings' import; at 540 x 960 and at the phone's 390 x 844.
    for (const float scale : {1.0f, 390.0f / 540.0f}) {
        Widgets ui{imgui.fonts, targets, scale};
        for (const Case c : {Case{"achievements.reward", 124.0f, 20.0f}, Case{"price.viewAds", 128.0f, 17.0f}, Case{"towers.equip", 116.0f, 20.0f},
                             Case{"save.importButton", 188.0f, 22.0f}}) {
            const std::string label = K590Test::ShippedStrings("vi").Text(c.key);
            ImDrawList& d = *ImGui::GetForegroundDrawList();
            const ImVec2 min(100.0f, 100.0f);
            const ImVec2 max(min.x + ui.S(c.width), min.y + ui.S(58.0f));
            const ButtonColors colors{IM_COL32(60, 200, 90, 255), IM_COL32(30, 120, 50, 255)};
            // The button without a label first: what the label adds comes after its shapes.
            const int before = d.VtxBuffer.Size;
            ui.DrawButton(d, min, max, "", colors, true, c.labelSize);
            const int shapes = d.VtxBuffer.Size - before;
            const int labelled = d.VtxBuffer.Size;
            ui.DrawButton(d, min, max, label, colors, true, c.labelSize);
            float left = max.x;
            float right = min.x;
            for (int i = labelled + shapes; i < d.VtxBuffer.Size; ++i) {
                left = std::min(left, d.VtxBuffer[i].pos.x);
                right = std::max(right, d.VtxBuffer[i].pos.x);
            }
            ASSERT_LT(left, right) << label;
            // A margin is left each side, clear of the rounded corners.
            EXPECT_GE(left, min.x + ui.S(4.0f)) << label << " at " << scale;
            EXPECT_LE(right, max.x - ui.S(4.0f)) << label << " at " << scale;
            EXPECT_LE(ui.TextWidth(label, ui.FittingSize(label, c.labelSize, max.x - min.x - ui.S(12.0f), true), true), max.x - min.x - ui.S(12.0f))
                << label << " at " << scale;
        }
    }
}

TEST_F(ButtonLabelTest, ALabelThatFitsKeepsItsSizeAndNoneShrinksPastTwoThirds) {
    const Widgets ui{imgui.fonts, targets, 1.0f};
    EXPECT_FLOAT_EQ(ui.FittingSize("OK", 24.0f, 200.0f, true), 24.0f);
    const float shrunk = ui.FittingSize("NHẬP DỮ LIỆU", 22.0f, 120.0f, true);
    EXPECT_LT(shrunk, 22.0f);
    EXPECT_LE(ui.TextWidth("NHẬP DỮ LIỆU", shrunk, true), 120.0f);
    EXPECT_FLOAT_EQ(ui.FittingSize("A label far too long for the smallest of buttons", 24.0f, 40.0f, true), 16.0f);
}

}  // namespace
