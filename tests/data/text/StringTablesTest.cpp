// Reading the string tables of a data folder: every language found by its file, each checked against
// the English table (missing and extra keys, placeholders that differ), and the shipped tables sound:
// the Vietnamese one says each thing of the game with one Vietnamese word, and no English one.
#include "game/data/text/StringTables.h"

#include "support/ShippedAssets.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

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
    EXPECT_EQ(tables.at("vi").at("trait.BaseRange"), "Tăng thêm {0}% tầm bắn cơ bản");
}

// The words of a text in lower case (ASCII letters lowered), its markup tags and placeholders left out.
std::vector<std::string> TermWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    char closing = '\0';
    for (const char c : text) {
        if (closing != '\0') {
            if (c == closing) closing = '\0';
            continue;
        }
        if (c == '<' || c == '{') {
            closing = c == '<' ? '>' : '}';
        } else if (std::isalpha(static_cast<unsigned char>(c)) != 0 || (static_cast<unsigned char>(c) & 0x80) != 0) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (!word.empty()) words.push_back(word);
        word.clear();
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

bool IsAsciiWord(const std::string& word) {
    for (const char c : word) {
        if ((static_cast<unsigned char>(c) & 0x80) != 0) return false;
    }
    return true;
}

TEST(StringTables, NoEnglishWordOfTheGameStandsInAVietnameseText) {
    const auto& tables = K590Test::ShippedAssets().strings;
    std::set<std::string> english;
    for (const auto& [key, text] : tables.at("en")) {
        for (const auto& word : TermWords(text)) english.insert(word);
    }
    // Kept as the game writes them: the damage a second and the mana counter, which Vietnamese
    // players read as they are, the rewarded video, and "than" (embers), a Vietnamese word too.
    const std::set<std::string> kept = {"dps", "mana", "video", "than"};
    for (const auto& [key, text] : tables.at("vi")) {
        for (const auto& word : TermWords(text)) {
            if (word.size() < 3 || !IsAsciiWord(word) || kept.count(word) > 0) continue;
            EXPECT_EQ(english.count(word), 0u) << key << ": \"" << word << "\" in \"" << text << "\"";
        }
    }
}

TEST(StringTables, EachThingOfTheGameHasOneVietnameseTerm) {
    const auto& tables = K590Test::ShippedAssets().strings;
    const auto& vietnamese = tables.at("vi");
    // An English word (its plural too) and the spellings of its one Vietnamese term, with the
    // sprite a text may show in its place.
    const struct {
        const char* english;
        std::vector<std::string> terms;
    } cases[] = {
        {"medal", {"huy chương", "Huy chương", "HUY CHƯƠNG", "icon_medal"}},
        {"wave", {"đợt", "Đợt", "ĐỢT"}},
        {"tower", {"tháp", "Tháp", "THÁP"}},
        {"turret", {"tháp", "Tháp", "THÁP"}},
        {"boss", {"trùm", "Trùm", "TRÙM"}},
        {"gem", {"kim cương", "Kim cương", "icon_gem"}},
        {"gold", {"vàng", "Vàng", "coin"}},
        {"reset", {"đặt lại", "Đặt lại", "ĐẶT LẠI"}},
        {"critical", {"chí mạng"}},
        {"cooldown", {"hồi chiêu"}},
        {"player", {"người chơi", "Người chơi", "NGƯỜI CHƠI"}},
        {"save", {"lưu", "LƯU"}},
        {"game", {"trò chơi", "Trò chơi"}},
        {"chest", {"rương"}},
        {"kill", {"tiêu diệt", "Tiêu diệt"}},
        {"enhance", {"cường hóa", "Cường hóa", "CƯỜNG HÓA"}},
        {"evolution", {"tiến hóa", "Tiến hóa", "TIẾN HÓA"}},
    };
    for (const auto& c : cases) {
        const std::string word = c.english;
        for (const auto& [key, text] : tables.at("en")) {
            bool named = false;
            for (const auto& w : TermWords(text)) named = named || w == word || w == word + "s";
            if (!named || vietnamese.count(key) == 0) continue;
            const std::string& shown = vietnamese.at(key);
            bool said = false;
            for (const auto& term : c.terms) said = said || shown.find(term) != std::string::npos;
            EXPECT_TRUE(said) << key << " names \"" << word << "\" but its Vietnamese \"" << shown << "\" does not say \""
                              << c.terms.front() << "\"";
        }
    }
}

}  // namespace
