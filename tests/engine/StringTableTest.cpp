// The string table: the language shown, the English fallback for a key a table lacks (logged once),
// placeholders filled and read, and a locale's language.
#include "engine/text/StringTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Tavrel::Engine::StringTable;

// GoogleTest builds a new fixture for each test, so every test starts with an empty `lines` and
// the table showing "en".
class StringTableTest : public testing::Test {
protected:
    std::vector<std::string> lines;
    // The order of these members matters: they are initialised as declared, so `lines` must exist
    // before the log that records into it, and the log before the table that takes it.
    Tavrel::Engine::Log log = Tavrel::Engine::Log::Recording(lines);
    StringTable strings{{{"en", {{"hello", "Hello {0}"}, {"only.en", "English only"}}}, {"vi", {{"hello", "Xin chào {0}"}}}}, log};
};

TEST_F(StringTableTest, ShowsTheChosenLanguageAndFallsBackToEnglishOnce) {
    EXPECT_EQ(strings.Language(), "en");
    EXPECT_EQ(strings.Format("hello", {"Tavrel"}), "Hello Tavrel");
    strings.SetLanguage("vi");
    EXPECT_EQ(strings.Format("hello", {"Tavrel"}), "Xin chào Tavrel");
    // The "vi" table has no "only.en", so the text comes from "en". The second lookup returns the
    // same text but must add no second line to the log.
    EXPECT_EQ(strings.Text("only.en"), "English only");
    EXPECT_EQ(strings.Text("only.en"), "English only");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("only.en"), std::string::npos);
}

TEST_F(StringTableTest, AKeyNoTableHasShowsAsItselfAndIsLoggedOnce) {
    EXPECT_EQ(strings.Text("no.such.key"), "no.such.key");
    EXPECT_EQ(strings.Text("no.such.key"), "no.such.key");
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(StringTableTest, AnUnknownLanguageIsRefusedNamingTheKnownOnes) {
    try {
        strings.SetLanguage("fr");
        FAIL();
    } catch (const std::invalid_argument& error) {
        // The known languages are listed in the message, and the refused call leaves the language
        // as it was.
        EXPECT_STREQ(error.what(), "unknown language \"fr\"; known: en, vi");
    }
    EXPECT_EQ(strings.Language(), "en");
}

// The first code naming a table is shown: an empty or unknown one is passed over, none leaves the language.
TEST_F(StringTableTest, ShowsTheFirstKnownOfTheCodesInOrder) {
    const struct {
        std::vector<std::string> codes;
        const char* shown;
    } cases[] = {{{"vi", "en"}, "vi"}, {{"", "fr", "vi"}, "vi"}, {{"en", "vi"}, "en"}, {{"fr", ""}, "en"}, {{}, "en"}};
    for (const auto& c : cases) {
        // A new table for each case starts in "en", so a case where no code matches, such as
        // {"fr", ""}, does not depend on what an earlier case chose.
        StringTable table{{{"en", {}}, {"vi", {}}}, log};
        table.ShowFirstKnown(c.codes);
        EXPECT_EQ(table.Language(), c.shown) << testing::PrintToString(c.codes);
    }
}

struct FillCase {
    const char* format;
    std::vector<std::string> values;
    const char* expected;
};

class Fill : public testing::TestWithParam<FillCase> {};

TEST_P(Fill, ReplacesNumberedPlaceholders) {
    EXPECT_EQ(Tavrel::Engine::FillPlaceholders(GetParam().format, GetParam().values), GetParam().expected);
}

// Numbers index the values from 0: with {"a", "b"}, "{1} then {0}" takes "b" first. With one
// value, "{2}" has nothing to take and stays.
INSTANTIATE_TEST_SUITE_P(Cases, Fill,
                         testing::Values(FillCase{"{1} then {0}", {"a", "b"}, "b then a"}, FillCase{"{0}{0}", {"x"}, "xx"},
                                         // A placeholder without a value, or one that is not one, stays as written.
                                         FillCase{"{2} and {0}", {"a"}, "{2} and a"}, FillCase{"{x} {} {0", {"a"}, "{x} {} {0"},
                                         FillCase{"<color=#fff>{0}</color>", {"9"}, "<color=#fff>9</color>"},
                                         FillCase{"", {"a"}, ""}));

TEST(Placeholders, AreReadAsWrittenEachOnce) {
    // A placeholder keeps its format suffix, as in "{0:F2}". The repeated "{1}" appears once in
    // the set, while "{x}" and the unclosed "{" are left out.
    EXPECT_EQ(Tavrel::Engine::PlaceholdersOf("{1} {0:F2} {1} {x} {"), (std::set<std::string>{"{0:F2}", "{1}"}));
    EXPECT_TRUE(Tavrel::Engine::PlaceholdersOf("none here").empty());
}

TEST(LocaleLanguage, IsTheLeadingLettersLowered) {
    EXPECT_EQ(Tavrel::Engine::LanguageOfLocale("vi_VN.UTF-8"), "vi");
    EXPECT_EQ(Tavrel::Engine::LanguageOfLocale("EN-us"), "en");
    // "C" and "POSIX" are letters too, yet name no language: they give an empty code, which
    // ShowFirstKnown passes over.
    EXPECT_EQ(Tavrel::Engine::LanguageOfLocale("C.UTF-8"), "");
    EXPECT_EQ(Tavrel::Engine::LanguageOfLocale("POSIX"), "");
    EXPECT_EQ(Tavrel::Engine::LanguageOfLocale(""), "");
}

}  // namespace
