// The kinds' number fields and their rules live in one table, so adding a kind to the catalogue is
// one entry here and its class.
#include "game/skills/towers/TowerSkillCatalogueReader.h"

#include "game/skills/towers/AttackAura.h"
#include "game/skills/towers/BlizAttack.h"
#include "game/skills/towers/Burning.h"
#include "game/skills/towers/CrippleStrike.h"
#include "game/skills/towers/DarkMagic.h"
#include "game/skills/towers/DarkMatter.h"
#include "game/skills/towers/Destroyer.h"
#include "game/skills/towers/EMPShell.h"
#include "game/skills/towers/FrostStrike.h"
#include "game/skills/towers/GoldDropUp.h"
#include "game/skills/towers/Headshot.h"
#include "game/skills/towers/HeavyHit.h"
#include "game/skills/towers/HighCritChance.h"
#include "game/skills/towers/HighCritDamage.h"
#include "game/skills/towers/HighRange.h"
#include "game/skills/towers/MiniStun.h"
#include "game/skills/towers/MultiAttack.h"
#include "game/skills/towers/Poison.h"
#include "game/skills/towers/PoisonMaster.h"
#include "game/skills/towers/QuickAttack.h"
#include "game/skills/towers/RallyAttack.h"
#include "game/skills/towers/Rocket.h"
#include "game/skills/towers/ShockWave.h"
#include "game/skills/towers/Slow.h"
#include "game/skills/towers/Sniper.h"
#include "game/skills/towers/SpeedAura.h"
#include "game/skills/towers/SpeedUp.h"
#include "game/skills/towers/Stunning.h"
#include "game/skills/towers/SuddenDeath.h"
#include "game/skills/towers/SureHit.h"

#include <functional>
#include <map>

namespace Tavrel::K590::Data::Skills::Towers {

namespace {

using Base::SkillActivationTrigger;
using Tavrel::Engine::Json;
using Tavrel::Engine::JsonError;
using Tavrel::Engine::JsonReader;

enum class Rule { AnyNumber, NotNegative, Positive, WholeAtLeastOne };

struct NumberField {
    const char* key;
    Rule rule;
    std::function<void(TowerSkill&, float)> set;
};

// What a skill does without an enemy to act on: the kinds that need one act only at the triggers
// that bring one.
enum class Needs { Enemy, Tower };

struct KindEntry {
    const char* kind;
    Needs needs;
    std::function<std::unique_ptr<TowerSkill>()> make;
    std::vector<NumberField> numbers;
    // False for the kinds whose numbers grow by steps of their own.
    bool growsByLevelIncrease = true;
};

template <class Kind>
NumberField Field(const char* key, Rule rule, void (Kind::*set)(float)) {
    return {key, rule, [set](TowerSkill& skill, float value) { (static_cast<Kind&>(skill).*set)(value); }};
}

NumberField Times() {
    return {"times", Rule::WholeAtLeastOne,
            [](TowerSkill& skill, float value) { static_cast<ExtraShotSkill&>(skill).SetTimes(static_cast<std::int32_t>(value)); }};
}

template <class Kind>
KindEntry Entry(Needs needs, std::vector<NumberField> numbers, bool growsByLevelIncrease = true) {
    Kind probe;
    return {probe.KindName(), needs, [] { return std::make_unique<Kind>(); }, std::move(numbers), growsByLevelIncrease};
}

// The critical terms of Destroyer and BlizAttack, each with its own step per grade.
template <class Kind>
std::vector<NumberField> CriticalFields(std::vector<NumberField> more = {}) {
    std::vector<NumberField> fields = {Field("critChance", Rule::NotNegative, &Kind::SetCritChance),
                                       Field("critChanceIncrease", Rule::AnyNumber, &Kind::SetCritChanceIncrease),
                                       Field("critDamage", Rule::NotNegative, &Kind::SetCritDamage),
                                       Field("critDamageIncrease", Rule::AnyNumber, &Kind::SetCritDamageIncrease)};
    for (auto& field : more) fields.push_back(std::move(field));
    return fields;
}

const std::vector<KindEntry>& Kinds() {
    static const std::vector<KindEntry> kinds = [] {
        std::vector<KindEntry> table;
        table.push_back(Entry<Burning>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &Burning::SetPercentage),
                                                      Field("duration", Rule::NotNegative, &Burning::SetDuration)}));
        table.push_back(Entry<CrippleStrike>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &CrippleStrike::SetPercentage),
                                                            Field("slow", Rule::NotNegative, &CrippleStrike::SetSlow),
                                                            Field("duration", Rule::NotNegative, &CrippleStrike::SetDuration)}));
        table.push_back(Entry<DarkMatter>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &DarkMatter::SetPercentage),
                                                         Field("duration", Rule::NotNegative, &DarkMatter::SetDuration)}));
        table.push_back(Entry<FrostStrike>(Needs::Enemy, {Field("slowPercentage", Rule::NotNegative, &FrostStrike::SetSlowPercentage),
                                                          Field("duration", Rule::NotNegative, &FrostStrike::SetDuration)}));
        table.push_back(Entry<Poison>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &Poison::SetPercentage),
                                                     Field("duration", Rule::NotNegative, &Poison::SetDuration)}));
        table.push_back(Entry<Stunning>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &Stunning::SetPercentage),
                                                       Field("duration", Rule::NotNegative, &Stunning::SetDuration)}));
        table.push_back(Entry<Headshot>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &Headshot::SetPercentage),
                                                       Field("duration", Rule::NotNegative, &Headshot::SetDuration)}));
        table.push_back(Entry<MiniStun>(Needs::Enemy, {Field("duration", Rule::NotNegative, &MiniStun::SetDuration)}));
        table.push_back(Entry<PoisonMaster>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &PoisonMaster::SetPercentage),
                                                           Field("duration", Rule::NotNegative, &PoisonMaster::SetDuration)}));
        table.push_back(Entry<Slow>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &Slow::SetPercentage)}));
        table.push_back(Entry<HeavyHit>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &HeavyHit::SetPercentage)}));
        table.push_back(Entry<Sniper>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &Sniper::SetPercentage)}));
        table.push_back(Entry<QuickAttack>(Needs::Enemy,
                                           {Field("damagePercentage", Rule::NotNegative, &QuickAttack::SetDamagePercentage)}));
        table.push_back(Entry<Rocket>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &Rocket::SetPercentage)}));
        table.push_back(Entry<ShockWave>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &ShockWave::SetPercentage)}));
        table.push_back(Entry<SuddenDeath>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &SuddenDeath::SetPercentage)}));
        table.push_back(Entry<DarkMagic>(Needs::Tower, {Field("percentage", Rule::NotNegative, &DarkMagic::SetPercentage)}));
        table.push_back(Entry<MultiAttack>(Needs::Tower, {Times()}));
        table.push_back(Entry<SureHit>(Needs::Tower, {Times()}));
        // The stat and aura kinds.
        table.push_back(Entry<HighCritChance>(Needs::Tower, {Field("percentage", Rule::NotNegative, &HighCritChance::SetPercentage)}));
        table.push_back(Entry<HighCritDamage>(Needs::Tower, {Field("percentage", Rule::NotNegative, &HighCritDamage::SetPercentage)}));
        table.push_back(Entry<HighRange>(Needs::Tower, {Field("percentage", Rule::NotNegative, &HighRange::SetPercentage)}));
        table.push_back(Entry<EMPShell>(Needs::Tower, {Field("percentage", Rule::NotNegative, &EMPShell::SetPercentage)}));
        table.push_back(Entry<GoldDropUp>(Needs::Tower, {Field("percentage", Rule::NotNegative, &GoldDropUp::SetPercentage)}));
        table.push_back(Entry<Destroyer>(Needs::Tower, CriticalFields<Destroyer>(), false));
        table.push_back(Entry<BlizAttack>(
            Needs::Tower, CriticalFields<BlizAttack>({Field("duration", Rule::AnyNumber, &BlizAttack::SetDuration)}), false));
        table.push_back(Entry<RallyAttack>(Needs::Tower, {Field("percentage", Rule::NotNegative, &RallyAttack::SetPercentage),
                                                          Field("duration", Rule::AnyNumber, &RallyAttack::SetDuration)}));
        table.push_back(Entry<AttackAura>(Needs::Tower, {Field("percentage", Rule::NotNegative, &AttackAura::SetPercentage)}));
        table.push_back(Entry<SpeedAura>(Needs::Tower, {Field("percentage", Rule::NotNegative, &SpeedAura::SetPercentage)}));
        table.push_back(Entry<SpeedUp>(Needs::Tower, {Field("percentage", Rule::NotNegative, &SpeedUp::SetPercentage),
                                                      Field("range", Rule::NotNegative, &SpeedUp::SetRange)}));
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
        : name(source.Describe(kTowerSkillsFile)), report(report) {}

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
        case Rule::AnyNumber: break;
        case Rule::NotNegative:
            if (value < 0.0f) file.Problem(at, "must not be negative");
            break;
        case Rule::Positive:
            if (value <= 0.0f) file.Problem(at, "must be greater than 0");
            break;
        case Rule::WholeAtLeastOne:
            if (value < 1.0f) file.Problem(at, "must be at least 1");
            break;
    }
}

SkillActivationTrigger ReadTrigger(SkillFile& file, const JsonReader& at, Needs needs) {
    const auto trigger = Base::ParseSkillActivationTrigger(at.AsString());
    if (!trigger) {
        at.Fail("must be one of OnAttack, OnDamage, OnInitialization, OnSeconds, OnEnter");
    }
    switch (*trigger) {
        case SkillActivationTrigger::OnAttack:
        case SkillActivationTrigger::OnInitialization:
        case SkillActivationTrigger::OnSeconds:
            if (needs == Needs::Enemy) file.Problem(at, "this kind acts on an enemy: its trigger must be OnDamage or OnEnter");
            break;
        case SkillActivationTrigger::OnDamage:
        case SkillActivationTrigger::OnEnter: break;
        default: file.Problem(at, "a tower never raises " + Base::SkillActivationTriggerName(*trigger));
    }
    return *trigger;
}

// One skill; null when it has a problem (each one is reported).
std::unique_ptr<TowerSkill> ReadSkill(SkillFile& file, const JsonReader& reader) {
    const auto before = file.Problems();
    reader.ExpectObject();
    const std::string kindName = reader["kind"].AsString();
    const KindEntry* entry = FindKind(kindName);
    if (entry == nullptr) reader["kind"].Fail("must be one of " + Join(TowerSkillKindNames()));

    std::vector<std::string> known = {"id", "kind", "name", "description", "icon", "trigger", "cooldown"};
    if (entry->growsByLevelIncrease) known.emplace_back("levelIncrease");
    for (const auto& number : entry->numbers) known.emplace_back(number.key);
    for (const auto& item : reader.Value().items()) {
        bool found = false;
        for (const auto& key : known) found = found || item.key() == key;
        if (!found) file.Problem(reader[item.key()], "is not a member of a " + kindName + " skill");
    }

    auto skill = entry->make();
    skill->SetId(reader["id"].AsString());
    if (skill->Id().empty()) file.Problem(reader["id"], "must not be empty");
    skill->SetName(reader["name"].AsString());
    if (skill->Name().empty()) file.Problem(reader["name"], "must not be empty");
    skill->SetDescription(reader["description"].AsString());
    if (skill->DescriptionFormat().empty()) file.Problem(reader["description"], "must not be empty");
    skill->SetIcon(reader.GetString("icon", skill->Id()));
    file.Guard([&] { skill->SetTrigger(ReadTrigger(file, reader["trigger"], entry->needs)); });
    file.Guard([&] {
        const float cooldown = reader["cooldown"].AsFloat();
        // A rocket's splash asks the skill again; only a running cooldown keeps that from repeating.
        CheckNumber(file, reader["cooldown"], kindName == "Rocket" ? Rule::Positive : Rule::NotNegative, cooldown);
        skill->SetCooldown(cooldown);
    });
    if (entry->growsByLevelIncrease) file.Guard([&] { skill->SetLevelIncrease(reader["levelIncrease"].AsFloat()); });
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

std::vector<std::string> TowerSkillKindNames() {
    std::vector<std::string> names;
    for (const auto& entry : Kinds()) names.emplace_back(entry.kind);
    return names;
}

TowerSkillCatalogue LoadTowerSkillCatalogue(const Tavrel::Engine::AssetSource& source, AssetReport& report) {
    TowerSkillCatalogue catalogue;
    const auto json = ReadAssetJson(source, kTowerSkillsFile, report);
    if (!json) return catalogue;
    SkillFile file(source, report);
    file.Guard([&] {
        const JsonReader root(*json);
        root.ExpectObject();
        for (const auto& item : root.Value().items()) {
            if (item.key() != "skills") file.Problem(root[item.key()], "is not a known member");
        }
        const auto skills = root["skills"];
        std::map<std::string, std::string> firstPath;
        for (const auto& element : skills.Elements()) {
            std::unique_ptr<TowerSkill> skill;
            if (!file.Guard([&] { skill = ReadSkill(file, element); }) || !skill) continue;
            const auto [at, added] = firstPath.emplace(skill->Id(), element.Path());
            if (!added) {
                file.Problem(element["id"], "duplicate skill id \"" + skill->Id() + "\" (first at " + at->second + ")");
                continue;
            }
            catalogue.Add(std::move(skill));
        }
        catalogue.SetLoaded(true);
    });
    return catalogue;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
