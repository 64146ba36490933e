// The labels' markup: styled runs for every tag, nesting and closing, and markup that cannot be
// understood kept as the plain text it was.
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tavrel::Engine;
using Kind = RichTextRun::Kind;

// Compares the parser's output with runs built by hand. Text and Sprite make an unstyled run, and
// Colored, Sized and Spaced each add one style to a copy, so wrapping them in one another
// describes nested tags. Two parameter lists feed the same test: markup that must become styles,
// and markup that must come back as literal text. The last test goes through the plain-text form
// with awkward input.
RichTextRun Text(std::string text) { return {Kind::Text, std::move(text), std::nullopt, std::nullopt, {}}; }
RichTextRun Sprite(std::string name) { return {Kind::Sprite, std::move(name), std::nullopt, std::nullopt, {}}; }
RichTextRun Colored(RichTextRun run, RichTextColor color) {
    run.color = color;
    return run;
}
// Relative values are factors: 50% is 0.5 and 0.5em is 0.5, while a bare 30 is absolute.
RichTextRun Sized(RichTextRun run, float value, bool relative) {
    run.size = RichTextLength{value, relative};
    return run;
}
RichTextRun Spaced(RichTextRun run, float value, bool relative) {
    run.spacing = RichTextLength{value, relative};
    return run;
}

// A six-digit colour has no alpha, so it is opaque; eight digits give the alpha last, as in kGold.
constexpr RichTextColor kRed{255, 0, 0, 255};
constexpr RichTextColor kGold{0xFF, 0xC8, 0x32, 0x80};

struct Case {
    const char* label;
    std::vector<RichTextRun> runs;
};

class RichTextParse : public testing::TestWithParam<Case> {};

TEST_P(RichTextParse, Runs) {
    const Case& c = GetParam();
    // Runs are compared whole, so a style left on a run by mistake fails as surely as wrong text.
    EXPECT_EQ(ParseRichText(c.label), c.runs) << c.label;
}

// Neighbouring text of equal style becomes one run: "red" and "#ff0000" give the same colour, so
// "a" and "b" join as "ab". Styles are independent: the inner green replaces red for "c" but keeps
// size 20. A sprite's name is stored as its run's text, and tag and colour names ignore case.
INSTANTIATE_TEST_SUITE_P(
    Labels, RichTextParse,
    testing::Values(
        Case{"", {}}, Case{"Wave 12", {Text("Wave 12")}},
        Case{"<color=#FF0000>Boss</color> wave",
             {Colored(Text("Boss"), kRed), Text(" wave")}},
        Case{"<color=#FFC83280>gold</color>", {Colored(Text("gold"), kGold)}},
        Case{"<color=red>a</color><color=\"#ff0000\">b</color>", {Colored(Text("ab"), kRed)}},
        Case{"<size=30>big</size><size=50%>half</size>",
             {Sized(Text("big"), 30.0f, false), Sized(Text("half"), 0.5f, true)}},
        Case{"<cspace=4>w i d e</cspace><cspace=0.5em>x</cspace>",
             {Spaced(Text("w i d e"), 4.0f, false), Spaced(Text("x"), 0.5f, true)}},
        Case{"Cost 50 <sprite name=gem>", {Text("Cost 50 "), Sprite("gem")}},
        Case{"<sprite name=\"coin\"><sprite=medal>", {Sprite("coin"), Sprite("medal")}},
        // Nesting: the inner tag wins until it closes, then the outer style is back.
        Case{"<color=red>a<size=20>b<color=#00FF00>c</color>d</size>e</color>",
             {Colored(Text("a"), kRed), Sized(Colored(Text("b"), kRed), 20.0f, false),
              Sized(Colored(Text("c"), {0, 255, 0, 255}), 20.0f, false), Sized(Colored(Text("d"), kRed), 20.0f, false),
              Colored(Text("e"), kRed)}},
        Case{"<color=red><sprite name=gem></color>", {Colored(Sprite("gem"), kRed)}},
        // An open tag without its close styles the rest of the label.
        Case{"<size=200%>x", {Sized(Text("x"), 2.0f, true)}},
        Case{"<COLOR=RED>a</Color>", {Colored(Text("a"), kRed)}}));

// A refused tag stays in the text, brackets included, and opens no style. Three-digit colours,
// sizes of zero or below, nan and 1e40, which overflows a float, are refused. After a stray "<"
// parsing resumes at the next character, so "<<color=red>x" still colours "x". A close with no
// matching open tag is text too, and takes the style around it.
INSTANTIATE_TEST_SUITE_P(
    MalformedStaysText, RichTextParse,
    testing::Values(Case{"<color=#GG0000>x</color>", {Text("<color=#GG0000>x</color>")}},
                    Case{"<color=#FFF>x", {Text("<color=#FFF>x")}},
                    Case{"</color>alone", {Text("</color>alone")}},
                    Case{"a < b", {Text("a < b")}}, Case{"a <b> c", {Text("a <b> c")}},
                    Case{"<size=0>x</size>", {Text("<size=0>x</size>")}},
                    Case{"<size=-3>x", {Text("<size=-3>x")}}, Case{"<size=1e40>x", {Text("<size=1e40>x")}},
                    Case{"<size=abc>x", {Text("<size=abc>x")}}, Case{"<size=nan>x", {Text("<size=nan>x")}},
                    Case{"<cspace=9999>x", {Text("<cspace=9999>x")}}, Case{"<sprite name=>", {Text("<sprite name=>")}},
                    Case{"<sprite name=a b>", {Text("<sprite name=a b>")}}, Case{"<sprite>", {Text("<sprite>")}},
                    Case{"<<color=red>x", {Text("<"), Colored(Text("x"), kRed)}},
                    Case{"<color=red", {Text("<color=red")}}, Case{"<>", {Text("<>")}},
                    Case{"<color=red>a</size>b", {Colored(Text("a</size>b"), kRed)}}));

TEST(RichText, PlainTextAndArbitraryBytesNeverThrow) {
    // In plain text a sprite is shown as its name in square brackets.
    EXPECT_EQ(PlainRichText(ParseRichText("<color=red>50</color> <sprite name=gem>")), "50 [gem]");
    std::string noise;
    // 7919 shares no factor with 25, so the index visits each of the 25 markup characters before
    // repeating. The noise is the same on each run, so a failure can be reproduced.
    for (int i = 0; i < 4000; ++i) noise.push_back(static_cast<char>("<>=/#% \"colrsizepacenm0F9"[(i * 7919) % 25]));
    EXPECT_NO_THROW(ParseRichText(noise));
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    // The bytes include zero and sequences that aren't valid UTF-8. The "<=>" among them is no
    // tag, so the text must come back byte for byte.
    EXPECT_EQ(PlainRichText(ParseRichText(bytes)), bytes);
}

}  // namespace
