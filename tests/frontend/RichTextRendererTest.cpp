// Label layout with the real fonts, without a window: sizes, spacing, sprites and line breaks change
// the measured box the way a reader sees them, a row of grade stars packed by a negative spacing still
// runs forward, and drawing any markup stays safe.
#include "frontend/RichTextRenderer.h"
#include "support/HeadlessImGui.h"

#include <gtest/gtest.h>

#include <imgui.h>

#include <string>

namespace {

using namespace Tavrel::K590::Frontend;
using Tavrel::Engine::ParseRichText;

class RichTextRendererTest : public testing::Test {
protected:
    void SetUp() override { ImGui::NewFrame(); }
    void TearDown() override { ImGui::EndFrame(); }
    ImVec2 Measure(const char* markup) const { return MeasureRichText(fonts, ParseRichText(markup), style); }

    K590Test::HeadlessImGui imgui;
    const FontSet& fonts = imgui.fonts;
    TextStyle style;
};

TEST_F(RichTextRendererTest, MarkupShapesTheBox) {
    const ImVec2 plain = Measure("Gold 50");
    EXPECT_GT(plain.x, 40.0f);
    EXPECT_NEAR(Measure("<size=200%>Gold 50</size>").x, plain.x * 2.0f, plain.x * 0.15f);
    EXPECT_GT(Measure("<size=36>Gold 50</size>").y, plain.y * 1.8f);
    EXPECT_NEAR(Measure("<cspace=5>Gold 50</cspace>").x, plain.x + 7 * 5.0f, 1.0f);
    EXPECT_NEAR(Measure("<color=red>Gold</color> 50").x, plain.x, 0.5f);
    EXPECT_GT(Measure("Gold 50 <sprite name=coin>").x, plain.x + style.size * 0.9f);
    const ImVec2 twoLines = Measure("Gold\n50");
    EXPECT_LT(twoLines.x, plain.x);
    EXPECT_NEAR(twoLines.y, plain.y * 2.0f, 1.0f);
}

TEST_F(RichTextRendererTest, DrawingAnyMarkupIsSafe) {
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    const int before = list.VtxBuffer.Size;
    for (const char* markup : {"", "<color=#12345678><size=5%>x</size></color>", "<sprite name=gem><sprite name=unknown>",
                               "\n\n<cspace=-50>überall\n</cspace>", "<size=1000>W</size>", "\xff\xfe<broken"}) {
        EXPECT_NO_THROW(DrawLabel(list, fonts, markup, ImVec2(270, 480), style, ImVec2(0.5f, 0.5f)));
    }
    EXPECT_GT(list.VtxBuffer.Size, before);
}

TEST_F(RichTextRendererTest, ANegativeSpacingPacksTheGradeStarsButNeverRunsTheRowBackwards) {
    const std::string star = "<sprite name=star>";
    const float one = Measure(star.c_str()).x;
    float before = 0.0f;
    std::string stars;
    for (int count = 1; count <= 6; ++count) {
        stars += star;
        const float width = Measure(("<cspace=-2em>" + stars + "</cspace>").c_str()).x;
        // Each star adds to the row, and less than a star's width: they overlap, in order.
        EXPECT_GT(width, before) << count;
        EXPECT_LE(width, one * static_cast<float>(count)) << count;
        before = width;
    }
    // The stars are drawn where the row was measured: none left of the label's start but for a soft rim.
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    const int first = list.VtxBuffer.Size;
    DrawLabel(list, fonts, "<cspace=-2em>" + stars + "</cspace>", ImVec2(200, 100), style, ImVec2(0.0f, 0.0f));
    for (int i = first; i < list.VtxBuffer.Size; ++i) EXPECT_GE(list.VtxBuffer[i].pos.x, 198.0f) << i;
    // Letters packed as far are still in order.
    EXPECT_GT(Measure("<cspace=-2em>WWW</cspace>").x, Measure("<cspace=-2em>WW</cspace>").x);
}

}  // namespace
