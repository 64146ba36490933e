// The kinds' number fields and their rules live in one table, so adding a kind to the catalogue is
// one entry here and its class.
#include "game/skills/towers/TowerSkillCatalogueReader.h"

#include "game/data/skills/SkillFileReader.h"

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

namespace Tavrel::K590::Data::Skills::Towers {

namespace {

using Base::SkillActivationTrigger;
using Tavrel::Engine::Json;
using Tavrel::Engine::JsonReader;

using Rule = Base::NumberRule;
using Base::SkillFile;

// One number of a kind as the skill file writes it. The key serves twice, as a member name the
// record may have and as the member that is read. The setter takes the base class, so that one
// table can hold the setters of unrelated kinds.
struct NumberField {
    const char* key;
    Rule rule;
    std::function<void(TowerSkill&, float)> set;
};

// What a skill does without an enemy to act on: the kinds that need one act only at the triggers
// that bring one.
enum class Needs { Enemy, Tower };

// All the reader knows of a kind. `make` gives an object with the kind's default numbers, and the
// setters in `numbers` then replace them with the file's values.
struct KindEntry {
    const char* kind;
    Needs needs;
    std::function<std::unique_ptr<TowerSkill>()> make;
    std::vector<NumberField> numbers;
    // False for the kinds whose numbers grow by steps of their own.
    bool growsByLevelIncrease = true;
};

// Wraps a setter taking a float. For an inherited setter the deduced Kind is the class that
// declares it: &Sniper::SetPercentage gives ShareStrikeSkill, not Sniper.
template <class Kind>
NumberField Field(const char* key, Rule rule, void (Kind::*set)(float)) {
    // The cast is not checked at run time. It holds because a field is applied only to the object
    // made by its own entry, so a field must never be listed under a kind that lacks its setter's
    // class.
    return {key, rule, [set](TowerSkill& skill, float value) { (static_cast<Kind&>(skill).*set)(value); }};
}

// Written out because Field takes only setters with a float parameter, while the number of attacks
// is an integer. The rule asks for a whole number, so the cast has no fraction to drop. The kinds
// listed with it must derive from ExtraShotSkill.
NumberField Times() {
    return {"times", Rule::WholeAtLeastOne,
            [](TowerSkill& skill, float value) { static_cast<ExtraShotSkill&>(skill).SetTimes(static_cast<std::int32_t>(value)); }};
}

template <class Kind>
KindEntry Entry(Needs needs, std::vector<NumberField> numbers, bool growsByLevelIncrease = true) {
    // KindName is a virtual member, so an object is needed to ask it. The entry keeps the bare
    // pointer after the probe is gone; the name must therefore be a string literal or something
    // else that outlives the object.
    Kind probe;
    return {probe.KindName(), needs, [] { return std::make_unique<Kind>(); }, std::move(numbers), growsByLevelIncrease};
}

// The critical terms of Destroyer and BlizAttack, each with its own step per grade.
template <class Kind>
std::vector<NumberField> CriticalFields(std::vector<NumberField> more = {}) {
    // The two steps per grade may be negative, so that a term can shrink as the tower grows; the
    // starting terms may not.
    std::vector<NumberField> fields = {Field("critChance", Rule::NotNegative, &Kind::SetCritChance),
                                       Field("critChanceIncrease", Rule::AnyNumber, &Kind::SetCritChanceIncrease),
                                       Field("critDamage", Rule::NotNegative, &Kind::SetCritDamage),
                                       Field("critDamageIncrease", Rule::AnyNumber, &Kind::SetCritDamageIncrease)};
    // A kind's further numbers follow the four critical ones, and they are read in that order:
    // BlizAttack ends up with five fields, its duration last.
    for (auto& field : more) fields.push_back(std::move(field));
    return fields;
}

// Built on the first call and constant from then on, so the entry pointers handed out by FindKind
// stay valid. The order of the entries is also the order in which the kinds are named to the
// author of a file with an unknown kind.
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
        // The key is `slowPercentage` here, not the `percentage` of the other slowing kinds; a
        // record using the latter name has a member this kind does not know.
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
        // No duration is accepted, as this slow has no planned end.
        table.push_back(Entry<Slow>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &Slow::SetPercentage)}));
        table.push_back(Entry<HeavyHit>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &HeavyHit::SetPercentage)}));
        table.push_back(Entry<Sniper>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &Sniper::SetPercentage)}));
        table.push_back(Entry<QuickAttack>(Needs::Enemy,
                                           {Field("damagePercentage", Rule::NotNegative, &QuickAttack::SetDamagePercentage)}));
        table.push_back(Entry<Rocket>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &Rocket::SetPercentage)}));
        table.push_back(Entry<ShockWave>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &ShockWave::SetPercentage)}));
        // The number that grows here is the cooldown, which every kind reads, so the share is the
        // only field of its own.
        table.push_back(Entry<SuddenDeath>(Needs::Enemy, {Field("percentage", Rule::NotNegative, &SuddenDeath::SetPercentage)}));
        // From here on the kinds can act without an enemy, so ReadTrigger lets them use the
        // triggers that bring none as well as those that bring one.
        table.push_back(Entry<DarkMagic>(Needs::Tower, {Field("percentage", Rule::NotNegative, &DarkMagic::SetPercentage)}));
        table.push_back(Entry<MultiAttack>(Needs::Tower, {Times()}));
        table.push_back(Entry<SureHit>(Needs::Tower, {Times()}));
        // The stat and aura kinds.
        table.push_back(Entry<HighCritChance>(Needs::Tower, {Field("percentage", Rule::NotNegative, &HighCritChance::SetPercentage)}));
        table.push_back(Entry<HighCritDamage>(Needs::Tower, {Field("percentage", Rule::NotNegative, &HighCritDamage::SetPercentage)}));
        table.push_back(Entry<HighRange>(Needs::Tower, {Field("percentage", Rule::NotNegative, &HighRange::SetPercentage)}));
        table.push_back(Entry<EMPShell>(Needs::Tower, {Field("percentage", Rule::NotNegative, &EMPShell::SetPercentage)}));
        table.push_back(Entry<GoldDropUp>(Needs::Tower, {Field("percentage", Rule::NotNegative, &GoldDropUp::SetPercentage)}));
        // The false leaves `levelIncrease` out of the accepted members: each critical term brings
        // its own step instead.
        table.push_back(Entry<Destroyer>(Needs::Tower, CriticalFields<Destroyer>(), false));
        // The duration may be 0 or negative, unlike that of the slowing kinds: StatSkill::PlanEnd
        // plans no end for such a value.
        table.push_back(Entry<BlizAttack>(
            Needs::Tower, CriticalFields<BlizAttack>({Field("duration", Rule::AnyNumber, &BlizAttack::SetDuration)}), false));
        table.push_back(Entry<RallyAttack>(Needs::Tower, {Field("percentage", Rule::NotNegative, &RallyAttack::SetPercentage),
                                                          Field("duration", Rule::AnyNumber, &RallyAttack::SetDuration)}));
        table.push_back(Entry<AttackAura>(Needs::Tower, {Field("percentage", Rule::NotNegative, &AttackAura::SetPercentage)}));
        table.push_back(Entry<SpeedAura>(Needs::Tower, {Field("percentage", Rule::NotNegative, &SpeedAura::SetPercentage)}));
        // `range` is a single number in the file; SetRange spreads it over the three axes.
        table.push_back(Entry<SpeedUp>(Needs::Tower, {Field("percentage", Rule::NotNegative, &SpeedUp::SetPercentage),
                                                      Field("range", Rule::NotNegative, &SpeedUp::SetRange)}));
        return table;
    }();
    return kinds;
}

// Compares the text exactly, upper and lower case included; null for a name that is not in the
// table.
const KindEntry* FindKind(const std::string& name) {
    for (const auto& entry : Kinds()) {
        if (name == entry.kind) return &entry;
    }
    return nullptr;
}

// Tells two kinds of mistake apart. A name that is no trigger ends the reading of this value
// through Fail, while a known trigger that does not suit the kind is noted through Problem and
// still returned; the count of problems then makes ReadSkill drop the skill.
SkillActivationTrigger ReadTrigger(SkillFile& file, const JsonReader& at, Needs needs) {
    const auto trigger = Base::ParseSkillActivationTrigger(at.AsString());
    if (!trigger) {
        // Fail must not return, since the switch below dereferences the empty result otherwise.
        at.Fail("must be one of OnAttack, OnDamage, OnInitialization, OnSeconds, OnEnter");
    }
    switch (*trigger) {
        case SkillActivationTrigger::OnAttack:
        case SkillActivationTrigger::OnInitialization:
        case SkillActivationTrigger::OnSeconds:
            // These three triggers bring no enemy, so an enemy kind would be refused each time:
            // Slow with OnSeconds is reported here, SpeedAura with OnSeconds is accepted.
            if (needs == Needs::Enemy) file.Problem(at, "this kind acts on an enemy: its trigger must be OnDamage or OnEnter");
            break;
        case SkillActivationTrigger::OnDamage:
        case SkillActivationTrigger::OnEnter: break;
        // Reached by names that parse as triggers but are not raised by towers.
        default: file.Problem(at, "a tower never raises " + Base::SkillActivationTriggerName(*trigger));
    }
    return *trigger;
}

// One skill; null when it has a problem (each one is reported).
std::unique_ptr<TowerSkill> ReadSkill(SkillFile& file, const JsonReader& reader) {
    // The count is kept for the whole file, so only its change tells about this record. With 2
    // problems before and 2 after, the skill is kept; with 3 after, it is dropped, and the earlier
    // ones do not weigh on it.
    const auto before = file.Problems();
    reader.ExpectObject();
    // The kind comes first because the accepted members, the object to make and the rules all
    // depend on it. An unknown kind is not guarded, as nothing after it could be checked.
    const std::string kindName = reader["kind"].AsString();
    const KindEntry* entry = FindKind(kindName);
    if (entry == nullptr) reader["kind"].Fail("must be one of " + Base::JoinNames(TowerSkillKindNames()));

    // The accepted names come from the same table that drives the reading below, so the two cannot
    // drift apart. Slow accepts nine: these seven, `levelIncrease` and `percentage`. Destroyer
    // accepts eleven: the seven and its four critical fields.
    std::vector<std::string> known = {"id", "kind", "name", "description", "icon", "trigger", "cooldown"};
    if (entry->growsByLevelIncrease) known.emplace_back("levelIncrease");
    for (const auto& number : entry->numbers) known.emplace_back(number.key);
    file.CheckMembers(reader, known, kindName);

    auto skill = entry->make();
    file.ReadNames(reader, *skill);
    // Without an icon of its own the skill uses its id as the icon's name, so the names have to be
    // read before this line.
    skill->SetIcon(reader.GetString("icon", skill->Id()));
    // Each value has a guard of its own, so a bad one does not keep the following ones from being
    // checked and an author sees all the mistakes of a record in one run.
    file.Guard([&] { skill->SetTrigger(ReadTrigger(file, reader["trigger"], entry->needs)); });
    // A rocket's splash asks the skill again; only a running cooldown keeps that from repeating.
    file.Guard([&] { skill->SetCooldown(file.ReadNumber(reader["cooldown"], kindName == "Rocket" ? Rule::Positive : Rule::NotNegative)); });
    // Read without a rule because a negative step is meaningful: SuddenDeath shortens its cooldown
    // with one.
    if (entry->growsByLevelIncrease) file.Guard([&] { skill->SetLevelIncrease(reader["levelIncrease"].AsFloat()); });
    for (const auto& number : entry->numbers) {
        // The number is read and checked before the setter is called, so a value that fails never
        // reaches the skill.
        file.Guard([&] { number.set(*skill, file.ReadNumber(reader[number.key], number.rule)); });
    }
    // One problem is enough to drop the skill; otherwise it would enter play with a default number
    // in place of the one its author meant.
    if (file.Problems() != before) return nullptr;
    return skill;
}

}  // namespace

std::vector<std::string> TowerSkillKindNames() {
    std::vector<std::string> names;
    for (const auto& entry : Kinds()) names.emplace_back(entry.kind);
    return names;
}

// The result tells a file that could not be read from one that lists no skills: both give an empty
// catalogue, but only the second has Loaded() true.
TowerSkillCatalogue LoadTowerSkillCatalogue(const Tavrel::Engine::AssetSource& source, AssetReport& report) {
    TowerSkillCatalogue catalogue;
    const auto json = ReadAssetJson(source, kTowerSkillsFile, report);
    if (!json) return catalogue;
    SkillFile file(source.Describe(kTowerSkillsFile), report);
    // ReadSkill turns each element into a skill or null, and the second function hands the
    // finished skills over to the catalogue, which owns them from then on. Both capture by
    // reference and are meant to run only during this call.
    const bool read = file.ReadSkills<TowerSkill>(
        *json, [&](const JsonReader& element) { return ReadSkill(file, element); },
        [&](std::unique_ptr<TowerSkill> skill) { catalogue.Add(std::move(skill)); });
    if (read) catalogue.SetLoaded(true);
    return catalogue;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
