// Reading the enemy skill catalogue: the shipped file holds every kind and loads clean, each kind's
// numbers land in its record, and every kind of broken skill is reported with the file, the JSON
// path and the rule while the sound skills still load.
#include "engine/assets/AssetSource.h"
#include "engine/json/Json.h"
#include "game/skills/enemies/AuraSpeed.h"
#include "game/skills/enemies/EnemySkillCatalogueReader.h"
#include "game/skills/enemies/Shield.h"
#include "game/skills/enemies/SlowAura.h"
#include "support/ShippedAssets.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <typeinfo>

namespace {

using namespace Tavrel::K590::Data::Skills::Enemies;
using Tavrel::Engine::Json;
using Tavrel::K590::Data::AssetReport;
using Tavrel::K590::Data::Skills::Base::SkillActivationTrigger;

// Three sound skills that the broken cases edit by index: 0 is the Shield, 1 the AuraSpeed and 2
// the SlowAura. Reordering them or changing their ids breaks those cases and the paths they
// expect.
constexpr const char* kAuthoredEnemySkills = R"({"skills": [
  {"id": "skin", "kind": "Shield", "name": "Skin", "description": "{0} hits", "trigger": "OnDamage", "duration": 0,
   "preventTime": 4},
  {"id": "rush", "kind": "AuraSpeed", "name": "Rush", "description": "{0} within {1}", "trigger": "OnMove", "duration": 2,
   "speedPercentage": 1.25, "range": 20},
  {"id": "frost", "kind": "SlowAura", "name": "Frost", "description": "{0}: {1}%", "trigger": "OnSeconds", "duration": 2,
   "slowPercentage": 0.8, "range": 40}
]})";

// Loads the text through an in-memory source, stored under the catalogue's own file name so that
// reported problems carry that name. The report is returned even when loading found faults, and
// the catalogue is handed over only when the caller asks for it.
AssetReport Load(const std::string& text, EnemySkillCatalogue* into = nullptr) {
    Tavrel::Engine::MemoryAssetSource source;
    source.Put(kEnemySkillsFile, text);
    AssetReport report;
    auto catalogue = LoadEnemySkillCatalogue(source, report);
    if (into != nullptr) *into = std::move(catalogue);
    return report;
}

TEST(EnemySkillCatalogue, ReadsEachKindsNumbers) {
    EnemySkillCatalogue catalogue;
    const auto report = Load(kAuthoredEnemySkills, &catalogue);
    ASSERT_TRUE(report.Ok()) << report.ToString();
    ASSERT_EQ(catalogue.Count(), 3u);
    // A cast to a reference throws when the record is of another kind, so a skill read as the
    // wrong type fails the test here.
    const auto& skin = dynamic_cast<const Shield&>(*catalogue.Find("skin"));
    EXPECT_EQ(skin.PreventTime(), 4);
    EXPECT_EQ(skin.ActivationTrigger(), SkillActivationTrigger::OnDamage);
    EXPECT_EQ(skin.Description(), "4 hits");
    const auto& rush = dynamic_cast<const AuraSpeed&>(*catalogue.Find("rush"));
    EXPECT_FLOAT_EQ(rush.Duration(), 2.0f);
    // The box side is a quarter of the authored range: 20 / 4 = 5.
    EXPECT_FLOAT_EQ(rush.UsableRange().y, 5.0f);
    // The description shows the part of the speed above 1, so 1.25 reads 0.25, while the range is
    // shown as authored rather than as the box side.
    EXPECT_EQ(rush.Description(), "0.25 within 20");
    // This kind names its range first, and its 0.8 is shown as 80 percent.
    EXPECT_EQ(catalogue.Find("frost")->Description(), "40: 80%");
    EXPECT_EQ(catalogue.Find("nothing"), nullptr);
    // The lookup must hand out the very record the catalogue holds, as the pointers are compared.
    EXPECT_EQ(catalogue.Lookup()("frost"), catalogue.Find("frost"));
}

TEST(EnemySkillCatalogue, TheShippedFileLoadsCleanAndUsesEveryKind) {
    AssetReport report;
    const auto catalogue = LoadEnemySkillCatalogue(Tavrel::Engine::DirectoryAssetSource(K590_DEFAULT_ASSETS_DIR), report);
    ASSERT_TRUE(report.Ok()) << report.ToString();
    std::set<std::string> kinds;
    // Gathers the run-time type of each record. The set drops repeats, so its size is the number
    // of different kinds in the file, which must match the number of kind names the reader knows.
    for (const auto& skill : catalogue.Skills()) kinds.insert(typeid(*skill).name());
    EXPECT_EQ(kinds.size(), EnemySkillKindNames().size());
}

// The shipped waves give regular enemies skills from wave 5 on, now and then; a boss always draws
// one (before wave 5 only the mild shield). Every skill they give is a record of the shipped
// catalogue.
TEST(ShippedEnemySkillDraws, StartAtWaveFiveAndComeFromTheCatalogue) {
    const auto& assets = K590Test::ShippedAssets();
    // A fixed seed makes the draws the same on each run, so the counts below cannot fail by chance
    // on one run and pass on the next.
    Tavrel::Engine::Random random(11);
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(assets.enemy.waves.GetEnemySkills(4, false, random).empty());
        const auto early = assets.enemy.waves.GetEnemySkills(4, true, random);
        ASSERT_EQ(early.size(), 1u);
        EXPECT_EQ(early[0]->Id(), "iron-skin");
    }
    // Counts skills, not enemies: a draw that gives two skills adds two.
    int regularWithSkills = 0;
    for (const std::int32_t wave : {5, 20, 60, 500}) {
        EXPECT_FALSE(assets.enemy.waves.GetEnemySkills(wave, true, random).empty()) << "the boss of wave " << wave;
        for (int i = 0; i < 200; ++i) {
            for (const auto* skill : assets.enemy.waves.GetEnemySkills(wave, false, random)) {
                ++regularWithSkills;
                // Compares pointers, so a copy with the same id would not pass: the waves must
                // refer to the catalogue's own record.
                EXPECT_EQ(assets.enemySkills.Find(skill->Id()), skill);
            }
        }
    }
    EXPECT_GT(regularWithSkills, 0);
    // Four waves of 200 draws make 800, so the limit of 400 means fewer than one skill for every
    // two regular enemies on average.
    EXPECT_LT(regularWithSkills, 400) << "regular enemies carry skills only now and then";
}

// One way to spoil the authored document and the problem it must cause. The path has to match
// exactly, while the rule need only occur in the reported text, so an empty rule accepts any
// wording at that path.
struct BrokenCase {
    const char* name;
    std::function<void(Json&)> breakIt;
    const char* path;
    const char* rule;
};

class BrokenEnemySkills : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenEnemySkills, AreReportedWithFilePathAndRuleAndLeftOut) {
    const auto& c = GetParam();
    Json document = Tavrel::Engine::ParseJson(kAuthoredEnemySkills);
    c.breakIt(document);
    EnemySkillCatalogue catalogue;
    const auto report = Load(Tavrel::Engine::DumpJson(document), &catalogue);
    ASSERT_FALSE(report.Ok());
    bool found = false;
    for (const auto& problem : report.Problems()) {
        // File, path and rule must all match within one problem; a match spread over several does
        // not count. Further problems in the report are allowed.
        found = found || (problem.file == kEnemySkillsFile && problem.path == c.path &&
                          problem.rule.find(c.rule) != std::string::npos);
    }
    EXPECT_TRUE(found) << "expected " << c.path << ": ..." << c.rule << "...\nfound:\n" << report.ToString();
    // Each case spoils one skill of the three, so two must remain.
    EXPECT_EQ(catalogue.Count(), 2u) << "the sound skills still load";
}

// A missing member is reported at the skill that lacks it, since it has no path of its own, while
// a misspelt one is reported at its own path. For a duplicate id the later skill is at fault and
// the first is kept. The case names become part of the test names, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenEnemySkills,
    testing::Values(
        BrokenCase{"UnknownKind", [](Json& j) { j["skills"][0]["kind"] = "Armour"; }, "$.skills[0].kind", "must be one of Elite, Heal"},
        BrokenCase{"MissingNumber", [](Json& j) { j["skills"][1].erase("range"); }, "$.skills[1]", "missing member \"range\""},
        BrokenCase{"MisspeltMember", [](Json& j) { j["skills"][0]["preventTimes"] = 3; }, "$.skills[0].preventTimes",
                   "is not a member of a Shield skill"},
        BrokenCase{"MissingDuration", [](Json& j) { j["skills"][2].erase("duration"); }, "$.skills[2]", "missing member \"duration\""},
        BrokenCase{"NumberAsText", [](Json& j) { j["skills"][2]["slowPercentage"] = "0.8"; }, "$.skills[2].slowPercentage", ""},
        BrokenCase{"ZeroSlow", [](Json& j) { j["skills"][2]["slowPercentage"] = 0; }, "$.skills[2].slowPercentage",
                   "must be greater than 0"},
        BrokenCase{"UntimedAura", [](Json& j) { j["skills"][1]["duration"] = 0; }, "$.skills[1].duration", "must be greater than 0"},
        BrokenCase{"NoPreventTime", [](Json& j) { j["skills"][0]["preventTime"] = 0; }, "$.skills[0].preventTime", "must be at least 1"},
        BrokenCase{"NegativeRange", [](Json& j) { j["skills"][1]["range"] = -5; }, "$.skills[1].range", "must not be negative"},
        BrokenCase{"TowerTrigger", [](Json& j) { j["skills"][0]["trigger"] = "OnAttack"; }, "$.skills[0].trigger",
                   "must be one of OnDamage, OnInitialization, OnMove, OnSeconds"},
        BrokenCase{"EmptyName", [](Json& j) { j["skills"][0]["name"] = ""; }, "$.skills[0].name", "must not be empty"},
        BrokenCase{"DuplicateId", [](Json& j) { j["skills"][2]["id"] = "skin"; }, "$.skills[2].id", "duplicate skill id \"skin\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
