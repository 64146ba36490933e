// Breaking a label into lines with the real fonts: every line fits the width, no word is lost or
// reordered, a sprite tag with its inner space stays whole, and a text past the last line ends in dots.
#include "frontend/RichTextRenderer.h"
#include "frontend/TapTargets.h"
#include "frontend/Widgets.h"
#include "support/HeadlessImGui.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <imgui.h>

#include <string>
#include <vector>

namespace {

using namespace Tavrel::K590::Frontend;

// Width measures with the same fonts that ui is built on, so each test can break a text through ui
// and then check the returned lines against the width it asked for.
class ParagraphTest : public testing::Test {
protected:
    // The size must match the 14 the tests pass to BreakLines, or the widths compared would belong
    // to different text.
    float Width(const std::string& line) const {
        TextStyle style;
        style.size = 14.0f;
        return MeasureRichText(imgui.fonts, Tavrel::Engine::ParseRichText(line), style).x;
    }
    // Puts one space between lines, so the result can equal the source only where that has single
    // spaces.
    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& line : lines) text += (text.empty() ? "" : " ") + line;
        return text;
    }

    K590Test::HeadlessImGui imgui;
    TapTargets targets;
    // Stays below imgui and targets: members are built in declaration order, and this one takes
    // both.
    Widgets ui{imgui.fonts, targets, 1.0f};
};

TEST_F(ParagraphTest, LinesFitTheWidthAndKeepEveryWordInOrder) {
    const std::string text = "Every 12 s a falling star deals 250% damage and slows the enemy by 40% for 3 s, then bursts over everything around.";
    for (const float width : {120.0f, 200.0f, 460.0f}) {
        const auto lines = ui.BreakLines(text, width, 14.0f, 20);
        ASSERT_FALSE(lines.empty());
        for (const auto& line : lines) EXPECT_LE(Width(line), width) << '"' << line << "\" at " << width;
        EXPECT_EQ(Joined(lines), text) << width;
        // Greedy: no line could have taken the next line's first word.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            // With no space in the next line, find gives npos and substr takes the whole line.
            const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
            EXPECT_GT(Width(lines[i] + " " + next), width) << lines[i];
        }
    }
    EXPECT_EQ(ui.BreakLines(text, 2000.0f, 14.0f, 3), std::vector<std::string>{text});
    EXPECT_TRUE(ui.BreakLines("", 200.0f, 14.0f, 3).empty());
}

TEST_F(ParagraphTest, ATagStaysWholeAndALongWordStandsAlone) {
    const auto lines = ui.BreakLines("pays <sprite name=coin> gold Unbreakablewordthatiswiderthanthebox end", 60.0f, 14.0f, 10);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Unbreakablewordthatiswiderthanthebox"), lines.end()) << Joined(lines);
    for (const auto& line : lines) {
        // A tag cut at its inner space would leave "<sprite" on one line, one '<' against no '>'.
        // The search in the joined text below would miss that, since Joined puts the space back.
        EXPECT_EQ(std::count(line.begin(), line.end(), '<'), std::count(line.begin(), line.end(), '>')) << line;
    }
    EXPECT_NE(Joined(lines).find("<sprite name=coin>"), std::string::npos);
}

TEST_F(ParagraphTest, TextPastTheLastLineEndsInDotsThatFit) {
    const std::string text = "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen";
    const auto lines = ui.BreakLines(text, 90.0f, 14.0f, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.back().substr(lines.back().size() - 3), "...");
    EXPECT_LE(Width(lines.back()), 90.0f);
    // Searching back from position 0 matches only a prefix, so the first line must be the text's
    // own beginning, without dots.
    EXPECT_EQ(text.rfind(lines.front(), 0), 0u);
}

}  // namespace
