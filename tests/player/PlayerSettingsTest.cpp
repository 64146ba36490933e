// The new player's settings file: the shipped one loads clean, and every broken spot is reported
// with its path while the rest still loads.
#include "game/GameAssets.h"
#include "game/data/tower/TowerAssets.h"
#include "game/player/PlayerSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel::K590;
using Player::PlayerSettings;
using Tavrel::Common::Numerics::Big;

// The catalogue is loaded on the first call and kept in a static, so the tests here share one copy
// and the address of its `towersDataBank` stays good until the program ends.
const Data::Tower::TowerAssets& Towers() {
    static const Data::Tower::TowerAssets towers = [] {
        const Tavrel::Engine::DirectoryAssetSource source(K590_DEFAULT_ASSETS_DIR);
        Data::AssetReport report;
        return Tavrel::K590::LoadTowerAssets(source, report);
    }();
    return towers;
}

TEST(PlayerSettingsFile, TheShippedNewPlayerLoadsCleanWithTowersOfTheCatalogue) {
    const Tavrel::Engine::DirectoryAssetSource source(K590_DEFAULT_ASSETS_DIR);
    Data::AssetReport report;
    // The loader gets the tower catalogue so that it can check the names in `initialTowers`; a
    // shipped name that the catalogue lacks would show up in the report.
    const auto settings = Player::LoadPlayerSettings(source, &Towers().towersDataBank, report);
    ASSERT_TRUE(report.Ok()) << report.ToString();
    ASSERT_FALSE(settings.initialTowers.empty());
    EXPECT_FALSE(settings.initialSkill.empty());
    EXPECT_GE(settings.initialLevel, 1);
}

// One broken file: `name` becomes the test's suffix, `text` is the file's content and `path` is
// where the single problem must be reported. Each text also sets `initialGem` to 7, the sound
// value by which the test sees that loading went on.
struct BrokenSettings {
    const char* name;
    const char* text;
    const char* path;
};

class BrokenSettingsTest : public testing::TestWithParam<BrokenSettings> {};

TEST_P(BrokenSettingsTest, IsReportedAtItsPathAndTheRestLoads) {
    Tavrel::Engine::MemoryAssetSource source;
    source.Put(PlayerSettings::File, GetParam().text);
    Data::AssetReport report;
    const auto settings = Player::LoadPlayerSettings(source, &Towers().towersDataBank, report);
    // Exactly one problem, so a broken spot may not cause further reports. The check is fatal
    // because the next lines index the first entry.
    ASSERT_EQ(report.Problems().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Problems()[0].path, GetParam().path) << report.ToString();
    EXPECT_EQ(report.Problems()[0].file, PlayerSettings::File);
    // What was sound is read all the same.
    EXPECT_EQ(settings.initialGem, Big(7.0f));
}

// Each text breaks one rule only, otherwise the count of one would fail. List positions start at
// 0, so the unknown second tower is reported at `[1]`. A member that is absent has no path of its
// own and is reported at the object that should hold it, `$`. The names must be unique and made of
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenSettingsTest,
    testing::Values(
        BrokenSettings{"UnknownTower", R"({"initialGem":7,"initialSkill":"Gamble","initialTowers":["Cannon","Laser Pony"]})",
                       "$.initialTowers[1]"},
        BrokenSettings{"EmptyTowerName", R"({"initialGem":7,"initialSkill":"Gamble","initialTowers":[""]})", "$.initialTowers[0]"},
        BrokenSettings{"TowersNotAList", R"({"initialGem":7,"initialSkill":"Gamble","initialTowers":"Cannon"})", "$.initialTowers"},
        BrokenSettings{"NegativeGold", R"({"initialGem":7,"initialSkill":"Gamble","initialGold":-1})", "$.initialGold"},
        BrokenSettings{"LevelZero", R"({"initialGem":7,"initialSkill":"Gamble","initialLevel":0})", "$.initialLevel"},
        BrokenSettings{"NegativeRegeneration", R"({"initialGem":7,"initialSkill":"Gamble","initialManaRegen":-0.5})",
                       "$.initialManaRegen"},
        BrokenSettings{"NoSkill", R"({"initialGem":7})", "$"},
        BrokenSettings{"MisspeltMember", R"({"initialGem":7,"initialSkill":"Gamble","initialMedals":3})", "$.initialMedals"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerSettingsFile, AMissingFileIsReportedAndTheDefaultsStay) {
    const Tavrel::Engine::MemoryAssetSource source;
    Data::AssetReport report;
    // No catalogue is needed here, since without a file there are no tower names to look up.
    const auto settings = Player::LoadPlayerSettings(source, nullptr, report);
    EXPECT_EQ(report.Problems().size(), 1u);
    EXPECT_EQ(settings.initialGold, Big(100.0f));
    EXPECT_FLOAT_EQ(settings.initialManaRegen, 0.2f);
}

}  // namespace
