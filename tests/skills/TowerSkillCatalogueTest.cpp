// Reading the tower skill catalogue on its own: every kind's numbers land in its record, the kinds
// with steps of their own take no levelIncrease, and the instances made from a record start afresh.
#include "engine/assets/AssetSource.h"
#include "game/skills/towers/BlizAttack.h"
#include "game/skills/towers/SpeedUp.h"
#include "game/skills/towers/Stunning.h"
#include "game/skills/towers/TowerSkillCatalogueReader.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel::K590::Data::Skills::Towers;
using Tavrel::K590::Data::AssetReport;
using Tavrel::K590::Data::Skills::Base::SkillActivationTrigger;

// The last record is the one meant to fail: it gives a levelIncrease beside increases of its own.
// The blizzard record has the same four crit members but no levelIncrease, and it loads. The
// placeholders show the order in which each kind hands its numbers to the description.
constexpr const char* kFile = R"({"skills": [
  {"id": "stagger", "kind": "Stunning", "name": "Stagger", "description": "{0}% for {1} s", "trigger": "OnDamage",
   "cooldown": 0, "levelIncrease": 0.05, "percentage": 0.4, "duration": 0.5},
  {"id": "blizzard", "kind": "BlizAttack", "name": "Blizzard", "description": "{0} {1} {2} {3}", "trigger": "OnSeconds",
   "icon": "snowflake", "cooldown": 30, "critChance": 0.1, "critChanceIncrease": 0.02, "critDamage": 0.5,
   "critDamageIncrease": 0.1, "duration": 8},
  {"id": "overdrive", "kind": "SpeedUp", "name": "Overdrive", "description": "{1}% within {0}", "trigger": "OnInitialization",
   "cooldown": 0, "levelIncrease": 0.05, "percentage": 0.1, "range": 6},
  {"id": "broken", "kind": "Destroyer", "name": "Broken", "description": "x", "trigger": "OnAttack", "cooldown": 0,
   "levelIncrease": 1, "critChance": 0.1, "critChanceIncrease": 0.02, "critDamage": 0.5, "critDamageIncrease": 0.1}
]})";

TEST(TowerSkillCatalogue, ReadsEachKindsNumbersAndReportsWhatAKindDoesNotTake) {
    Tavrel::Engine::MemoryAssetSource source;
    source.Put(kTowerSkillsFile, kFile);
    AssetReport report;
    const auto catalogue = LoadTowerSkillCatalogue(source, report);
    // An assertion that stops the test, because the next two lines index the first problem.
    ASSERT_EQ(report.Problems().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Problems()[0].path, "$.skills[3].levelIncrease");
    EXPECT_EQ(report.Problems()[0].rule, "is not a member of a Destroyer skill");
    ASSERT_EQ(catalogue.Count(), 3u);
    // One wrong member drops the whole record, while the three before it in the same file still
    // load.
    EXPECT_FALSE(catalogue.HasSkill("broken"));

    const auto& stagger = dynamic_cast<const Stunning&>(*catalogue.Find("stagger"));
    EXPECT_EQ(stagger.ActivationTrigger(), SkillActivationTrigger::OnDamage);
    // The record gives no icon, so the id stands in for it.
    EXPECT_EQ(stagger.Icon(), "stagger");
    EXPECT_EQ(stagger.Description(), "40% for 0.5 s");
    const auto& blizzard = dynamic_cast<const BlizAttack&>(*catalogue.Find("blizzard"));
    EXPECT_EQ(blizzard.Icon(), "snowflake");
    EXPECT_EQ(blizzard.Description(), "10 50 8 30");
    const auto& overdrive = dynamic_cast<const SpeedUp&>(*catalogue.Find("overdrive"));
    // SpeedUp passes its range first and its percentage second, which is why the text asks for {1}
    // before {0}.
    EXPECT_EQ(overdrive.Description(), "10% within 6");

    // An instance grows on its own.
    auto instance = catalogue.CreateInstance("blizzard");
    ASSERT_NE(instance, nullptr);
    instance->Initialize(5);
    // Grade 5 adds five steps to both crit numbers: 0.1 + 5 * 0.02 = 0.2 and 0.5 + 5 * 0.1 = 1.0.
    // The duration of 8 and the cooldown of 30 do not grow.
    EXPECT_EQ(instance->Description(), "20 100 8 30");
    EXPECT_EQ(blizzard.Description(), "10 50 8 30");
    EXPECT_EQ(catalogue.CreateInstance("nothing"), nullptr);
}

}  // namespace
