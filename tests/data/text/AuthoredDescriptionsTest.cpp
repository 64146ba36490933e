// The shipped data with one key taken out of the English table: an achievement's, an upgrade's, a player
// skill's, a boost's or a tower kind's skill's description, or a tutorial hint's text, is named as
// missing from that table.
#include "engine/assets/AssetSource.h"
#include "engine/json/Json.h"
#include "game/GameAssets.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace Tavrel;

class AuthoredDescriptionsTest : public testing::TestWithParam<const char*> {};

TEST_P(AuthoredDescriptionsTest, AKeyLeftOutOfTheEnglishTableIsNamed) {
    const std::string key = GetParam();
    const std::filesystem::path root(K590::DefaultAssetsFolder());
    Engine::MemoryAssetSource source;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string contents = text.str();
        const std::string path = std::filesystem::relative(entry.path(), root).generic_string();
        if (path == "strings/en.json") {
            auto table = Engine::ParseJson(contents);
            ASSERT_EQ(table.erase(key), 1u) << key;
            contents = Engine::DumpJson(table);
        }
        source.Put(path, contents);
    }
    K590::Data::AssetReport report;
    K590::LoadGameAssets(source, report);
    bool named = false;
    for (const auto& problem : report.Problems()) {
        if (problem.file.find("en.json") != std::string::npos && problem.rule.find("\"" + key + "\" is missing") != std::string::npos) named = true;
    }
    EXPECT_TRUE(named) << report.ToString();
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
