// The kinds' number fields and their rules live in one table, so adding a kind to the catalogue is
// one entry here and its class.
#include "game/skills/enemies/EnemySkillCatalogueReader.h"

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
#include <map>

namespace Tavrel::K590::Data::Skills::Enemies {

namespace {

using Base::SkillActivationTrigger;
using Tavrel::Engine::JsonError;
using Tavrel::Engine::JsonReader;

enum class Rule { NotNegative, Positive, Fraction, WholeAtLeastOne };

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

template <class Kind>
NumberField Field(const char* key, Rule rule, void (Kind::*set)(float)) {
    return {key, rule, [set](EnemySkill& skill, float value) { (static_cast<Kind&>(skill).*set)(value); }};
}

NumberField AuraRange() {
    return {"range", Rule::NotNegative, [](EnemySkill& skill, float value) { static_cast<AuraEnemySkill&>(skill).SetRange(value); }};
}

template <class Kind>
KindEntry Entry(const char* kind, std::vector<NumberField> numbers, bool timed) {
    return {kind, [] { return std::make_unique<Kind>(); }, std::move(numbers), timed};
}

const std::vector<KindEntry>& Kinds() {
    static const std::vector<KindEntry> kinds = [] {
        std::vector<KindEntry> table;
        table.push_back(Entry<Elite>("Elite", {Field("hpPercentage", Rule::NotNegative, &Elite::SetHpPercentage)}, false));
        table.push_back(Entry<Heal>("Heal", {Field("healPercentage", Rule::Fraction, &Heal::SetHealPercentage)}, false));
        table.push_back(Entry<HealAura>(
            "HealAura", {Field("healPercentage", Rule::Fraction, &HealAura::SetHealPercentage), AuraRange()}, true));
        table.push_back(Entry<Invulnerable>(
            "Invulnerable", {Field("hpPercentage", Rule::Fraction, &Invulnerable::SetHpPercentage)}, true));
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

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

class SkillFile {
public:
    SkillFile(const Tavrel::Engine::AssetSource& source, AssetReport& report)
        : name(source.Describe(kEnemySkillsFile)), report(report) {}

    void Problem(const JsonReader& at, const std::string& rule) {
        report.Add(name, at.Path(), rule);
        ++problems;
    }
    void Problem(const JsonError& error) {
        report.Add(name, error);
        ++problems;
    }
    std::size_t Problems() const { return problems; }

    // Runs `read`, turning a thrown JsonError into a problem; true when nothing was thrown.
    template <class Read>
    bool Guard(Read&& read) {
        try {
            read();
            return true;
        } catch (const JsonError& error) {
            Problem(error);
            return false;
        }
    }

private:
    std::string name;
    AssetReport& report;
    std::size_t problems = 0;
};

void CheckNumber(SkillFile& file, const JsonReader& at, Rule rule, float value) {
    switch (rule) {
        case Rule::NotNegative:
            if (value < 0.0f) file.Problem(at, "must not be negative");
            break;
        case Rule::Positive:
            if (value <= 0.0f) file.Problem(at, "must be greater than 0");
            break;
        case Rule::Fraction:
            if (value < 0.0f || value > 1.0f) file.Problem(at, "must be a fraction from 0 to 1");
            break;
        case Rule::WholeAtLeastOne:
            if (value < 1.0f) file.Problem(at, "must be at least 1");
            break;
    }
}

// The moments an enemy raises.
SkillActivationTrigger ReadTrigger(const JsonReader& at) {
    const auto trigger = Base::ParseSkillActivationTrigger(at.AsString());
    if (trigger == SkillActivationTrigger::OnDamage || trigger == SkillActivationTrigger::OnInitialization ||
        trigger == SkillActivationTrigger::OnMove || trigger == SkillActivationTrigger::OnSeconds) {
        return *trigger;
    }
    at.Fail("must be one of OnDamage, OnInitialization, OnMove, OnSeconds");
}

// One skill; null when it has a problem (each one is reported).
std::unique_ptr<EnemySkill> ReadSkill(SkillFile& file, const JsonReader& reader) {
    const auto before = file.Problems();
    reader.ExpectObject();
    const std::string kindName = reader["kind"].AsString();
    const KindEntry* entry = FindKind(kindName);
    if (entry == nullptr) reader["kind"].Fail("must be one of " + Join(EnemySkillKindNames()));

    std::vector<std::string> known = {"id", "kind", "name", "description", "trigger", "duration"};
    for (const auto& number : entry->numbers) known.emplace_back(number.key);
    for (const auto& item : reader.Value().items()) {
        bool found = false;
        for (const auto& key : known) found = found || item.key() == key;
        if (!found) file.Problem(reader[item.key()], "is not a member of a " + kindName + " skill");
    }

    auto skill = entry->make();
    file.Guard([&] {
        skill->SetId(reader["id"].AsString());
        if (skill->Id().empty()) file.Problem(reader["id"], "must not be empty");
    });
    file.Guard([&] {
        skill->SetName(reader["name"].AsString());
        if (skill->Name().empty()) file.Problem(reader["name"], "must not be empty");
    });
    file.Guard([&] {
        skill->SetDescription(reader["description"].AsString());
        if (skill->DescriptionFormat().empty()) file.Problem(reader["description"], "must not be empty");
    });
    file.Guard([&] { skill->SetActivationTrigger(ReadTrigger(reader["trigger"])); });
    file.Guard([&] {
        const auto at = reader["duration"];
        const float duration = at.AsFloat();
        CheckNumber(file, at, entry->timed ? Rule::Positive : Rule::NotNegative, duration);
        skill->SetDuration(duration);
    });
    for (const auto& number : entry->numbers) {
        file.Guard([&] {
            const auto at = reader[number.key];
            const float value = number.rule == Rule::WholeAtLeastOne ? static_cast<float>(at.AsInt()) : at.AsFloat();
            CheckNumber(file, at, number.rule, value);
            number.set(*skill, value);
        });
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
    SkillFile file(source, report);
    file.Guard([&] {
        const JsonReader root(*json);
        root.ExpectObject();
        for (const auto& item : root.Value().items()) {
            if (item.key() != "skills") file.Problem(root[item.key()], "is not a known member");
        }
        std::map<std::string, std::string> firstPath;
        for (const auto& element : root["skills"].Elements()) {
            std::unique_ptr<EnemySkill> skill;
            if (!file.Guard([&] { skill = ReadSkill(file, element); }) || !skill) continue;
            const auto [at, added] = firstPath.emplace(skill->Id(), element.Path());
            if (!added) {
                file.Problem(element["id"], "duplicate skill id \"" + skill->Id() + "\" (first at " + at->second + ")");
                continue;
            }
            catalogue.Add(std::move(skill));
        }
    });
    return catalogue;
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
