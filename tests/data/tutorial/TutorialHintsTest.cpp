// The tutorial's hint texts in the English table: the shipped table gives every hint a text, and a
// hint missing or empty, or a "tutorial." key no hint uses, is named with its file and JSON path.
#include "game/data/tutorial/TutorialHints.h"
#include "support/ShippedAssets.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace Tavrel;
using K590::Data::AssetReport;
using K590::Data::Tutorial::CheckTutorialHints;
using K590::Data::Tutorial::HintTextKey;

const char* const kFile = "strings/en.json";

TEST(TutorialHintsTest, TheShippedEnglishTableGivesEveryHintItsText) {
    const auto& tables = K590Test::ShippedAssets().strings;
    AssetReport report;
    CheckTutorialHints(tables, kFile, report);
    EXPECT_TRUE(report.Problems().empty()) << report.ToString();
    for (const char* key : K590::Data::Tutorial::kHintKeys) {
        for (const auto& [code, table] : tables) {
            const auto found = table.find(HintTextKey(key));
            ASSERT_NE(found, table.end()) << code << ": " << key;
            EXPECT_FALSE(found->second.empty()) << code << ": " << key;
        }
    }
}

struct BrokenHints {
    const char* name;
    // The hint's key in the English table and the text put there; null takes the key out.
    const char* key;
    const char* text;
    const char* path;
    const char* rule;
};

void PrintTo(const BrokenHints& c, std::ostream* os) { *os << c.name; }

class BrokenHintsTest : public testing::TestWithParam<BrokenHints> {};

TEST_P(BrokenHintsTest, IsNamedWithItsFileAndPath) {
    const auto& c = GetParam();
    auto tables = K590Test::ShippedAssets().strings;
    auto& english = tables.at("en");
    if (c.text == nullptr) {
        english.erase(c.key);
    } else {
        english[c.key] = c.text;
    }
    AssetReport report;
    CheckTutorialHints(tables, kFile, report);
    ASSERT_EQ(report.Problems().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Problems()[0].file, kFile);
    EXPECT_EQ(report.Problems()[0].path, c.path);
    EXPECT_NE(report.Problems()[0].rule.find(c.rule), std::string::npos) << report.Problems()[0].rule;
}

INSTANTIATE_TEST_SUITE_P(Tables, BrokenHintsTest,
                         testing::Values(BrokenHints{"AHintMissing", "tutorial.equip", nullptr, "$", "\"tutorial.equip\""},
                                         BrokenHints{"AnEmptyText", "tutorial.claim", "", "$.tutorial.claim", "needs a text"},
                                         BrokenHints{"AKeyNoHintUses", "tutorial.welcome", "Hello", "$.tutorial.welcome", "no hint"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
