// The authored enemy, wave and map files: the shipped ones load without a problem and hold playable
// content, and every kind of broken data is reported with its file, JSON path and rule.
#include "game/data/enemy/EnemyAssets.h"
#include "game/skills/enemies/EnemySkillCatalogueReader.h"
#include "support/FakeEnemySkill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::Engine::DirectoryAssetSource;
using Tavrel::Engine::Json;
using Tavrel::Engine::MemoryAssetSource;
using Tavrel::Engine::Random;
using Tavrel::Engine::Vector3;
using Tavrel::K590::Data::AssetReport;
using Tavrel::K590::Data::Enemy::EnemyAssets;
using Tavrel::K590::Map::MapLayout;
namespace Files = Tavrel::K590::Data::Enemy;

// The shipped enemy skills, which the shipped wave tables name.
const Tavrel::K590::Data::Skills::Enemies::EnemySkillCatalogue& ShippedEnemySkills() {
    // Loaded on the first call and then shared. A load with problems throws, because a fatal
    // assertion cannot be used in a function that returns a value; the static then stays
    // uninitialised and the next call tries again.
    static const auto catalogue = [] {
        AssetReport report;
        auto loaded = Tavrel::K590::Data::Skills::Enemies::LoadEnemySkillCatalogue(DirectoryAssetSource(K590_DEFAULT_ASSETS_DIR), report);
        if (!report.Ok()) throw std::runtime_error(report.ToString());
        return loaded;
    }();
    return catalogue;
}

// Lets tests leave out the skill lookup and get the shipped one; a test with its own skills passes
// a lookup as the third argument.
EnemyAssets LoadEnemyAssets(const Tavrel::Engine::AssetSource& source, AssetReport& report,
                            const Tavrel::K590::Data::Skills::Enemies::EnemySkillLookup& skills = ShippedEnemySkills().Lookup()) {
    // The qualified name selects the loader itself; unqualified, the call would come back to this
    // wrapper.
    return Tavrel::K590::Data::Enemy::LoadEnemyAssets(source, report, skills);
}

// These are the documents ShippedDocuments parses and SourceOf serves. A further file read by the
// loader has to be added here, or the tests on edited data would run without it.
const std::vector<std::string>& FileNames() {
    static const std::vector<std::string> names = {Files::EnemyCatalogueFile, Files::WaveConfigurationFile, Files::MapLayoutFile};
    return names;
}

// The shipped files, parsed, so that a test can break one spot of them.
std::map<std::string, Json> ShippedDocuments() {
    // Every call reads and parses afresh, so a test may edit its documents without touching those
    // of another test.
    const DirectoryAssetSource shipped(K590_DEFAULT_ASSETS_DIR);
    std::map<std::string, Json> documents;
    for (const auto& name : FileNames()) {
        const auto text = shipped.ReadText(name);
        if (!text) throw std::runtime_error("missing shipped file " + name);
        documents[name] = Tavrel::Engine::ParseJson(*text);
    }
    return documents;
}

// Documents are written back to text, so the loader does its own parsing on the edited data just
// as on a real file. A name erased from the map is simply absent from the source, which is how a
// missing file is set up.
MemoryAssetSource SourceOf(const std::map<std::string, Json>& documents) {
    MemoryAssetSource source;
    for (const auto& [name, document] : documents) source.Put(name, Tavrel::Engine::DumpJson(document));
    return source;
}

// Loads the shipped files once and keeps both the assets and the report, so the tests read the
// same objects and must not change them.
class ShippedEnemyAssets : public testing::Test {
protected:
    static void SetUpTestSuite() {
        report = new AssetReport();
        // Nothing is asserted here. The problems stay in the report for LoadWithoutAProblem to
        // check and print.
        assets = new EnemyAssets(LoadEnemyAssets(DirectoryAssetSource(K590_DEFAULT_ASSETS_DIR), *report));
    }
    static void TearDownTestSuite() {
        delete assets;
        delete report;
    }
    static AssetReport* report;
    static EnemyAssets* assets;
};

AssetReport* ShippedEnemyAssets::report = nullptr;
EnemyAssets* ShippedEnemyAssets::assets = nullptr;

// The other tests of this fixture read the assets without looking at the report, so when several
// fail together, this message is the one to read first.
TEST_F(ShippedEnemyAssets, LoadWithoutAProblem) { EXPECT_TRUE(report->Ok()) << report->ToString(); }

// The counts are lower bounds, so adding kinds keeps the test passing. Flying and walking are
// looked for separately, as a catalogue of one sort alone would leave one of the two paths unused.
TEST_F(ShippedEnemyAssets, HoldGroundAndFlyingKindsAndThreeBosses) {
    const auto& common = assets->enemies.CommonEnemies();
    EXPECT_GE(common.size(), 5u);
    EXPECT_GE(assets->enemies.BossEnemies().size(), 3u);
    EXPECT_TRUE(std::any_of(common.begin(), common.end(), [](const auto& kind) { return kind.IsFlying(); }));
    EXPECT_TRUE(std::any_of(common.begin(), common.end(), [](const auto& kind) { return !kind.IsFlying(); }));
}

// Being listed in a regular or boss table counts as drawn here; the percentage of the entry is not
// looked at.
TEST_F(ShippedEnemyAssets, EveryKindIsDrawnOnSomeWave) {
    for (const auto* list : {&assets->enemies.CommonEnemies(), &assets->enemies.BossEnemies()}) {
        for (const auto& kind : *list) {
            bool drawn = false;
            for (const auto& table : assets->waves.WaveConfigs()) {
                for (const auto* configs : {&table.EnemyConfigs(), &table.BossConfigs()}) {
                    // Kinds are matched by address, not by name: a wave entry must point at the
                    // very object held in the catalogue. The loops therefore go over references;
                    // with a copied kind nothing would ever match.
                    for (const auto& config : *configs) drawn = drawn || config.BaseEnemyData() == &kind;
                }
            }
            EXPECT_TRUE(drawn) << kind.Name();
        }
    }
}

// The first wave pays the base amount with no growth applied, so it can be compared exactly. The
// second is 1 times 1.13 in floating point and needs a tolerance. The enemy count is held to a
// band of 15 to 25, leaving room for tuning.
TEST_F(ShippedEnemyAssets, PayOneGoldOnTheFirstWaveGrowingByThirteenPercent) {
    const auto& waves = assets->waves;
    EXPECT_EQ(waves.Gold(1, false), Big::One);
    EXPECT_NEAR(waves.Gold(2, false).ToFloat(), 1.13f, 1e-5f);
    EXPECT_GE(waves.MaxEnemy(), 15);
    EXPECT_LE(waves.MaxEnemy(), 25);
    EXPECT_EQ(waves.MaxBoss(), 1);
}

// Hit points must be defined up to the largest 32-bit wave number, while the wave tables need to
// reach wave 10000 at least.
TEST_F(ShippedEnemyAssets, CoverEveryWaveWithHitPointsThatNeverDrop) {
    const auto& waves = assets->waves;
    EXPECT_EQ(waves.HPConfigs().back().MaximumWaveIndex(), std::numeric_limits<std::int32_t>::max());
    EXPECT_GE(waves.WaveConfigs().back().MaxIndex(), 10000);
    for (const auto* list : {&assets->enemies.CommonEnemies(), &assets->enemies.BossEnemies()}) {
        for (const auto& kind : *list) {
            // The comparison starts from wave 1, and equal neighbours are allowed: hit points may
            // stay level but not fall.
            Big previous = waves.HitPoints(kind.HitPoints(), 1);
            for (int wave = 2; wave <= 3000; ++wave) {
                const Big hp = waves.HitPoints(kind.HitPoints(), wave);
                // Fatal on purpose of size: one fall ends the test at its first wave instead of
                // printing up to thousands of lines for the waves after it.
                ASSERT_GE(hp, previous) << kind.Name() << " on wave " << wave;
                previous = hp;
            }
            // Waves too far out to walk one by one are sampled, up to the last possible one, to
            // show that repeated growth does not run into infinity.
            for (const int wave : {10000, 100000, std::numeric_limits<std::int32_t>::max()}) {
                EXPECT_FALSE(waves.HitPoints(kind.HitPoints(), wave).IsInfinite()) << kind.Name() << " on wave " << wave;
            }
        }
    }
}

// Distance from a point to the straight lines through the waypoints, on the ground plane.
float DistanceToPath(Vector3 point, const std::vector<Vector3>& path) {
    // The starting value is also the result for a path of fewer than two points, which has no
    // segment to measure.
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Heights are set to zero, so a raised pedestal or waypoint does not add to the distance.
        const Vector3 a{path[i - 1].x, 0.0f, path[i - 1].z}, b{path[i].x, 0.0f, path[i].z}, p{point.x, 0.0f, point.z};
        const Vector3 along = b - a;
        // t is the place of the nearest point along the segment, clamped so that it stays between
        // the two ends. For a segment from (0, 0) to (10, 0) and a point at (12, 3), t is 1.2,
        // clamped to 1, and the distance is measured to (10, 0): about 3.6, not 3. Neighbouring
        // waypoints must differ in x or z, as the squared length is the divisor.
        const float t = std::clamp(Vector3::Dot(p - a, along) / along.SquaredLength(), 0.0f, 1.0f);
        nearest = std::min(nearest, Vector3::Distance(p, a + along * t));
    }
    return nearest;
}

// A session may use fewer pedestals than the map holds but never more. The clearance of 1.5 is
// measured to the ground path alone; the air path may pass over pedestals.
TEST_F(ShippedEnemyAssets, MapHasTwelvePedestalsBesideItsPaths) {
    const MapLayout& map = assets->map;
    EXPECT_GE(map.Pedestals().size(), 12u);
    EXPECT_LE(map.MaximumPedestals(), static_cast<std::int32_t>(map.Pedestals().size()));
    // A walk takes the same time on any path length; the paths only have to be there.
    for (const bool flying : {false, true}) EXPECT_GT(MapLayout::PathLength(map.WayPoints(flying)), 0.0f);
    for (const auto& pedestal : map.Pedestals()) {
        EXPECT_GE(DistanceToPath(pedestal.position, map.GroundWayPoints()), 1.5f) << "pedestal " << pedestal.index;
    }
}

// One broken spot of the shipped data and the problem it must raise.
struct BrokenCase {
    // Doubles as the suffix of the test's name, so it must be unique and hold letters and digits
    // only.
    const char* name;
    std::string file;
    // Edits the parsed document of the named file in place.
    std::function<void(Json&)> breakIt;
    // Compared whole with the reported path, whereas the rule below may be any fragment of the
    // reported text.
    std::string path;
    std::string rule;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// Indexes and numbers are chosen against the shipped files, so retuning those may call for new
// values here. Many cases step just past a limit, such as 501 enemies where 500 are allowed or 61
// seconds where 60 are, so that a limit moved by a little is noticed.
std::vector<BrokenCase> BrokenCases() {
    const std::string catalogue = Files::EnemyCatalogueFile, waves = Files::WaveConfigurationFile, map = Files::MapLayoutFile;
    // The first two cases work on the same border: a second segment starting at 105 leaves a gap
    // and one starting at 90 overlaps. Both hold while the first segment ends somewhere from wave
    // 90 to 103.
    return {
        {"HitPointGap", waves, [](Json& j) { j["hpConfigs"][1]["minimumWaveIndex"] = 105; },
         "$.hpConfigs[1].minimumWaveIndex", "leaves a gap"},
        {"HitPointOverlap", waves, [](Json& j) { j["hpConfigs"][1]["minimumWaveIndex"] = 90; },
         "$.hpConfigs[1].minimumWaveIndex", "overlaps the previous segment"},
        {"HitPointsShortOfTheLastWave", waves, [](Json& j) { j["hpConfigs"].back()["maximumWaveIndex"] = 100000; },
         "$.hpConfigs[2].maximumWaveIndex", "must reach the last wave"},
        {"HitPointsNotFromWaveOne", waves, [](Json& j) { j["hpConfigs"][0]["minimumWaveIndex"] = 2; },
         "$.hpConfigs[0].minimumWaveIndex", "must start at wave 1"},
        {"HitPointsFalling", waves, [](Json& j) { j["hpConfigs"][0]["multiplier"] = 0.9; }, "$.hpConfigs[0].multiplier",
         "must be at least 1: the hit points would fall from wave to wave"},
        {"HitPointsPastDoubling", waves, [](Json& j) { j["hpConfigs"][1]["multiplier"] = 2.5; }, "$.hpConfigs[1].multiplier",
         "must be at most 2"},
        {"StepFactorFalling", waves, [](Json& j) { j["hpConfigs"][2]["additionalMultiplier"] = 0.5; },
         "$.hpConfigs[2].additionalMultiplier", "must be at least 1: the hit points would fall at each step"},
        {"StepFactorPastPlaying", waves, [](Json& j) { j["hpConfigs"][0]["additionalMultiplier"] = 11; },
         "$.hpConfigs[0].additionalMultiplier", "must be at most 10"},
        {"NegativeStep", waves, [](Json& j) { j["hpConfigs"][1]["step"] = -1; }, "$.hpConfigs[1].step",
         "must be from 0 (no step) to 10000 waves"},
        {"StepPastPlaying", waves, [](Json& j) { j["hpConfigs"][1]["step"] = 20000; }, "$.hpConfigs[1].step",
         "must be from 0 (no step) to 10000 waves"},
        {"NoHitPointSegment", waves, [](Json& j) { j["hpConfigs"] = Json::array(); }, "$.hpConfigs", "at least one"},
        {"EmptyEnemyList", waves, [](Json& j) { j["waveConfigs"][0]["enemyConfigs"] = Json::array(); },
         "$.waveConfigs[0].enemyConfigs", "at least one enemy entry"},
        {"EmptyBossList", waves, [](Json& j) { j["waveConfigs"][3]["bossConfigs"] = Json::array(); },
         "$.waveConfigs[3].bossConfigs", "at least one enemy entry"},
        {"NoWaveTable", waves, [](Json& j) { j["waveConfigs"] = Json::array(); }, "$.waveConfigs", "at least one wave table"},
        {"DrawTableNotEndingAtHundred", waves, [](Json& j) { j["waveConfigs"][1]["enemyConfigs"][3]["percentage"] = 90; },
         "$.waveConfigs[1].enemyConfigs[3].percentage", "must be 100"},
        {"DrawTableNotAscending", waves, [](Json& j) { j["waveConfigs"][2]["enemyConfigs"][1]["percentage"] = 20; },
         "$.waveConfigs[2].enemyConfigs[1].percentage", "must ascend"},
        {"DrawThresholdAboveHundred", waves, [](Json& j) { j["waveConfigs"][0]["bossConfigs"][0]["percentage"] = 120; },
         "$.waveConfigs[0].bossConfigs[0].percentage", "at most 100"},
        {"UnknownEnemyKind", waves, [](Json& j) { j["waveConfigs"][0]["enemyConfigs"][0]["baseEnemyData"] = "Goblin"; },
         "$.waveConfigs[0].enemyConfigs[0].baseEnemyData", "names no enemy kind \"Goblin\""},
        {"BossInARegularTable", waves, [](Json& j) { j["waveConfigs"][0]["enemyConfigs"][0]["baseEnemyData"] = "Warlord"; },
         "$.waveConfigs[0].enemyConfigs[0].baseEnemyData", "names a boss kind"},
        {"WaveTablesNotAscending", waves, [](Json& j) { j["waveConfigs"][1]["maxIndex"] = 5; },
         "$.waveConfigs[1].maxIndex", "must be above the previous table's maxIndex"},
        {"UnknownSkill", waves,
         [](Json& j) {
             // The whole table is replaced, so the entry is at index 0 whatever the shipped file
             // holds. The case relies on the shipped skills having none with the id "shield".
             j["bossEnemySkills"] = Tavrel::Engine::ParseJson(
                 R"([{"minimumWaveIndex":1,"maximumWaveIndex":100,"percentage":0.5,"availableSkills":["shield"]}])");
         },
         "$.bossEnemySkills[0].availableSkills[0]", "names no enemy skill \"shield\""},
        {"SkillTableWithoutSkills", waves,
         [](Json& j) {
             // With no skill in the list there is no element to point at, so the expected path
             // ends at the list itself.
             j["normalEnemySkills"] = Tavrel::Engine::ParseJson(
                 R"([{"minimumWaveIndex":1,"maximumWaveIndex":100,"percentage":0.5,"availableSkills":[]}])");
         },
         "$.normalEnemySkills[0].availableSkills", "at least one skill"},
        {"SpawnDelayReversed", waves, [](Json& j) { j["interval"]["y"] = 0.1; }, "$.interval.y", "must not be below x"},
        {"NoEnemiesAWave", waves, [](Json& j) { j["maxEnemy"] = 0; }, "$.maxEnemy", "must be from 1 to 500 enemies a wave"},
        {"TooManyEnemiesAWave", waves, [](Json& j) { j["maxEnemy"] = 501; }, "$.maxEnemy",
         "must be from 1 to 500 enemies a wave"},
        {"TooManyBossesAWave", waves, [](Json& j) { j["maxBoss"] = 21; }, "$.maxBoss", "must be from 1 to 20 bosses a wave"},
        {"SpawnDelayAboveAMinute", waves, [](Json& j) { j["interval"]["y"] = 61; }, "$.interval.y", "must be at most 60 seconds"},
        {"GoldGrowingPastPlaying", waves, [](Json& j) { j["goldMultiplier"] = 3e38f; }, "$.goldMultiplier",
         "must be at most 10"},
        {"BossGoldPastPlaying", waves, [](Json& j) { j["bossMultiplier"] = 1001; }, "$.bossMultiplier", "must be at most 1000"},
        {"NoGold", waves, [](Json& j) { j["goldDrop"]["numeral"] = 0; }, "$.goldDrop", "above 0"},
        {"EmptyCatalogue", catalogue, [](Json& j) { j["commonEnemies"] = Json::array(); }, "$.commonEnemies",
         "at least one enemy kind"},
        {"NoBosses", catalogue, [](Json& j) { j.erase("bossEnemies"); }, "$", "missing member \"bossEnemies\""},
        {"DuplicateKindName", catalogue, [](Json& j) { j["bossEnemies"][0]["name"] = "Grunt"; }, "$.bossEnemies[0].name",
         "duplicate enemy name \"Grunt\" (first at $.commonEnemies[0].name)"},
        {"KindWithoutSpeed", catalogue, [](Json& j) { j["commonEnemies"][0].erase("speed"); }, "$.commonEnemies[0]",
         "missing member \"speed\""},
        {"KindStandingStill", catalogue, [](Json& j) { j["commonEnemies"][2]["speed"] = 0; }, "$.commonEnemies[2].speed",
         "above 0"},
        {"KindWithoutHitPoints", catalogue, [](Json& j) { j["commonEnemies"][1]["hp"]["numeral"] = 0; },
         "$.commonEnemies[1].hp", "above 0"},
        {"KindWithoutModel", catalogue, [](Json& j) { j["bossEnemies"][1]["controller"] = ""; },
         "$.bossEnemies[1].controller", "must not be empty"},
        {"KindWithoutColourScheme", catalogue, [](Json& j) { j["commonEnemies"][3].erase("colorScheme"); },
         "$.commonEnemies[3]", "missing member \"colorScheme\""},
        {"MisspeltOptionalMember", waves, [](Json& j) { j["hpConfigs"][0]["additionalMultiplyer"] = 2; },
         "$.hpConfigs[0].additionalMultiplyer", "unknown member"},
        {"MisspeltKindMember", catalogue, [](Json& j) { j["bossEnemies"][0]["uiscale"] = j["bossEnemies"][0]["uiScale"]; },
         "$.bossEnemies[0].uiscale", "unknown member"},
        {"FewerThanTwelvePedestals", map, [](Json& j) {
             while (j["pedestals"].size() > 11) j["pedestals"].erase(j["pedestals"].size() - 1);
         }, "$.pedestals",
         "at least 12 pedestals, found 11"},
        {"PedestalOutOfPlace", map, [](Json& j) { j["pedestals"][3]["index"] = 7; }, "$.pedestals[3].index",
         "must equal the pedestal's place in the list (3)"},
        {"TooManyPedestalsPerSession", map, [](Json& j) { j["maximumPedestals"] = 40; }, "$.maximumPedestals",
         "between 1 and the number of pedestals"},
        {"EmptyGroundPath", map, [](Json& j) { j["groundWayPoints"] = Json::array(); }, "$.groundWayPoints",
         "at least two waypoints"},
        {"EmptyAirPath", map, [](Json& j) { j["airWayPoints"] = Json::array(); }, "$.airWayPoints", "at least two waypoints"},
        {"WaypointWithoutHeight", map, [](Json& j) { j["airWayPoints"][2].erase("y"); }, "$.airWayPoints[2]",
         "missing member \"y\""},
        {"PedestalsAtOneSpot", map, [](Json& j) { j["pedestals"][12]["position"] = j["pedestals"][11]["position"]; },
         "$.pedestals[12].position", "pedestal 12 overlaps pedestal 11 ($.pedestals[11].position)"},
        {"PedestalsFootprintsOverlap", map, [](Json& j) { j["pedestals"][1]["position"]["x"] = -4.0; },
         "$.pedestals[1].position", "pedestal 1 overlaps pedestal 0 ($.pedestals[0].position)"},
        {"PedestalOutsideTheMap", map, [](Json& j) { j["pedestals"][13]["position"]["x"] = 30.5; },
         "$.pedestals[13].position", "lies outside the map area (x and z from -30 to 30"},
        {"PedestalBelowTheGround", map, [](Json& j) { j["pedestals"][4]["position"]["y"] = -1.0; },
         "$.pedestals[4].position", "lies outside the map area"},
        {"WaypointOutsideTheMap", map, [](Json& j) { j["groundWayPoints"][0]["z"] = -1e30; }, "$.groundWayPoints[0]",
         "lies outside the map area"},
        {"WaypointTooHigh", map, [](Json& j) { j["airWayPoints"][1]["y"] = 10.5; }, "$.airWayPoints[1]",
         "lies outside the map area (x and z from -30 to 30, y from 0 to 10)"},
        {"GroundPathOfOneSpot", map, [](Json& j) {
             // Three copies of one point pass the minimum of two waypoints, so this reaches the
             // separate rule that they must be distinct.
             j["groundWayPoints"] = Json::array({j["groundWayPoints"][0], j["groundWayPoints"][0], j["groundWayPoints"][0]});
         }, "$.groundWayPoints", "at least two distinct waypoints"},
        {"GroundPathShorterThanAnEnemy", map, [](Json& j) {
             // A copy of the first waypoint, so moving it leaves the original in place. The path
             // then has two distinct points 0.5 apart, enough to pass the earlier rules and fail
             // on length.
             auto end = j["groundWayPoints"][0];
             end["x"] = end["x"].get<float>() + 0.5f;
             j["groundWayPoints"] = Json::array({j["groundWayPoints"][0], end});
         }, "$.groundWayPoints", "the path is 0.5 long, shorter than its largest enemy"},
        {"AirPathShorterThanItsBiggestFlyer", map, [](Json& j) {
             // Same approach along z. The step is negative, but the length in the message is still
             // 1.
             auto end = j["airWayPoints"][0];
             end["z"] = end["z"].get<float>() - 1.0f;
             j["airWayPoints"] = Json::array({j["airWayPoints"][0], end});
         }, "$.airWayPoints", "the path is 1 long, shorter than its largest enemy"},
    };
}

class BrokenEnemyAssets : public testing::TestWithParam<BrokenCase> {};

// Takes freshly parsed shipped documents, breaks one spot, loads the result and looks for the
// expected problem. An unknown file name in a case throws at the lookup instead of passing
// unnoticed.
TEST_P(BrokenEnemyAssets, AreReportedWithFilePathAndRule) {
    const auto& c = GetParam();
    auto documents = ShippedDocuments();
    c.breakIt(documents.at(c.file));
    AssetReport report;
    // The returned assets are dropped; the report is what this test is about.
    LoadEnemyAssets(SourceOf(documents), report);
    ASSERT_FALSE(report.Ok());
    const auto& problems = report.Problems();
    // One match among the problems is enough, because a single broken spot can raise others that
    // follow from it. File, path and rule must agree within the same problem.
    const bool found = std::any_of(problems.begin(), problems.end(), [&](const auto& problem) {
        return problem.file == c.file && problem.path == c.path && problem.rule.find(c.rule) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected " << c.file << ": " << c.path << ": ..." << c.rule << "...\nfound:\n" << report.ToString();
}

// The case list is built when the tests are registered. The edits are stored as functions and run
// inside the test body, so registration reads no shipped file.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenEnemyAssets, testing::ValuesIn(BrokenCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Four edits spread over the three files lead to five expected problems, so the loader must carry
// on after the first problem, both within a file and from one file to the next.
TEST(BrokenEnemyAssetFiles, EveryProblemOfEveryFileIsReportedInOneLoad) {
    auto documents = ShippedDocuments();
    documents.at(Files::EnemyCatalogueFile)["bossEnemies"][2]["name"] = "Runner";
    documents.at(Files::WaveConfigurationFile)["hpConfigs"][1]["minimumWaveIndex"] = 105;
    documents.at(Files::WaveConfigurationFile)["waveConfigs"][0]["enemyConfigs"][0]["baseEnemyData"] = "Goblin";
    documents.at(Files::MapLayoutFile)["groundWayPoints"] = Json::array();
    AssetReport report;
    LoadEnemyAssets(SourceOf(documents), report);
    // A set, because std::includes below needs both ranges sorted. Repeated paths collapse into
    // one.
    std::set<std::string> paths;
    for (const auto& problem : report.Problems()) paths.insert(problem.file + ": " + problem.path);
    // The renamed boss is refused, so the tables that draw it report it as unknown as well.
    const std::set<std::string> expected = {"enemies/catalogue.json: $.bossEnemies[2].name",
                                            "waves.json: $.hpConfigs[1].minimumWaveIndex",
                                            "waves.json: $.waveConfigs[0].enemyConfigs[0].baseEnemyData",
                                            "waves.json: $.waveConfigs[2].bossConfigs[1].baseEnemyData",
                                            "map.json: $.groundWayPoints"};
    // Checks for a subset: further problems may be reported without failing the test, but each
    // expected one must be there.
    EXPECT_TRUE(std::includes(paths.begin(), paths.end(), expected.begin(), expected.end())) << report.ToString();
}

// The wave tables name kinds from the catalogue, so losing it could make every entry an unknown
// kind. Exactly one problem is expected, the one on the catalogue itself.
TEST(BrokenEnemyAssetFiles, AnUnreadableCatalogueRaisesNoFloodOfUnknownKinds) {
    MemoryAssetSource source = SourceOf(ShippedDocuments());
    // Replaces the readable catalogue that SourceOf stored under this name.
    source.Put(Files::EnemyCatalogueFile, "{ not json");
    AssetReport report;
    LoadEnemyAssets(source, report);
    // Fatal, because the next line indexes the list and needs an element there.
    ASSERT_EQ(report.Problems().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Problems()[0].file, Files::EnemyCatalogueFile);
}

// The other two files are intact and must add no problems of their own. With no document to point
// into, the path is the root, "$".
TEST(BrokenEnemyAssetFiles, AMissingFileIsReported) {
    auto documents = ShippedDocuments();
    documents.erase(Files::MapLayoutFile);
    AssetReport report;
    LoadEnemyAssets(SourceOf(documents), report);
    ASSERT_EQ(report.Problems().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Problems()[0].file, Files::MapLayoutFile);
    EXPECT_EQ(report.Problems()[0].path, "$");
}

// Shows that a skill id in the wave file becomes the very object the lookup returns.
TEST(EnemySkillTables, NameTheirSkillsThroughTheLookUp) {
    // Declared before the assets, which end up pointing at it, so that it is destroyed after them.
    K590Test::FakeEnemySkill shield("shield", "Shield");
    // Answers "shield" with the local skill and passes other ids on to the shipped catalogue, so
    // any skills the shipped wave file names can still be found.
    const auto lookup = [&](const std::string& id) -> const Tavrel::K590::Data::Skills::Enemies::EnemySkill* {
        return id == shield.Id() ? &shield : ShippedEnemySkills().Find(id);
    };
    auto documents = ShippedDocuments();
    // The range runs from wave 1 to the largest 32-bit number, so wave 40, asked for below, falls
    // inside it.
    documents.at(Files::WaveConfigurationFile)["bossEnemySkills"] = Tavrel::Engine::ParseJson(
        R"([{"minimumWaveIndex":1,"maximumWaveIndex":2147483647,"percentage":0.5,"availableSkills":["shield"]}])");
    AssetReport report;
    const EnemyAssets assets = LoadEnemyAssets(SourceOf(documents), report, lookup);
    ASSERT_TRUE(report.Ok()) << report.ToString();
    // The entry has a percentage of 0.5 and the generator is handed to the query, so the fixed
    // seed keeps the outcome repeatable. Another seed may need a different expectation.
    Random random(8);
    const auto skills = assets.waves.GetEnemySkills(40, true, random);
    ASSERT_EQ(skills.size(), 1u);
    // Compares addresses: an equal copy of the skill would not do.
    EXPECT_EQ(skills[0], &shield);
    // Skills() gives the display name "Shield", not the id "shield" written in the file.
    EXPECT_EQ(assets.waves.BossEnemySkills()[0].Skills(), "Shield");
}

}  // namespace
