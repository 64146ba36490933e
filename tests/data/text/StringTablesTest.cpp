// Reading the string tables of a data folder: every language found by its file, each checked against
// the English table (missing and extra keys, placeholders that differ), and the shipped tables sound.
#include "game/data/text/StringTables.h"

#include "support/ShippedAssets.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel;

std::vector<std::string> Problems(const K590::Data::AssetReport& report) {
    std::vector<std::string> all;
    for (const auto& problem : report.Problems()) all.push_back(problem.ToString());
    return all;
}

TEST(StringTables, EveryFileOfTheFolderIsALanguageNamedByIt) {
    Engine::MemoryAssetSource source;
    source.Put("strings/en.json", R"({"a": "A {0}"})");
    source.Put("strings/vi.json", R"({"a": "Á {0}"})");
    source.Put("strings/notes.txt", "not a table");
    source.Put("strings/old/de.json", R"({"a": "Ä {0}"})");
    K590::Data::AssetReport report;
    const auto tables = K590::Data::Text::LoadStringTables(source, report);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables.at("vi").at("a"), "Á {0}");
}

TEST(StringTables, EachDifferenceFromTheEnglishTableIsNamed) {
    Engine::MemoryAssetSource source;
    source.Put("strings/en.json", R"({"a": "A {0}", "b": "B {0} {1:F2}", "c": "C"})");
    source.Put("strings/vi.json", R"({"a": "Á", "b": "B {1:F2} {0}", "z": "Z", "c": 3})");
    K590::Data::AssetReport report;
    (void)K590::Data::Text::LoadStringTables(source, report);
    EXPECT_EQ(Problems(report), (std::vector<std::string>{
                                    "strings/vi.json: $.c: must be a text",
                                    "strings/vi.json: $.a: has the placeholders none where the English text has {0}",
                                    "strings/vi.json: $.c: is missing (the English table has it)",
                                    "strings/vi.json: $.z: is not a key of the English table",
                                }));
}

TEST(StringTables, WithoutTheEnglishTableNothingHasAFallback) {
    Engine::MemoryAssetSource source;
    source.Put("strings/vi.json", R"({"a": "Á"})");
    K590::Data::AssetReport report;
    (void)K590::Data::Text::LoadStringTables(source, report);
    EXPECT_EQ(Problems(report),
              (std::vector<std::string>{"strings/en.json: $: is missing: the English table is the one every text falls back to"}));
}

TEST(StringTables, TheShippedOnesAreEnglishAndVietnamese) {
    const auto& tables = K590Test::ShippedAssets().strings;
    ASSERT_EQ(tables.count("en"), 1u);
    ASSERT_EQ(tables.count("vi"), 1u);
    EXPECT_EQ(tables.at("vi").at("trait.BaseRange"), "Tăng thêm {0}% base range");
}

}  // namespace
