// Reading and checking the tower model's data files. Each kind, trait and colour entry is read on
// its own, so one broken entry is reported and the rest still load.
#include "game/data/tower/TowerAssets.h"

#include "game/common/colors/ColorConfigurations.h"
#include "game/data/AssetReading.h"
#include "game/data/tower/TowerData.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string_view>

namespace Tavrel::K590::Data::Tower {

namespace {

using Tavrel::Common::Numerics::Big;
using Tavrel::Engine::Json;
using Tavrel::Engine::JsonError;
using Tavrel::Engine::JsonReader;

// Turns the tower model's JSON files into one TowerAssets and gathers what is wrong in a shared
// AssetReport instead of stopping at the first problem. LoadTowerAssets gives each file its own
// FileReader and passes it to a loader, which walks the JSON through JsonReader. Failures take two
// routes: a JsonError thrown while reading abandons the entry up to the nearest Guard, which
// reports it, while a broken range or rule is reported on the spot and reading goes on. What
// happens to the value after such a report differs by loader: kinds and traits are dropped, curves
// are still installed.
std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

// One file being read: where its problems go.
class FileReader {
public:
    // Holds references to the source and report and the bare `file` pointer, so all three must
    // outlive the reader. Problems are filed under `name`, the source's description of the file,
    // while `file` is what Read asks the source for.
    FileReader(const Tavrel::Engine::AssetSource& source, const char* file, AssetReport& report)
        : source(source), name(source.Describe(file)), file(file), report(report) {}

    // Without a value there is no JSON to walk: the loaders return at once and leave their target
    // as it was.
    std::optional<Json> Read() { return ReadAssetJson(source, file, report); }
    void Problem(const JsonReader& at, const std::string& rule) { report.Add(name, at.Path(), rule); }
    void Problem(const JsonError& error) { report.Add(name, error); }
    // Counts the whole report, earlier files included, so only the difference between two calls
    // says something about one entry.
    std::size_t ProblemCount() const { return report.Problems().size(); }

    // Runs `read`, turning a thrown JsonError into a problem; true when nothing was thrown.
    bool Guard(const std::function<void()>& read) {
        // Only JsonError is caught; other exceptions pass through. Whatever `read` stored or
        // reported before the throw stays. Guards nest, and an error caught by an inner one does
        // not reach the outer one, which can still return true.
        try {
            read();
            return true;
        } catch (const JsonError& error) {
            Problem(error);
            return false;
        }
    }

    // Members other than `known` are reported: a misspelt key would otherwise be ignored in silence.
    void OnlyKeys(const JsonReader& object, std::initializer_list<std::string_view> known) {
        // A value that is not an object has no members to compare; callers run ExpectObject first,
        // which deals with that case.
        if (!object.IsObject()) return;
        for (const auto& item : object.Value().items()) {
            bool found = false;
            for (const auto key : known) found = found || item.key() == key;
            // Reported, not thrown, so reading continues. Inside ReadKind the extra problem still
            // costs the whole kind, whereas a trait or a curve with an unknown member is loaded
            // all the same.
            if (!found) Problem(object[item.key()], "is not a known member");
        }
    }

private:
    const Tavrel::Engine::AssetSource& source;
    std::string name;
    const char* file;
    AssetReport& report;
};

// Reads a string and maps it to an enum value through `parse`. The list of names for the error
// message is built by casting 0 to `count` - 1, so the enum's values must run without gaps from 0.
// No return follows Fail, so the function depends on Fail throwing.
template <typename T>
T ReadEnum(const JsonReader& reader, std::optional<T> (*parse)(std::string_view), std::string (*nameOf)(T), std::int32_t count) {
    const auto text = reader.AsString();
    if (const auto value = parse(text)) return *value;
    std::string names;
    for (std::int32_t i = 0; i < count; ++i) names += (i ? ", " : "") + nameOf(static_cast<T>(i));
    reader.Fail("must be one of " + names);
}

// A scale: one number for all three axes, or [x, y, z].
Tavrel::Engine::Vector3 ReadScale(const JsonReader& reader) {
    // A plain 1.5 becomes {1.5, 1.5, 1.5}.
    if (reader.Value().is_number()) {
        const float value = reader.AsFloat();
        return {value, value, value};
    }
    reader.ExpectArray();
    // Checked before the elements are indexed: Fail leaves the function, so [1, 2] never reaches
    // elements[2].
    if (reader.Size() != 3) reader.Fail("must be a number or an array of 3 numbers");
    const auto elements = reader.Elements();
    return {elements[0].AsFloat(), elements[1].AsFloat(), elements[2].AsFloat()};
}

// Reads the factors in file order, so an entry's position is its tier. A factor that breaks a rule
// is reported but still stored, which keeps the later entries at their own index.
std::vector<float> ReadTierTable(FileReader& file, const JsonReader& reader) {
    std::vector<float> table;
    for (const auto& element : reader.Elements()) {
        const float factor = element.AsFloat();
        if (factor <= 0.0f) file.Problem(element, "a tier factor must be greater than 0");
        if (factor > TowerAssets::kMaximumTierFactor) file.Problem(element, "a tier factor must be at most 1000000");
        // Each factor is compared with its direct predecessor, and equal neighbours pass. In 1, 2,
        // 1.5, 1.7 only 1.5 is reported, because 1.7 is measured against 1.5.
        if (!table.empty() && factor < table.back()) file.Problem(element, "tier factors must not decrease");
        table.push_back(factor);
    }
    if (table.size() < TowerAssets::kMinimumTierEntries) {
        file.Problem(reader, "must hold at least " + std::to_string(TowerAssets::kMinimumTierEntries) +
                                 " tier factors (tiers 0 to 10)");
    }
    return table;
}

// Takes the value already read, which may be the default for an absent member; `object[key]` is
// used only to place the problem at that member.
void CheckStep(FileReader& file, const JsonReader& object, const char* key, std::int32_t value) {
    if (value < 1) file.Problem(object[key], "must be at least 1");
}

// --- Catalogue ----------------------------------------------------------------------------------

BaseEnhancementData ReadEnhancement(FileReader& file, const JsonReader& reader) {
    reader.ExpectObject();
    file.OnlyKeys(reader, {"rank", "value", "enhancementType"});
    const auto rank = reader["rank"].AsInt();
    const auto value = reader["value"].AsFloat();
    const auto type = ReadEnum<EnhancementType>(reader["enhancementType"], ParseEnhancementType, EnhancementTypeName,
                                                kEnhancementTypeCount);
    // None is a value of the enum itself, so it gets its own check after the name has been parsed.
    if (type == EnhancementType::None) file.Problem(reader["enhancementType"], "must not be None");
    // Both ends are allowed: 25 and 1500 pass, 24 and 1501 do not.
    if (rank < 25 || rank > 1500) file.Problem(reader["rank"], "must be between 25 and 1500");
    // Returned even after a reported rule break; ReadKind notices the raised problem count and
    // drops the whole kind.
    return BaseEnhancementData(rank, value, type);
}

TowerModel ReadModel(FileReader& file, const JsonReader& reader) {
    reader.ExpectObject();
    file.OnlyKeys(reader, {"id", "controller", "fireMode", "muzzles"});
    TowerModel model;
    model.id = reader["id"].AsString();
    if (model.id.empty()) file.Problem(reader["id"], "must not be empty");
    model.controller = ReadEnum<TowerControllerKind>(reader["controller"], ParseTowerControllerKind,
                                                     TowerControllerKindName, kTowerControllerKindCount);
    // An absent fireMode means Single, so the beam check below can only fail for a mode the file
    // itself wrote.
    model.fireMode = reader.Has("fireMode") ? ReadEnum<TowerFireMode>(reader["fireMode"], ParseTowerFireMode,
                                                                      TowerFireModeName, kTowerFireModeCount)
                                            : TowerFireMode::Single;
    model.muzzles = reader.GetInt("muzzles", 1);
    if (model.muzzles < 1) file.Problem(reader["muzzles"], "must be at least 1");
    if (model.IsBeam() && model.fireMode != TowerFireMode::Single) {
        file.Problem(reader["fireMode"], "a beam tower fires in Single mode");
    }
    return model;
}

// Reads one kind; rule breaks are reported as found, and the kind is kept only when it has none.
std::optional<BaseTowerData> ReadKind(FileReader& file, const JsonReader& reader, const ITowerSkillSource* skills) {
    // Baseline for the test at the end of this function. Everything reported from here on counts
    // against the kind, including errors that the inner Guards catch.
    const auto problemsBefore = file.ProblemCount();
    reader.ExpectObject();
    file.OnlyKeys(reader, {"name", "rarity", "types", "damage", "upgradeCost", "range", "attackInterval", "attackSpeed",
                           "splashRange", "criticalChance", "criticalMultiplier", "skill", "mapScale", "uiScale",
                           "evolutionPoints", "enhancements", "models", "look"});
    BaseTowerData::Fields fields;
    fields.name = reader["name"].AsString();
    if (fields.name.empty()) file.Problem(reader["name"], "must not be empty");
    fields.rarity = ReadEnum<TowerRarity>(reader["rarity"], ParseTowerRarity, TowerRarityName, kTowerRarityCount);

    if (const auto types = reader.Find("types")) {
        // Cleared first so that a written list replaces the default instead of adding to it. The
        // flags are then combined: Frost and Splash set both, and naming one twice changes
        // nothing.
        fields.types = TowerTypes::None;
        for (const auto& element : types->Elements()) {
            const auto flag = ParseTowerType(element.AsString());
            // Throws out of ReadKind, so the rest of this kind is not checked, unlike the rule
            // breaks reported through `file.Problem`.
            if (!flag) element.Fail("must be one of Normal, Frost, Splash, Poison, Multi, Sniper, Speed, Chaos");
            fields.types = fields.types | *flag;
        }
        if (fields.types == TowerTypes::None) file.Problem(*types, "must hold at least one type");
    }

    fields.damage = ReadAuthoredBig(reader["damage"]);
    if (!(fields.damage > Big::Zero)) file.Problem(reader["damage"], "must be greater than 0");
    fields.upgradeCost = ReadAuthoredBig(reader["upgradeCost"]);
    if (!(fields.upgradeCost > Big::Zero)) file.Problem(reader["upgradeCost"], "must be greater than 0");
    fields.range = reader["range"].AsInt();
    if (fields.range <= 0) file.Problem(reader["range"], "must be greater than 0");
    if (fields.range > TowerData::kMaximumRange) {
        file.Problem(reader["range"], "must be at most " + std::to_string(TowerData::kMaximumRange) +
                                          " (a quarter of it in map units: the width of the map area)");
    }
    // Seconds between shots; older catalogues call it "attackSpeed".
    const auto interval = reader[RenamedMember(reader, "attackInterval", "attackSpeed")];
    fields.attackInterval = interval.AsFloat();
    if (fields.attackInterval < TowerData::kMinimumAttackInterval) file.Problem(interval, "must be at least 0.05 seconds");
    if (fields.attackInterval > TowerData::kMaximumAttackInterval) file.Problem(interval, "must be at most 60 seconds");
    // The current field value is passed as the fallback, so an absent member keeps the default
    // from Fields. The critical values below work the same way.
    fields.splashRange = reader.GetFloat("splashRange", fields.splashRange);
    if (fields.splashRange < 0.0f) file.Problem(reader["splashRange"], "must not be negative");
    if (fields.splashRange > static_cast<float>(TowerData::kMaximumRange)) {
        file.Problem(reader["splashRange"], "must be at most " + std::to_string(TowerData::kMaximumRange));
    }
    // Has to come after both the types and splashRange are read. The problem is placed on the kind
    // itself, since splashRange may be absent and have no place of its own.
    if (TowerTypesExtension::HasFlag(fields.types, TowerTypes::Splash) && fields.splashRange <= 0.0f) {
        file.Problem(reader, "a Splash kind needs a splashRange greater than 0");
    }
    fields.criticalChance = reader.GetFloat("criticalChance", fields.criticalChance);
    if (fields.criticalChance < 0.0f || fields.criticalChance > 1.0f) {
        file.Problem(reader["criticalChance"], "must be between 0 and 1");
    }
    fields.criticalMultiplier = reader.GetFloat("criticalMultiplier", fields.criticalMultiplier);
    if (fields.criticalMultiplier < 0.0f) file.Problem(reader["criticalMultiplier"], "must not be negative");
    if (fields.criticalMultiplier > TowerData::kMaximumCriticalMultiplier) {
        file.Problem(reader["criticalMultiplier"], "must be at most 1000");
    }
    fields.skill = reader.GetString("skill", "");
    // An empty id means the kind has no skill. With no skill source given, the id is accepted
    // unchecked, so a caller that wants this rule enforced must pass one.
    if (!fields.skill.empty() && skills != nullptr && !skills->HasSkill(fields.skill)) {
        file.Problem(reader["skill"], "names no usable skill of " + std::string(TowerAssets::SkillsFile));
    }
    if (const auto scale = reader.Find("mapScale")) fields.mapScale = ReadScale(*scale);
    if (const auto scale = reader.Find("uiScale")) fields.uiScale = ReadScale(*scale);

    if (const auto points = reader.Find("evolutionPoints")) {
        for (const auto& element : points->Elements()) {
            const auto value = element.AsInt();
            if (value <= 0) file.Problem(element, "must be greater than 0");
            fields.evolutionPoints.push_back(value);
        }
    }

    if (const auto enhancements = reader.Find("enhancements")) {
        for (const auto& element : enhancements->Elements()) {
            // A guard per entry lets the remaining enhancements be checked after one fails to
            // read. The caught error still raises the problem count, so the kind is dropped at the
            // end.
            file.Guard([&] {
                auto enhancement = ReadEnhancement(file, element);
                // Equal ranks are allowed: 25, 50, 50 passes, while 50 after 100 is reported. The
                // empty test must come first, because back() on an empty vector is undefined.
                if (!fields.enhancements.empty() && enhancement.Rank() < fields.enhancements.back().Rank()) {
                    file.Problem(element["rank"], "enhancements must be in ascending rank order (rank " +
                                                      std::to_string(enhancement.Rank()) + " after rank " +
                                                      std::to_string(fields.enhancements.back().Rank()) + ")");
                }
                // Relies on fields.skill having been read above; moving the enhancements ahead of
                // the skill would make each SkillCooldown look like a mistake.
                if (enhancement.GetEnhancementType() == EnhancementType::SkillCooldown && fields.skill.empty()) {
                    file.Problem(element["enhancementType"], "SkillCooldown needs a kind with a skill");
                }
                fields.enhancements.push_back(enhancement);
            });
        }
    }

    const auto models = reader["models"];
    for (const auto& element : models.Elements()) {
        file.Guard([&] { fields.models.push_back(ReadModel(file, element)); });
    }
    // Counts the entries in the file, not those read successfully, so five models with one broken
    // give the error for that model without a second one about the count.
    if (models.Size() < TowerAssets::kMinimumModels) {
        file.Problem(models, "must hold at least 5 models, one for each grade from 1 to 5");
    }

    if (const auto look = reader.Find("look")) {
        // Needs fields.name, which is set at the top of this function.
        file.Guard([&] { fields.look = ReadTowerLook(*look, fields.name); });
    }

    // Compares counts instead of tracking a flag: if the report held 3 problems on entry and holds
    // 4 now, the kind is discarded even though all its fields may be filled.
    if (file.ProblemCount() != problemsBefore) return std::nullopt;
    return BaseTowerData(std::move(fields));
}

// Collects the usable kinds in file order. An unreadable file or a failure at the root gives an
// empty list.
std::vector<BaseTowerData> LoadCatalogue(FileReader& file, const ITowerSkillSource* skills) {
    std::vector<BaseTowerData> kinds;
    const auto json = file.Read();
    if (!json) return kinds;
    file.Guard([&] {
        const JsonReader root(*json);
        root.ExpectObject();
        file.OnlyKeys(root, {"towers"});
        const auto towers = root["towers"];
        // Maps each accepted name to the path where it first appeared, for the duplicate message.
        std::map<std::string, std::string> firstPath;
        for (const auto& element : towers.Elements()) {
            std::optional<BaseTowerData> kind;
            // A kind is lost in two ways, by a thrown error (Guard returns false) or by reported
            // rule breaks (`kind` stays empty). Both are in the report already, and neither
            // registers a name, so a broken kind does not turn a later one of the same name into a
            // duplicate.
            if (!file.Guard([&] { kind = ReadKind(file, element, skills); }) || !kind) continue;
            // emplace leaves an existing entry alone, so on a clash `at` points to the first
            // kind's path. The first kind stays and the later one is skipped.
            const auto [at, added] = firstPath.emplace(kind->Name(), element.Path());
            if (!added) {
                file.Problem(element["name"], "duplicate tower name " + Quote(kind->Name()) + " (first at " + at->second + ")");
                continue;
            }
            // Moved last, since the name is still needed for the lookup and the message above.
            kinds.push_back(std::move(*kind));
        }
        // Looks at the entries in the file; a list whose kinds were all rejected returns empty
        // without this extra message.
        if (towers.Size() == 0) file.Problem(towers, "must hold at least one tower kind");
    });
    return kinds;
}

// Reads one pool and adds its names to `firstPath`, which the caller passes on to the next pool,
// so a name used in one is a duplicate in the other.
std::vector<BaseTowerTraitData> ReadTraitPool(FileReader& file, const JsonReader& pool,
                                              std::map<std::string, std::string>& firstPath) {
    std::vector<BaseTowerTraitData> traits;
    for (const auto& element : pool.Elements()) {
        file.Guard([&] {
            element.ExpectObject();
            file.OnlyKeys(element, {"name", "value", "type"});
            const auto name = element["name"].AsString();
            const auto value = element["value"].AsFloat();
            const auto type = ReadEnum<TowerTraitBonusType>(element["type"], ParseTowerTraitBonusType,
                                                            TowerTraitBonusTypeName, kTowerTraitBonusTypeCount);
            // Lets all three rules be checked before the trait is given up. The flag covers just
            // these rules; an unknown member is reported without clearing it.
            bool ok = true;
            if (name.empty()) {
                file.Problem(element["name"], "must not be empty");
                ok = false;
            }
            if (type == TowerTraitBonusType::None) {
                file.Problem(element["type"], "must not be None");
                ok = false;
            }
            if (value <= 0.0f) {
                file.Problem(element["value"], "must be greater than 0");
                ok = false;
            }
            const bool mana = type == TowerTraitBonusType::MaxMana;
            // The limit depends on the type, as MaxMana adds points while the others are shares. A
            // value of 1.5 is fine for MaxMana but is 150 % for another type and is refused.
            if (value > (mana ? TowerAssets::kMaximumTraitMana : TowerAssets::kMaximumTraitShare)) {
                file.Problem(element["value"], mana ? "a MaxMana trait must add at most 1000 points of mana"
                                                    : "must be at most 1 (100 %) for a " + TowerTraitBonusTypeName(type) + " trait");
                ok = false;
            }
            if (ok) {
                // Reached only by traits that passed, so a rejected trait does not reserve its
                // name.
                const auto [at, added] = firstPath.emplace(name, element.Path());
                if (!added) {
                    file.Problem(element["name"], "duplicate trait name " + Quote(name) + " (first at " + at->second + ")");
                    // Leaves the lambda only; the loop goes on with the next trait.
                    return;
                }
                traits.emplace_back(name, value, type);
            }
        });
    }
    if (pool.Size() == 0) file.Problem(pool, "must hold at least one trait: every milestone level draws from it");
    return traits;
}

// --- Curves -------------------------------------------------------------------------------------

void LoadDamage(FileReader& file, DamageData& damage) {
    const auto json = file.Read();
    if (!json) return;
    file.Guard([&] {
        const JsonReader root(*json);
        root.ExpectObject();
        file.OnlyKeys(root, {"multiplier", "tierIncreasements"});
        const float multiplier = root["multiplier"].AsFloat();
        if (multiplier < 1.0f) file.Problem(root["multiplier"], "must be at least 1");
        // Assigned in one go once both members are read: a throw in either leaves `damage`
        // untouched. A multiplier or factor that was merely reported is installed, so the caller
        // has to consult the report.
        damage = DamageData(multiplier, ReadTierTable(file, root["tierIncreasements"]));
    });
}

// The members both cost curves share: the growth per step and the three run lengths.
template <typename Fields>
void ReadCurve(FileReader& file, const JsonReader& root, Fields& fields) {
    // The multiplier is required, while the steps fall back to the values already in `fields`. It
    // is a template because the two cost classes have separate Fields types that share these
    // member names.
    fields.multiplier = root["multiplier"].AsFloat();
    if (fields.multiplier < 1.0f) file.Problem(root["multiplier"], "must be at least 1");
    fields.lowStep = root.GetInt("lowStep", fields.lowStep);
    CheckStep(file, root, "lowStep", fields.lowStep);
    fields.midStep = root.GetInt("midStep", fields.midStep);
    CheckStep(file, root, "midStep", fields.midStep);
    fields.highStep = root.GetInt("highStep", fields.highStep);
    CheckStep(file, root, "highStep", fields.highStep);
}

void LoadLevelUpCost(FileReader& file, LevelUpCostData& costs) {
    const auto json = file.Read();
    if (!json) return;
    file.Guard([&] {
        const JsonReader root(*json);
        root.ExpectObject();
        file.OnlyKeys(root, {"multiplier", "lowStep", "midStep", "highStep", "tierIncreasements"});
        // Filled locally and moved into `costs` at the end, so an error halfway through cannot
        // leave a mix of new and default values.
        LevelUpCostData::Fields fields;
        ReadCurve(file, root, fields);
        fields.tierIncreasements = ReadTierTable(file, root["tierIncreasements"]);
        costs = LevelUpCostData(std::move(fields));
    });
}

void LoadEnhanceCost(FileReader& file, EnhanceCostData& costs) {
    const auto json = file.Read();
    if (!json) return;
    file.Guard([&] {
        const JsonReader root(*json);
        root.ExpectObject();
        file.OnlyKeys(root, {"multiplier", "lowStep", "midStep", "highStep", "baseEnhanceCost"});
        EnhanceCostData::Fields fields;
        ReadCurve(file, root, fields);
        // Optional: without it the default from Fields stays and is not checked here.
        if (const auto base = root.Find("baseEnhanceCost")) {
            fields.baseEnhanceCost = ReadAuthoredBig(*base);
            if (!(fields.baseEnhanceCost > Big::Zero)) file.Problem(*base, "must be greater than 0");
        }
        costs = EnhanceCostData(std::move(fields));
    });
}

// --- Colours ------------------------------------------------------------------------------------

std::string ReadColorCode(FileReader& file, const JsonReader& reader) {
    // A value that is not a string throws and leaves the caller's colour unset; a string that is
    // no colour code is reported and replaced by white, so the returned text can be parsed either
    // way.
    const auto code = reader.AsString();
    if (!Tavrel::Common::Colors::ColorConfigurations::IsColorCode(code)) {
        file.Problem(reader, "must be a colour code: \"#\" (optional) and 6 or 8 hexadecimal digits");
        return "#FFFFFF";
    }
    return code;
}

Tavrel::Common::Colors::Color ReadColor(FileReader& file, const JsonReader& reader) {
    return Tavrel::Common::Colors::ColorConfigurations::ParseColorCode(ReadColorCode(file, reader));
}

void LoadRarityColors(FileReader& file, Colors::TowerRarityColor& colors) {
    const auto json = file.Read();
    if (!json) return;
    file.Guard([&] {
        const JsonReader root(*json);
        root.ExpectObject();
        file.OnlyKeys(root, {"common", "uncommon", "rare", "epic", "legendary", "mystical"});
        // The index is cast to TowerRarity, so the order must follow the enum. A new rarity needs
        // its key both here and in the OnlyKeys list; an array with too few names would be filled
        // up with null pointers.
        const char* keys[kTowerRarityCount] = {"common", "uncommon", "rare", "epic", "legendary", "mystical"};
        for (std::int32_t i = 0; i < kTowerRarityCount; ++i) {
            // Guarded one by one, so a missing or mistyped colour leaves that rarity at its
            // default and the others are still set.
            file.Guard([&] { colors.SetCode(static_cast<TowerRarity>(i), ReadColorCode(file, root[keys[i]])); });
        }
    });
}

void LoadTypeColors(FileReader& file, Colors::TowerTypeColor& colors) {
    const auto json = file.Read();
    if (!json) return;
    file.Guard([&] {
        const JsonReader root(*json);
        root.ExpectObject();
        file.OnlyKeys(root, {"normal", "frost", "splash", "poison", "multi", "sniper", "speed", "chaos"});
        // Must stay in step with kTowerTypeFlags, which supplies the type for each index; the
        // types are combinable flags, so the index cannot be cast as it is for rarities.
        const char* keys[8] = {"normal", "frost", "splash", "poison", "multi", "sniper", "speed", "chaos"};
        for (std::size_t i = 0; i < 8; ++i) {
            file.Guard([&] { colors.SetCode(kTowerTypeFlags[i], ReadColorCode(file, root[keys[i]])); });
        }
    });
}

void LoadEnemyColors(FileReader& file, Colors::EnemyColor& colors) {
    const auto json = file.Read();
    if (!json) return;
    file.Guard([&] {
        const JsonReader root(*json);
        root.ExpectObject();
        file.OnlyKeys(root, {"materials", "configurations"});
        std::vector<Colors::EnemyMaterial> materials;
        // Materials come first because the configurations below are measured against their number.
        // One that throws is left out and lowers that number; one with an empty name is reported
        // but kept.
        for (const auto& element : root["materials"].Elements()) {
            file.Guard([&] {
                element.ExpectObject();
                file.OnlyKeys(element, {"name", "topColor", "bottomColor"});
                Colors::EnemyMaterial material;
                material.name = element["name"].AsString();
                if (material.name.empty()) file.Problem(element["name"], "must not be empty");
                material.hasTopColor = element.GetBool("topColor", true);
                material.hasBottomColor = element.GetBool("bottomColor", true);
                materials.push_back(std::move(material));
            });
        }
        std::vector<Colors::EnemyColor::Configuration> configurations;
        for (const auto& element : root["configurations"].Elements()) {
            file.Guard([&] {
                element.ExpectObject();
                file.OnlyKeys(element, {"colors"});
                std::vector<Colors::EnemyColor::ColorConfiguration> pairs;
                const auto list = element["colors"];
                // Pairs have no guard of their own: an error in one drops the whole configuration,
                // where skipping it would move the later pairs to other positions.
                for (const auto& pair : list.Elements()) {
                    pair.ExpectObject();
                    file.OnlyKeys(pair, {"topColor", "bottomColor"});
                    pairs.emplace_back(ReadColor(file, pair["topColor"]), ReadColor(file, pair["bottomColor"]));
                }
                // Extra pairs are accepted. With 3 materials, a list of 2 is reported and skipped,
                // while 3 or 4 pass.
                if (pairs.size() < materials.size()) {
                    file.Problem(list, "needs a colour pair for each of the " + std::to_string(materials.size()) +
                                           " materials");
                    return;
                }
                configurations.emplace_back(std::move(pairs));
            });
        }
        // Replaces materials and configurations together, so they match in number; an error at the
        // root leaves `colors` unchanged.
        colors = Colors::EnemyColor(std::move(materials), std::move(configurations));
    });
}

}  // namespace

// Loads the files one after another, each independent of the others' success. A result is returned
// whatever went wrong, with defaults or empty lists where nothing could be read, so callers judge
// it by the report.
TowerAssets LoadTowerAssets(const Tavrel::Engine::AssetSource& source, AssetReport& report,
                            std::shared_ptr<const ITowerSkillSource> skills) {
    TowerAssets assets;
    // After this move `skills` is empty, which is why the catalogue loader below gets the pointer
    // from `assets`. The result shares ownership of the skill source.
    assets.towerSkills = std::move(skills);

    FileReader catalogueFile(source, TowerAssets::CatalogueFile, report);
    auto kinds = LoadCatalogue(catalogueFile, assets.towerSkills.get());

    FileReader traitsFile(source, TowerAssets::TraitsFile, report);
    // Declared outside the guard so that common traits already read survive an error in the
    // special pool.
    std::vector<BaseTowerTraitData> commonTraits;
    std::vector<BaseTowerTraitData> specialTraits;
    if (const auto json = traitsFile.Read()) {
        traitsFile.Guard([&] {
            const JsonReader root(*json);
            root.ExpectObject();
            traitsFile.OnlyKeys(root, {"commonTraits", "specialTraits"});
            // One name space for both pools: a held trait is found again by its name alone.
            std::map<std::string, std::string> firstPath;
            commonTraits = ReadTraitPool(traitsFile, root["commonTraits"], firstPath);
            specialTraits = ReadTraitPool(traitsFile, root["specialTraits"], firstPath);
        });
    }
    // Built even when the catalogue or traits file failed, then with whatever lists were filled.
    assets.towersDataBank = TowersDataBank(std::move(kinds), std::move(commonTraits), std::move(specialTraits));

    FileReader damageFile(source, TowerAssets::DamageFile, report);
    LoadDamage(damageFile, assets.towerDamageData);
    FileReader levelUpFile(source, TowerAssets::LevelUpCostFile, report);
    LoadLevelUpCost(levelUpFile, assets.towerLevelUpCost);
    FileReader enhanceFile(source, TowerAssets::EnhanceCostFile, report);
    LoadEnhanceCost(enhanceFile, assets.towerEnhanceCost);

    FileReader rarityFile(source, TowerAssets::RarityColorFile, report);
    LoadRarityColors(rarityFile, assets.towerRarityColors);
    FileReader typeFile(source, TowerAssets::TypeColorFile, report);
    LoadTypeColors(typeFile, assets.towerTypeColors);
    FileReader enemyFile(source, TowerAssets::EnemyColorFile, report);
    LoadEnemyColors(enemyFile, assets.enemyColors);
    return assets;
}

}  // namespace Tavrel::K590::Data::Tower
