// Reading the bonus files and the advertisement switches: what the game ships, files left out, and
// every broken value named with its file, JSON path and rule.
#include "engine/assets/AssetSource.h"
#include "game/data/ads/AdvertisementSettings.h"
#include "game/data/bonus/BonusAssets.h"
#include "support/ShippedAssets.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

namespace {

using namespace Tavrel;
using K590::Data::AssetReport;
using K590::Data::Bonus::BonusAssets;

// Checks how the three bonus files and the advertisement switches are loaded. One test pins chosen
// shipped values. The others run both loaders, bonuses first, into one shared report: on the
// shipped files with one left out, on an empty source, or on the shipped files with one replaced.
// As the untouched files stay as shipped, the single problem expected in the one-file cases has to
// come from the file that was changed.
TEST(BonusAssetsTest, TheShippedDataHoldsTheUsualValuesAndTheHouseVideo) {
    const auto& assets = K590Test::ShippedAssets();
    EXPECT_EQ(assets.bonus.gem.key, "Tavrel.K590.Data.Bonus.GemBonus");
    EXPECT_EQ(assets.bonus.gem.maximumPerDay, 20);
    EXPECT_EQ(assets.bonus.gem.maximumPerSession, 3);
    EXPECT_EQ(assets.bonus.gold.key, "Tavrel.K590.Data.Bonus.GoldBonus");
    EXPECT_FLOAT_EQ(assets.bonus.gold.minimumTimeBetweenClaim, 10.0f);
    EXPECT_EQ(assets.bonus.medal.key, "Tavrel.K590.Data.Bonus.MedalBonus");
    EXPECT_EQ(assets.bonus.medal.decreaseInWaveIndex, 3);
    EXPECT_TRUE(assets.ads.firstServiceEnabled);
    // Only its presence is checked, not its value: a service that is switched on must have its id,
    // as the broken rows below show.
    EXPECT_FALSE(assets.ads.firstServiceAndroidGameId.empty());
    EXPECT_FALSE(assets.ads.secondServiceEnabled);
}

// The order counts: the test with no files expects the problems in exactly this order, the bonus
// files first and the switches last. The missing-file suite draws its cases from here too, so a
// file added here gets one without further work.
const char* const kFiles[] = {"bonus/gemBonus.json", "bonus/goldBonus.json", "bonus/medalBonus.json", "ads.json"};

// The shipped bonus files and advertisement switches, so that a test can break or leave out one.
Engine::MemoryAssetSource ShippedFiles(const std::string& leftOut = "") {
    // Reads the raw texts from the assets directory, because the loaders under test need files to
    // parse rather than the assets already loaded.
    const Engine::DirectoryAssetSource shipped(K590_DEFAULT_ASSETS_DIR);
    Engine::MemoryAssetSource source;
    for (const char* file : kFiles) {
        if (file == leftOut) continue;
        const auto text = shipped.ReadText(file);
        // Throws rather than skipping the file, which would turn up as one more problem in the
        // report and look like a loader's mistake. GoogleTest's ASSERT macros cannot be used here,
        // since they need a function returning void.
        if (!text) throw std::runtime_error(std::string("missing shipped file ") + file);
        source.Put(file, *text);
    }
    return source;
}

class MissingBonusFileTest : public testing::TestWithParam<const char*> {};

// Leaves out one file per case. Both loaders always run, so the case also shows that the other
// three files load without a problem.
TEST_P(MissingBonusFileTest, IsNamedAsMissingAndTheDefaultsAreKept) {
    const auto source = ShippedFiles(GetParam());
    AssetReport report;
    const BonusAssets bonus = K590::Data::Bonus::LoadBonusAssets(source, report);
    const auto ads = K590::Data::Ads::LoadAdvertisementSettings(source, report);
    // Ends the test unless there is exactly one problem, since the lines below index the first;
    // the report's text is printed to show what else went wrong.
    ASSERT_EQ(report.Problems().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Problems()[0].file, GetParam());
    EXPECT_EQ(report.Problems()[0].path, "$");
    EXPECT_EQ(report.Problems()[0].rule, "file is missing");
    // The parameter is a plain C string, so it is wrapped in std::string to compare the text and
    // not the pointer. Only the missing file's values are checked, as the others hold shipped
    // data.
    if (std::string(GetParam()) == "bonus/gemBonus.json") {
        EXPECT_EQ(bonus.gem.amount, 2);
    }
    if (std::string(GetParam()) == "bonus/goldBonus.json") {
        EXPECT_EQ(bonus.gold.amount, Common::Numerics::Big::One);
    }
    if (std::string(GetParam()) == "bonus/medalBonus.json") {
        EXPECT_EQ(bonus.medal.amount, 2);
    }
    if (std::string(GetParam()) == "ads.json") {
        // The shipped file switches this service on, so false can only come from the default.
        EXPECT_FALSE(ads.firstServiceEnabled);
        EXPECT_FALSE(ads.secondServiceEnabled);
    }
}

// GoogleTest allows only letters, digits and underscores in a case name, so "bonus/gemBonus.json"
// becomes "bonus_gemBonus_json".
INSTANTIATE_TEST_SUITE_P(Files, MissingBonusFileTest, testing::ValuesIn(kFiles), [](const auto& info) {
    std::string name;
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // can hold.
    for (const char c : std::string(info.param)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// Shows that one missing file does not stop the loading: each loader goes on and names the rest.
TEST(BonusAssetsTest, NoFilesAtAllAreEachNamedAsMissing) {
    const Engine::MemoryAssetSource source;
    AssetReport report;
    K590::Data::Bonus::LoadBonusAssets(source, report);
    K590::Data::Ads::LoadAdvertisementSettings(source, report);
    ASSERT_EQ(report.Problems().size(), 4u) << report.ToString();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(report.Problems()[i].file, kFiles[i]);
}

// One row: the text replaces the whole file, the path is matched exactly, and the rule is only a
// fragment to be found in the message, so the wording around it may change.
struct BrokenBonusFile {
    const char* file;
    const char* text;
    const char* path;
    const char* rule;
};

class BrokenBonusFileTest : public testing::TestWithParam<BrokenBonusFile> {};

TEST_P(BrokenBonusFileTest, IsReportedWithItsPathAndRule) {
    const BrokenBonusFile& broken = GetParam();
    // Starts from the complete set, so the Put below has to replace the shipped text of that name
    // and no other file is reported as missing.
    Engine::MemoryAssetSource source = ShippedFiles();
    source.Put(broken.file, broken.text);
    AssetReport report;
    K590::Data::Bonus::LoadBonusAssets(source, report);
    K590::Data::Ads::LoadAdvertisementSettings(source, report);
    ASSERT_EQ(report.Problems().size(), 1u) << report.ToString();
    const auto& problem = report.Problems()[0];
    EXPECT_EQ(problem.file, broken.file);
    EXPECT_EQ(problem.path, broken.path);
    EXPECT_NE(problem.rule.find(broken.rule), std::string::npos) << problem.rule;
}

// Most rows give just the member they break, so members left out must not be reported themselves.
// An id missing from a switched-on service is reported at the service, $.firstService, but an
// empty one at its own member. The gold row with the gem bonus's key is valid alone and fails only
// against the shipped gem file, so that rule works across files. The last row, 1e31, lies just
// past the limit of 1e30.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenBonusFileTest,
    testing::Values(BrokenBonusFile{"bonus/gemBonus.json", R"({"amount": 0})", "$.amount", "at least 1"},
                    BrokenBonusFile{"bonus/gemBonus.json", R"({"maximumPerDay": -1})", "$.maximumPerDay", "at least 0"},
                    BrokenBonusFile{"bonus/gemBonus.json", R"({"minimumTimeBetweenClaim": -5})", "$.minimumTimeBetweenClaim", "not negative"},
                    BrokenBonusFile{"bonus/gemBonus.json", R"({"key": ""})", "$.key", "must not be empty"},
                    BrokenBonusFile{"bonus/gemBonus.json", R"({"maximumPerSesion": 3})", "$.maximumPerSesion", "unknown member"},
                    BrokenBonusFile{"bonus/gemBonus.json", R"([2])", "$", "object"},
                    BrokenBonusFile{"bonus/goldBonus.json", R"({"amount": -1000})", "$.amount", "not be negative"},
                    BrokenBonusFile{"bonus/goldBonus.json", R"({"waveMultiplier": "half"})", "$.waveMultiplier", "number"},
                    BrokenBonusFile{"bonus/goldBonus.json", R"({"key": "Tavrel.K590.Data.Bonus.GemBonus"})", "$.key", "gem bonus's too"},
                    BrokenBonusFile{"bonus/medalBonus.json", R"({"decreaseInWaveIndex": -3})", "$.decreaseInWaveIndex", "at least 0"},
                    BrokenBonusFile{"bonus/medalBonus.json", R"({"amount": 1,)", "$", ""},
                    BrokenBonusFile{"ads.json", R"({"firstService": {"enabled": true}})", "$.firstService", "androidGameId"},
                    BrokenBonusFile{"ads.json", R"({"secondService": {"enabled": true, "androidApplicationId": "app", "androidAdUnitId": ""}})",
                           "$.secondService.androidAdUnitId", "switched-on service needs it"},
                    BrokenBonusFile{"ads.json", R"({"firstService": {"enabled": "yes"}})", "$.firstService.enabled", "true or false"},
                    BrokenBonusFile{"ads.json", R"({"thirdService": {}})", "$.thirdService", "unknown member"},
                    BrokenBonusFile{"bonus/gemBonus.json", R"({"amount": 2, "amount": 30})", "$.amount", "duplicate key \"amount\""},
                    BrokenBonusFile{"ads.json", R"({"firstService": {"enabled": true, "enabled": false}})", "$.firstService.enabled",
                           "duplicate key \"enabled\""},
                    BrokenBonusFile{"bonus/goldBonus.json", R"({"waveMultiplier": 1e31})", "$.waveMultiplier", "at most 1e30"}));

}  // namespace
