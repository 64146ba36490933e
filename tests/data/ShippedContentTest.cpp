// What the shipped data offers a player to meet: every tower skill kind on a shipped skill and every
// shipped skill on a tower kind, four kinds per rarity, every controller kind and fire mode twice,
// every enemy skill kind drawn by the wave tables, and every kind in a summon pack. Each failure
// names what is missing.
#include "game/data/tower/TowerRarity.h"
#include "game/skills/enemies/AuraSpeed.h"
#include "game/skills/enemies/Elite.h"
#include "game/skills/enemies/EnemySkillCatalogueReader.h"
#include "game/skills/enemies/Heal.h"
#include "game/skills/enemies/HealAura.h"
#include "game/skills/enemies/Invulnerable.h"
#include "game/skills/enemies/Shield.h"
#include "game/skills/enemies/SlowAura.h"
#include "game/skills/enemies/Speed.h"
#include "game/skills/enemies/WeakenAura.h"
#include "game/skills/towers/TowerSkillCatalogueReader.h"
#include "support/ShippedAssets.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

using namespace Tavrel::K590;
using Data::Skills::Enemies::EnemySkill;
using Data::Tower::TowerRarity;

// Checks that the loaded game data leaves nothing out of a player's reach. The tests gather the
// names one part of the data refers to into sets, then walk the list of what must be reachable and
// look each name up there. They all read the one constant asset set this accessor returns, so they
// share no changing state and may run in any order. Tower tests get their kinds from AllKinds, and
// enemy skills are recognised by class through EnemyKinds. Most checks are EXPECT rather than
// ASSERT, so one run lists every gap instead of stopping at the first.
const GameAssets& Shipped() { return K590Test::ShippedAssets(); }

// Flattens the bank's lists per rarity into one, lowest rarity first. It stores addresses of the
// elements, not copies, so Towers has to hand out lists that outlive the returned vector.
std::vector<const Data::Tower::BaseTowerData*> AllKinds() {
    std::vector<const Data::Tower::BaseTowerData*> kinds;
    // The bound is written out, not taken from the enum: a rarity past 5 would go unchecked until
    // this loop and the one in the four-kinds test are both extended.
    for (int rarity = 0; rarity <= 5; ++rarity) {
        for (const auto& kind : Shipped().tower.towersDataBank.Towers(static_cast<TowerRarity>(rarity))) kinds.push_back(&kind);
    }
    return kinds;
}

// Answers true when an opening brace is directly followed by a digit: "Slows by {0}" is caught,
// while "{x}" or a brace at the very end counts as plain text.
bool HasUnfilledPlaceholder(const std::string& text) {
    // The search resumes one character after the last brace, so in "{{0}" the first brace is
    // passed over and the second one is still found.
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9') return true;
    }
    return false;
}

// Links skills and tower kinds in both directions. The ids the tower kinds name are gathered
// first, and a single pass over the shipped skills then checks each id against them and notes its
// skill kind for the last loop.
TEST(ShippedContent, EveryTowerSkillKindIsShippedAndEverySkillIsCarriedWithItsDescriptionFilled) {
    std::set<std::string> usedKinds;
    std::set<std::string> carried;
    for (const auto* kind : AllKinds()) carried.insert(kind->Skill());
    for (const auto& skill : Shipped().towerSkills->Skills()) {
        usedKinds.insert(skill->KindName());
        EXPECT_TRUE(carried.count(skill->Id())) << "no tower kind carries the skill " << skill->Id();
        EXPECT_FALSE(HasUnfilledPlaceholder(skill->Description())) << skill->Id() << ": " << skill->Description();
    }
    // The expected kinds come from the catalogue reader, so a kind added there fails here until a
    // shipped skill uses it.
    for (const auto& kind : Data::Skills::Towers::TowerSkillKindNames()) {
        EXPECT_TRUE(usedKinds.count(kind)) << "no shipped skill is of the kind " << kind;
    }
}

TEST(ShippedContent, EveryRarityHoldsFourKindsAndEveryControllerAndFireModeIsUsedTwice) {
    for (int rarity = 0; rarity <= 5; ++rarity) {
        const auto r = static_cast<TowerRarity>(rarity);
        EXPECT_GE(Shipped().tower.towersDataBank.Towers(r).size(), 4u) << "too few kinds of rarity " << Data::Tower::TowerRarityName(r);
    }
    // Sets of tower names rather than counters, because the rule is about distinct kinds: a tower
    // whose three models share one controller adds its name once and still needs a second tower
    // beside it.
    std::map<Data::Tower::TowerControllerKind, std::set<std::string>> controllers;
    std::map<Data::Tower::TowerFireMode, std::set<std::string>> fireModes;
    for (const auto* kind : AllKinds()) {
        for (const auto& model : kind->Models()) {
            controllers[model.controller].insert(kind->Name());
            fireModes[model.fireMode].insert(kind->Name());
        }
    }
    // The cast relies on the enumerators running from 0 to the count without gaps; the fire modes
    // below rely on the same.
    for (int i = 0; i < Data::Tower::kTowerControllerKindCount; ++i) {
        const auto controller = static_cast<Data::Tower::TowerControllerKind>(i);
        // operator[] makes an empty set for a controller no model uses, so that case fails with
        // size 0 and its name in the message.
        EXPECT_GE(controllers[controller].size(), 2u) << "fewer than two kinds fight with " << Data::Tower::TowerControllerKindName(controller);
    }
    for (int i = 0; i < Data::Tower::kTowerFireModeCount; ++i) {
        const auto mode = static_cast<Data::Tower::TowerFireMode>(i);
        EXPECT_GE(fireModes[mode].size(), 2u) << "fewer than two kinds fire " << Data::Tower::TowerFireModeName(mode);
    }
}

// Merges the tower names of every group in every pack before checking, so a kind needs to appear
// in just one group of one pack to pass.
TEST(ShippedContent, EveryKindJoinsTheSummonPacks) {
    std::set<std::string> drawn;
    for (const auto& pack : Shipped().summon.summonPacks) {
        for (const auto& group : pack.groups) drawn.insert(group.towers.begin(), group.towers.end());
    }
    for (const auto* kind : AllKinds()) EXPECT_TRUE(drawn.count(kind->Name())) << "no summon pack draws " << kind->Name();
}

// The enemy skill kinds by their classes; a kind the reader knows but this table does not fails.
const std::map<std::string, std::function<bool(const EnemySkill&)>>& EnemyKinds() {
    using namespace Data::Skills::Enemies;
    // Built once, on the first call. Each entry pairs the reader's name for a kind with a test of
    // the object's class. dynamic_cast also accepts derived classes, so a skill whose class
    // derived from another one listed here would count as both kinds.
    static const std::map<std::string, std::function<bool(const EnemySkill&)>> kinds = {
        {"Elite", [](const EnemySkill& s) { return dynamic_cast<const Elite*>(&s) != nullptr; }},
        {"Heal", [](const EnemySkill& s) { return dynamic_cast<const Heal*>(&s) != nullptr; }},
        {"HealAura", [](const EnemySkill& s) { return dynamic_cast<const HealAura*>(&s) != nullptr; }},
        {"Invulnerable", [](const EnemySkill& s) { return dynamic_cast<const Invulnerable*>(&s) != nullptr; }},
        {"Shield", [](const EnemySkill& s) { return dynamic_cast<const Shield*>(&s) != nullptr; }},
        {"SlowAura", [](const EnemySkill& s) { return dynamic_cast<const SlowAura*>(&s) != nullptr; }},
        {"Speed", [](const EnemySkill& s) { return dynamic_cast<const Speed*>(&s) != nullptr; }},
        {"WeakenAura", [](const EnemySkill& s) { return dynamic_cast<const WeakenAura*>(&s) != nullptr; }},
        {"AuraSpeed", [](const EnemySkill& s) { return dynamic_cast<const AuraSpeed*>(&s) != nullptr; }},
    };
    return kinds;
}

TEST(ShippedContent, TheWaveTablesDrawEveryEnemySkillKindForRegularsAndBosses) {
    const auto& waves = Shipped().enemy.waves;
    // Turns a list of skill tables into the names of the kinds they can really give. It serves
    // regular and boss tables alike, so both are judged by the same rule.
    const auto drawnKinds = [](const std::vector<Data::Enemy::SkillConfiguration>& tables) {
        std::set<std::string> kinds;
        for (const auto& table : tables) {
            for (const auto* skill : table.AvailableSkills()) {
                // A table whose optional draw never succeeds gives regular enemies nothing.
                if (skill == nullptr || table.Percentage() <= 0.0f) continue;
                for (const auto& [name, is] : EnemyKinds()) {
                    if (is(*skill)) kinds.insert(name);
                }
            }
        }
        return kinds;
    };
    const auto regular = drawnKinds(waves.NormalEnemySkill());
    const auto boss = drawnKinds(waves.BossEnemySkills());
    for (const auto& kind : Data::Skills::Enemies::EnemySkillKindNames()) {
        // Stops the test here, because a kind without an entry in EnemyKinds can never get into
        // either set, and the checks below would then blame the wave tables.
        ASSERT_TRUE(EnemyKinds().count(kind)) << "the test does not know the enemy skill kind " << kind;
        // Stands before the exception for auras, so HealAura and AuraSpeed still have to be drawn
        // for regular enemies.
        EXPECT_TRUE(regular.count(kind)) << "no regular enemy table draws the kind " << kind;
        // The boss walks alone, so the auras that reach other enemies find no one around it.
        if (kind == "HealAura" || kind == "AuraSpeed") continue;
        EXPECT_TRUE(boss.count(kind)) << "no boss table draws the kind " << kind;
    }
    // Goes over the whole catalogue, not just the drawn skills, so a description is checked even
    // when no wave table uses its skill.
    for (const auto& skill : Shipped().enemySkills.Skills()) {
        EXPECT_FALSE(HasUnfilledPlaceholder(skill->Description())) << skill->Id() << ": " << skill->Description();
    }
}

TEST(ShippedContent, EightRegularEnemiesFourBossesAndEveryKindIsDrawn) {
    const auto& enemies = Shipped().enemy.enemies;
    EXPECT_GE(enemies.TotalCommonEnemies(), 8);
    EXPECT_GE(enemies.TotalBossEnemies(), 4);
    // Regulars and bosses are kept in separate sets, so a boss that appears only among a table's
    // regular entries does not count as drawn as a boss.
    std::set<std::string> regular;
    std::set<std::string> bosses;
    for (const auto& table : Shipped().enemy.waves.WaveConfigs()) {
        for (const auto& entry : table.EnemyConfigs()) regular.insert(entry.BaseEnemyData()->Name());
        for (const auto& entry : table.BossConfigs()) bosses.insert(entry.BaseEnemyData()->Name());
    }
    for (const auto& kind : enemies.CommonEnemies()) EXPECT_TRUE(regular.count(kind.Name())) << "no wave draws " << kind.Name();
    for (const auto& kind : enemies.BossEnemies()) EXPECT_TRUE(bosses.count(kind.Name())) << "no wave draws the boss " << kind.Name();
    // One flying kind is enough: the flag stays true once any regular enemy has set it.
    bool flying = false;
    for (const auto& kind : enemies.CommonEnemies()) flying = flying || kind.IsFlying();
    EXPECT_TRUE(flying) << "no regular enemy flies";
}

}  // namespace
