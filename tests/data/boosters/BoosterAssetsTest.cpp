// The authored boost and air-drop files: the shipped ones load as the game plays them, and every
// kind of broken entry is reported with its file, JSON path and rule while the rest still loads.
#include "game/data/boosters/BoosterAssets.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using Tavrel::Engine::DirectoryAssetSource;
using Tavrel::Engine::Json;
using Tavrel::Engine::MemoryAssetSource;
using Tavrel::K590::Data::AssetReport;
using Tavrel::K590::Data::Boosters::BoosterAssets;
using Tavrel::K590::Data::Boosters::LoadBoosterAssets;

// Reads both shipped files into parsed JSON keyed by file name, so a test can change one member
// and leave everything else valid. Each call parses the files again, so the edits of one test
// never reach another.
std::map<std::string, Json> ShippedDocuments() {
    const DirectoryAssetSource shipped(K590_DEFAULT_ASSETS_DIR);
    std::map<std::string, Json> documents;
    for (const char* name : {BoosterAssets::BoostsFile, BoosterAssets::AirDropFile}) {
        const auto text = shipped.ReadText(name);
        // Stopping here with the file's name keeps an absent asset from looking like a failed rule
        // later on.
        if (!text) throw std::runtime_error(std::string("missing shipped file ") + name);
        documents[name] = Tavrel::Engine::ParseJson(*text);
    }
    return documents;
}

TEST(BoosterAssetsTest, TheShippedBoostsAndAirDropLoadAsAuthored) {
    AssetReport report;
    const auto assets = LoadBoosterAssets(DirectoryAssetSource(K590_DEFAULT_ASSETS_DIR), report);
    // The values below mean something only when nothing was reported, so a bad report ends the
    // test and prints its problems.
    ASSERT_TRUE(report.Ok()) << report.ToString();
    const auto& air = assets.airDrop;
    // The modifier is one less than the factor in the boost's name: a double boost holds 1.0 and a
    // triple one 2.0. The same goes for speed below.
    EXPECT_FLOAT_EQ(air.doubleDamageBoost.DamageModifier(), 1.0f);
    EXPECT_FLOAT_EQ(air.tripleDamageBoost.DamageModifier(), 2.0f);
    EXPECT_FLOAT_EQ(air.doubleSpeedBoost.SpeedModifier(), 1.0f);
    EXPECT_FLOAT_EQ(air.tripleSpeedBoost.SpeedModifier(), 2.0f);
    EXPECT_FLOAT_EQ(air.doubleSpeedBoost.AlternateDuration(), 1.0f);
    // The vector holds a range, with x as the lower end and y as the upper. The loader insists on
    // 0 <= x <= y, as the two range cases further down show.
    EXPECT_EQ(air.loopTime, (Tavrel::Engine::Vector2{30.0f, 60.0f}));
    EXPECT_EQ(air.inactiveTime, (Tavrel::Engine::Vector2{45.0f, 90.0f}));
    EXPECT_FLOAT_EQ(air.tripleSpeedPercentage, 20.0f);
    // The lookup gives a null pointer for an id it does not know, so this must stop the test
    // before the next line dereferences the result.
    ASSERT_NE(assets.FindGoldBoost("Gold Rain"), nullptr);
    EXPECT_FLOAT_EQ(assets.FindGoldBoost("Gold Rain")->GoldModifier(), 100.0f);
    // Both crates fly in from beyond one side of the map and out beyond the other.
    for (const auto* flight : {&air.speedCrate, &air.damageCrate}) {
        EXPECT_GE(std::abs(flight->startPosition.x), 12.0f);
        EXPECT_GE(std::abs(flight->path.back().x), 12.0f);
        // A negative product means the two x values have opposite signs: a start at -12 and an end
        // at 12 give -144, while a crate that leaves on the side it came from gives a positive
        // number. Reading path.back() relies on the loader refusing an empty path.
        EXPECT_LT(flight->startPosition.x * flight->path.back().x, 0.0f);
        EXPECT_GT(flight->duration, 5.0f);
    }
}

// One row of the table below: breakIt damages the document picked by file, and the loader must
// then report a problem with that file and path.
struct Breakage {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // characters GoogleTest accepts there.
    const char* name;
    const char* file;
    // Gets the root of the whole document and edits it in place.
    std::function<void(Json&)> breakIt;
    // Compared in full, so the index and the member must both be right.
    const char* path;
    // Only a part of the reported rule, so the wording around it may change without breaking the
    // case.
    const char* rule;
};

class BrokenBoosterAssets : public testing::TestWithParam<Breakage> {};

TEST_P(BrokenBoosterAssets, AreReportedWithFilePathAndRule) {
    const auto& c = GetParam();
    auto documents = ShippedDocuments();
    // The file must be one of the two names ShippedDocuments fills in. With another name the map
    // would quietly add a null document and the shipped ones would stay whole.
    c.breakIt(documents[c.file]);
    MemoryAssetSource source;
    // The documents go back to text because the loader reads its files through an asset source.
    // The undamaged file is put in as well, or its absence would be reported too.
    for (const auto& [name, document] : documents) source.Put(name, Tavrel::Engine::DumpJson(document));
    AssetReport report;
    const auto assets = LoadBoosterAssets(source, report);
    ASSERT_FALSE(report.Ok());
    bool found = false;
    // One matching problem anywhere in the report is enough, since a single breakage may lead to
    // further reports. File, path and rule must match on the same problem, not on three different
    // ones.
    for (const auto& problem : report.Problems()) {
        found = found || (problem.file == c.file && problem.path == c.path && problem.rule.find(c.rule) != std::string::npos);
    }
    EXPECT_TRUE(found) << report.ToString();
    // The rest of the file still loads.
    EXPECT_NE(assets.FindSpeedBoost("Triple Speed"), nullptr);
}

const char* const Boosts = BoosterAssets::BoostsFile;
const char* const AirDrop = BoosterAssets::AirDropFile;

// Each row breaks one thing in a copy of the shipped data. A bad value is reported at its own
// path, but a missing member has none, so MissingDescription expects the path of the boost around
// it and the member's name in the rule. The function at the end names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBoosterAssets,
    testing::Values(
        Breakage{"ZeroDuration", Boosts, [](Json& j) { j["damageBoosts"][0]["duration"] = 0.0f; }, "$.damageBoosts[0].duration",
                 "greater than 0"},
        Breakage{"NegativeSpeed", Boosts, [](Json& j) { j["speedBoosts"][0]["speedModifier"] = -1.0f; },
                 "$.speedBoosts[0].speedModifier", "greater than 0"},
        Breakage{"EmptyId", Boosts, [](Json& j) { j["goldBoosts"][0]["id"] = ""; }, "$.goldBoosts[0].id", "must not be empty"},
        Breakage{"TwiceTheSameId", Boosts, [](Json& j) { j["damageBoosts"][1]["id"] = "Double Damage"; }, "$.damageBoosts[1].id",
                 "another boost"},
        Breakage{"MisspeltMember", Boosts, [](Json& j) { j["speedBoosts"][1]["durration"] = 3.0f; },
                 "$.speedBoosts[1].durration", "unknown member"},
        Breakage{"MissingDescription", Boosts, [](Json& j) { j["goldBoosts"][0].erase("description"); }, "$.goldBoosts[0]",
                 "description"},
        Breakage{"BackwardsRange", AirDrop, [](Json& j) { j["loopTime"] = {{"x", 60.0f}, {"y", 30.0f}}; }, "$.loopTime",
                 "0 <= x <= y"},
        Breakage{"NegativeRange", AirDrop, [](Json& j) { j["inactiveTime"]["x"] = -1.0f; }, "$.inactiveTime", "0 <= x <= y"},
        Breakage{"ChanceOver100", AirDrop, [](Json& j) { j["tripleSpeedPercentage"] = 101.0f; }, "$.tripleSpeedPercentage",
                 "0 to 100"},
        Breakage{"UnknownBoost", AirDrop, [](Json& j) { j["tripleDamageBoost"] = "Quadruple"; }, "$.tripleDamageBoost",
                 "damage boosts"},
        Breakage{"TripleInBothSpellings", AirDrop, [](Json& j) { j["trippleSpeedPercentage"] = j["tripleSpeedPercentage"]; },
                 "$.trippleSpeedPercentage", "is the older spelling of \"tripleSpeedPercentage\", which is given too"},
        Breakage{"UnknownBoostInTheOlderSpelling", AirDrop,
                 [](Json& j) {
                     // The newer key has to go first, or the loader would report that both
                     // spellings are given, as in TripleInBothSpellings, and not only the unknown
                     // boost.
                     j.erase("tripleDamageBoost");
                     j["trippleDamageBoost"] = "Quadruple";
                 },
                 "$.trippleDamageBoost", "damage boosts"},
        Breakage{"SpeedBoostAsDamage", AirDrop, [](Json& j) { j["doubleDamageBoost"] = "Double Speed"; }, "$.doubleDamageBoost",
                 "damage boosts"},
        Breakage{"CrateWithoutPath", AirDrop, [](Json& j) { j["speedCrate"]["path"] = Json::array(); }, "$.speedCrate.path",
                 "at least one waypoint"},
        Breakage{"CrateNeverArrives", AirDrop, [](Json& j) { j["damageCrate"]["duration"] = 0.0f; }, "$.damageCrate.duration",
                 "greater than 0"},
        Breakage{"CrateMisspelt", AirDrop, [](Json& j) { j["damageCrate"]["start"] = 1.0f; }, "$.damageCrate.start",
                 "unknown member"}),
    [](const testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

// Air-drop files from before "triple" lost its second p read as the shipped one does.
TEST(BoosterAssetsTest, TheOlderTripleSpellingsStillRead) {
    // Loads a set of documents and hands back the air drop by value, so it outlives the temporary
    // assets it is taken from. The report comes from the caller, who can then check the two
    // readings separately.
    const auto read = [](const std::map<std::string, Json>& documents, AssetReport& report) {
        MemoryAssetSource source;
        for (const auto& [name, document] : documents) source.Put(name, Tavrel::Engine::DumpJson(document));
        return LoadBoosterAssets(source, report).airDrop;
    };
    auto documents = ShippedDocuments();
    AssetReport shippedReport;
    // Read before any key is renamed, to serve as the baseline for the boost ids compared at the
    // end.
    const auto shipped = read(documents, shippedReport);
    ASSERT_TRUE(shippedReport.Ok()) << shippedReport.ToString();
    auto& airDrop = documents[BoosterAssets::AirDropFile];
    for (const char* part : {"DamagePercentage", "DamageBoost", "SpeedPercentage", "SpeedBoost"}) {
        const std::string key = std::string("triple") + part;
        // Without this check a key absent from the shipped file would be created as null by the
        // next line, and the test would no longer be moving a real value.
        ASSERT_TRUE(airDrop.contains(key)) << key;
        airDrop[std::string("tripple") + part] = airDrop[key];
        // Both spellings together count as an error, so the newer key must not stay beside its
        // copy.
        airDrop.erase(key);
    }
    // Chances of their own, so that one left at its default, or read from the other key, shows.
    airDrop["trippleDamagePercentage"] = 35.0f;
    airDrop["trippleSpeedPercentage"] = 45.0f;
    AssetReport report;
    const auto older = read(documents, report);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    EXPECT_FLOAT_EQ(older.tripleDamagePercentage, 35.0f);
    EXPECT_FLOAT_EQ(older.tripleSpeedPercentage, 45.0f);
    EXPECT_EQ(older.tripleDamageBoost.Id(), shipped.tripleDamageBoost.Id());
    EXPECT_EQ(older.tripleSpeedBoost.Id(), shipped.tripleSpeedBoost.Id());
    // Matching the shipped ids would prove little if the double and triple slots held the same
    // boost.
    EXPECT_NE(older.tripleSpeedBoost.Id(), older.doubleSpeedBoost.Id());
}

TEST(BoosterAssetsTest, MissingFilesAreNamed) {
    MemoryAssetSource empty;
    AssetReport report;
    LoadBoosterAssets(empty, report);
    std::string files;
    // The separator keeps two names from running together, so a match cannot span the end of one
    // and the start of the next. Finding both names shows that the loader goes on to the second
    // file after the first is missing.
    for (const auto& problem : report.Problems()) files += problem.file + ";";
    EXPECT_NE(files.find(BoosterAssets::BoostsFile), std::string::npos) << report.ToString();
    EXPECT_NE(files.find(BoosterAssets::AirDropFile), std::string::npos) << report.ToString();
}

}  // namespace
