// The kinds' number fields and their rules live in one table, so adding a kind to the catalogue is
// one entry here and its class.
#include "game/skills/enemies/EnemySkillCatalogueReader.h"

#include "game/data/skills/SkillFileReader.h"

#include "game/skills/enemies/AuraSpeed.h"
#include "game/skills/enemies/Elite.h"
#include "game/skills/enemies/Heal.h"
#include "game/skills/enemies/HealAura.h"
#include "game/skills/enemies/Invulnerable.h"
#include "game/skills/enemies/Shield.h"
#include "game/skills/enemies/SlowAura.h"
#include "game/skills/enemies/Speed.h"
#include "game/skills/enemies/WeakenAura.h"

#include <functional>

namespace Tavrel::K590::Data::Skills::Enemies {

namespace {

using Base::SkillActivationTrigger;
using Tavrel::Engine::JsonReader;

using Rule = Base::NumberRule;
using Base::SkillFile;

// Turns the JSON catalogue into skill objects by way of a table that gives each kind a factory,
// its number fields with their rules, and whether its effect is timed. LoadEnemySkillCatalogue has
// each element read by ReadSkill, which finds the kind's entry, makes an instance and fills it
// through the entry's setters. Problems are counted on the one SkillFile shared by the whole load,
// and a skill that raised one comes back null.
struct NumberField {
    const char* key;
    Rule rule;
    std::function<void(EnemySkill&, float)> set;
};

struct KindEntry {
    const char* kind;
    std::function<std::unique_ptr<EnemySkill>()> make;
    std::vector<NumberField> numbers;
    // The kinds whose effect ends: their duration must be above 0, or the effect would never be timed.
    bool timed;
};

// The cast is unchecked: the setter must belong to the class that the same entry's make builds,
// since ReadSkill applies it to that instance.
template <class Kind>
NumberField Field(const char* key, Rule rule, void (Kind::*set)(float)) {
    return {key, rule, [set](EnemySkill& skill, float value) { (static_cast<Kind&>(skill).*set)(value); }};
}

// The range belongs to the base the auras share, so the cast stops there; only kinds derived from
// AuraEnemySkill may list this field.
NumberField AuraRange() {
    return {"range", Rule::NotNegative, [](EnemySkill& skill, float value) { static_cast<AuraEnemySkill&>(skill).SetRange(value); }};
}

template <class Kind>
KindEntry Entry(const char* kind, std::vector<NumberField> numbers, bool timed) {
    return {kind, [] { return std::make_unique<Kind>(); }, std::move(numbers), timed};
}

const std::vector<KindEntry>& Kinds() {
    // Built on the first call and never changed after, so the pointers FindKind gives out stay
    // valid. The order of the entries is also the order of EnemySkillKindNames().
    static const std::vector<KindEntry> kinds = [] {
        std::vector<KindEntry> table;
        table.push_back(Entry<Elite>("Elite", {Field("hpPercentage", Rule::NotNegative, &Elite::SetHpPercentage)}, false));
        table.push_back(Entry<Heal>("Heal", {Field("healPercentage", Rule::Fraction, &Heal::SetHealPercentage)}, false));
        table.push_back(Entry<HealAura>(
            "HealAura", {Field("healPercentage", Rule::Fraction, &HealAura::SetHealPercentage), AuraRange()}, true));
        table.push_back(Entry<Invulnerable>(
            "Invulnerable", {Field("hpPercentage", Rule::Fraction, &Invulnerable::SetHpPercentage)}, true));
        // Written out because SetPreventTime takes an integer and Field accepts only setters of a
        // float. Shield ends by counting firings, not by a plan, so it is not timed.
        table.push_back({"Shield", [] { return std::make_unique<Shield>(); },
                         {{"preventTime", Rule::WholeAtLeastOne,
                           [](EnemySkill& skill, float value) {
                               static_cast<Shield&>(skill).SetPreventTime(static_cast<std::int32_t>(value));
                           }}},
                         false});
        table.push_back(Entry<SlowAura>(
            "SlowAura", {Field("slowPercentage", Rule::Positive, &SlowAura::SetSlowPercentage), AuraRange()}, true));
        table.push_back(Entry<Speed>("Speed", {Field("speedPercentage", Rule::NotNegative, &Speed::SetSpeedPercentage)}, true));
        table.push_back(Entry<WeakenAura>(
            "WeakenAura", {Field("weakenPercentage", Rule::Positive, &WeakenAura::SetWeakenPercentage), AuraRange()}, true));
        table.push_back(Entry<AuraSpeed>(
            "AuraSpeed", {Field("speedPercentage", Rule::NotNegative, &AuraSpeed::SetSpeedPercentage), AuraRange()}, true));
        return table;
    }();
    return kinds;
}

const KindEntry* FindKind(const std::string& name) {
    for (const auto& entry : Kinds()) {
        if (name == entry.kind) return &entry;
    }
    return nullptr;
}

// The moments an enemy raises.
SkillActivationTrigger ReadTrigger(const JsonReader& at) {
    const auto trigger = Base::ParseSkillActivationTrigger(at.AsString());
    // An empty optional equals none of these values, so a name that did not parse falls through to
    // Fail like a trigger outside the four, and the dereference below has a value.
    if (trigger == SkillActivationTrigger::OnDamage || trigger == SkillActivationTrigger::OnInitialization ||
        trigger == SkillActivationTrigger::OnMove || trigger == SkillActivationTrigger::OnSeconds) {
        return *trigger;
    }
    at.Fail("must be one of OnDamage, OnInitialization, OnMove, OnSeconds");
}

// One skill; null when it has a problem (each one is reported).
std::unique_ptr<EnemySkill> ReadSkill(SkillFile& file, const JsonReader& reader) {
    // The count runs over the whole file, so only its growth from here on tells whether this skill
    // has a problem.
    const auto before = file.Problems();
    reader.ExpectObject();
    const std::string kindName = reader["kind"].AsString();
    const KindEntry* entry = FindKind(kindName);
    // Fail must not return here, because everything below dereferences entry.
    if (entry == nullptr) reader["kind"].Fail("must be one of " + Base::JoinNames(EnemySkillKindNames()));

    std::vector<std::string> known = {"id", "kind", "name", "description", "trigger", "duration"};
    // The allowed members depend on the kind: HealAura adds healPercentage and range to the six
    // common names, Elite only hpPercentage.
    for (const auto& number : entry->numbers) known.emplace_back(number.key);
    file.CheckMembers(reader, known, kindName);

    auto skill = entry->make();
    file.ReadNames(reader, *skill);
    // Each value is read under a Guard of its own, so a problem with the trigger does not keep the
    // duration and the numbers from being checked too.
    file.Guard([&] { skill->SetActivationTrigger(ReadTrigger(reader["trigger"])); });
    file.Guard([&] { skill->SetDuration(file.ReadNumber(reader["duration"], entry->timed ? Rule::Positive : Rule::NotNegative)); });
    for (const auto& number : entry->numbers) {
        file.Guard([&] { number.set(*skill, file.ReadNumber(reader[number.key], number.rule)); });
    }
    if (file.Problems() != before) return nullptr;
    return skill;
}

}  // namespace

std::vector<std::string> EnemySkillKindNames() {
    std::vector<std::string> names;
    for (const auto& entry : Kinds()) names.emplace_back(entry.kind);
    return names;
}

EnemySkillCatalogue LoadEnemySkillCatalogue(const Tavrel::Engine::AssetSource& source, AssetReport& report) {
    EnemySkillCatalogue catalogue;
    const auto json = ReadAssetJson(source, kEnemySkillsFile, report);
    if (!json) return catalogue;
    SkillFile file(source.Describe(kEnemySkillsFile), report);
    // Add keeps the first skill of an id and drops a later one with the same id.
    file.ReadSkills<EnemySkill>(
        *json, [&](const JsonReader& element) { return ReadSkill(file, element); },
        [&](std::unique_ptr<EnemySkill> skill) { catalogue.Add(std::move(skill)); });
    // The catalogue leaves by value, so Lookup() must be taken from the object the caller keeps,
    // as it holds that object's address.
    return catalogue;
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
