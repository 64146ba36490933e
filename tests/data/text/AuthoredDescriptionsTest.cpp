// The shipped data with one key taken out of the English table: an achievement's, an upgrade's, a player
// skill's, a boost's or a tower kind's skill's description, or a tutorial hint's text, is named as
// missing from that table; a skill no kind carries needs none.
#include "engine/assets/AssetSource.h"
#include "engine/json/Json.h"
#include "game/GameAssets.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace Tavrel;

// The shipped data, the JSON files named (by their paths under the data folder) as their edits leave them.
using DataEdits = std::map<std::string, std::function<void(Engine::Json&)>>;
Engine::MemoryAssetSource ShippedDataEdited(const DataEdits& edits) {
    const std::filesystem::path root(K590::DefaultAssetsFolder());
    Engine::MemoryAssetSource source;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string contents = text.str();
        const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
        if (const auto edit = edits.find(path); edit != edits.end()) {
            auto json = Engine::ParseJson(contents);
            edit->second(json);
            contents = Engine::DumpJson(json);
        }
        source.Put(path, contents);
    }
    return source;
}

class AuthoredDescriptionsTest : public testing::TestWithParam<const char*> {};

TEST_P(AuthoredDescriptionsTest, AKeyLeftOutOfTheEnglishTableIsNamed) {
    const std::string key = GetParam();
    const auto source = ShippedDataEdited({{"strings/en.json", [&key](Engine::Json& table) { EXPECT_EQ(table.erase(key), 1u) << key; }}});
    K590::Data::AssetReport report;
    K590::LoadGameAssets(source, report);
    bool named = false;
    for (const auto& problem : report.Problems()) {
        if (problem.file.find("en.json") != std::string::npos && problem.rule.find("\"" + key + "\" is missing") != std::string::npos) named = true;
    }
    EXPECT_TRUE(named) << report.ToString();
}

// A skill no tower kind carries is never shown: no table needs its description.
TEST(AuthoredDescriptions, ASkillNoKindCarriesNeedsNoDescription) {
    const auto source = ShippedDataEdited({{"skills/towerSkills.json", [](Engine::Json& catalogue) {
                                                auto unused = catalogue["skills"][0];
                                                unused["id"] = "carried-by-none";
                                                catalogue["skills"].push_back(unused);
                                            }}});
    K590::Data::AssetReport report;
    K590::LoadGameAssets(source, report);
    EXPECT_TRUE(report.Ok()) << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Keys, AuthoredDescriptionsTest,
                         testing::Values("achievement.KillMonsters", "upgrade.MedalUpgrade", "playerSkill.AirStrike", "boost.Gold", "tutorial.claim",
                                         "skill.tower.starfall"),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

}  // namespace
