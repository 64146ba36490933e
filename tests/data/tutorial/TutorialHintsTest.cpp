// Reading the tutorial's hint texts: the shipped file gives every hint a text, and a file left out,
// a hint missing or empty, or a key no hint uses is named with its file and JSON path.
#include "engine/assets/AssetSource.h"
#include "game/data/tutorial/TutorialHints.h"
#include "support/ShippedAssets.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace Tavrel;
using K590::Data::AssetReport;
using K590::Data::Tutorial::TutorialHints;

TEST(TutorialHintsTest, TheShippedFileGivesEveryHintItsText) {
    const auto& hints = K590Test::ShippedAssets().tutorial;
    for (const char* key : TutorialHints::Keys) EXPECT_FALSE(hints.Text(key).empty()) << key;
    EXPECT_EQ(hints.Text("no such hint"), "");
}

struct BrokenHints {
    const char* name;
    // The file's text; null leaves the file out.
    const char* text;
    const char* path;
    const char* rule;
};

void PrintTo(const BrokenHints& c, std::ostream* os) { *os << c.name; }

class BrokenHintsTest : public testing::TestWithParam<BrokenHints> {};

TEST_P(BrokenHintsTest, IsNamedWithItsFileAndPath) {
    const auto& c = GetParam();
    const Engine::DirectoryAssetSource shipped(K590_DEFAULT_ASSETS_DIR);
    auto document = Engine::ParseJson(shipped.ReadText(TutorialHints::File).value());
    Engine::MemoryAssetSource source;
    if (c.text != nullptr) {
        // The shipped texts with the broken part put in.
        const auto broken = Engine::ParseJson(c.text);
        for (const auto& [key, value] : broken.items()) {
            if (value.is_null()) {
                document["hints"].erase(key);
            } else {
                document["hints"][key] = value;
            }
        }
        source.Put(TutorialHints::File, Engine::DumpJson(document));
    }
    AssetReport report;
    K590::Data::Tutorial::LoadTutorialHints(source, report);
    ASSERT_EQ(report.Problems().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Problems()[0].path, c.path);
    EXPECT_NE(report.Problems()[0].rule.find(c.rule), std::string::npos) << report.Problems()[0].rule;
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenHintsTest,
                         testing::Values(BrokenHints{"LeftOut", nullptr, "$", "missing"},
                                         BrokenHints{"AHintMissing", R"({"equip": null})", "$.hints", "\"equip\""},
                                         BrokenHints{"AnEmptyText", R"({"claim": ""})", "$.hints.claim", "needs a text"},
                                         BrokenHints{"NotAText", R"({"skill": 3})", "$.hints.skill", "string"},
                                         BrokenHints{"AKeyNoHintUses", R"({"welcome": "Hello"})", "$.hints.welcome", "no hint"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
