// A button's label with the real fonts, without a window: the longer texts of the Vietnamese table
// stay inside the buttons that carry them, shrunk as far as they must, a label that fits keeps its
// size, and a price the player cannot pay reads on its greyed button.
#include "frontend/TapTargets.h"
#include "frontend/Theme.h"
#include "frontend/Widgets.h"
#include "support/HeadlessImGui.h"
#include "support/ShippedStrings.h"

#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <cmath>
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

// The contrast of two colours as the screen shows them, from 1 (the same) to 21 (black on white).
double Contrast(ImU32 a, ImU32 b) {
    const auto luminance = [](ImU32 colour) {
        const auto channel = [&](int shift) {
            const double value = static_cast<double>((colour >> shift) & 0xFF) / 255.0;
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(IM_COL32_R_SHIFT) + 0.7152 * channel(IM_COL32_G_SHIFT) + 0.0722 * channel(IM_COL32_B_SHIFT);
    };
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST(ButtonColoursTest, APriceThePlayerCannotPayReadsOnTheGreyedButtonAndStaysRed) {
    EXPECT_GE(Contrast(Theme::kShortfall, Theme::kDisabled), 2.5);
    // Brighter than the greyed title beside it, and still red, which says why the button is grey.
    EXPECT_GT(Contrast(Theme::kShortfall, Theme::kDisabled), Contrast(Theme::kInkDim, Theme::kDisabled));
    const auto red = (Theme::kShortfall >> IM_COL32_R_SHIFT) & 0xFF;
    EXPECT_GT(red, (Theme::kShortfall >> IM_COL32_G_SHIFT) & 0xFF);
    EXPECT_GT(red, (Theme::kShortfall >> IM_COL32_B_SHIFT) & 0xFF);
}

}  // namespace
