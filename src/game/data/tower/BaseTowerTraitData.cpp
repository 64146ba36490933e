// Trait records, their descriptions and the names of their kinds.
#include "game/data/tower/BaseTowerTraitData.h"

#include "game/common/text/NumberText.h"

namespace Tavrel::K590::Data::Tower {

namespace {

// Names trait kinds, parses them and builds the text that describes a trait. The table row at a
// kind's numeric value gives its name and tells whether its value is a fraction to be shown as a
// percentage. Description uses both: the name ends the string table key, and the flag decides the
// scaling.
struct TraitRow {
    const char* name;
    bool percentage;
};

// The row order must follow the numeric values of TowerTraitBonusType. MaxMana and ManaRegen are
// the two real kinds shown unscaled.
constexpr TraitRow kTraitRows[kTowerTraitBonusTypeCount] = {
    {"None", false},
    {"BaseRange", true},
    {"BonusDamage", true},
    {"CriticalChance", true},
    {"CriticalDamage", true},
    {"BaseDamageForAll", true},
    {"MaxMana", false},
    {"ManaRegen", false},
    {"BaseDamage", true},
    {"GoldDrop", true},
    {"ResetMedal", true},
    {"ChestGoldDrop", true},
};

bool InRange(TowerTraitBonusType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < kTowerTraitBonusTypeCount;
}

}  // namespace

// A kind out of range gives its number as text, so a message can still show it.
std::string TowerTraitBonusTypeName(TowerTraitBonusType type) {
    if (!InRange(type)) return std::to_string(static_cast<std::int32_t>(type));
    return kTraitRows[static_cast<std::int32_t>(type)].name;
}

std::optional<TowerTraitBonusType> ParseTowerTraitBonusType(std::string_view name) {
    // This spelling has no row in the table and would otherwise come back as nullopt; the loop
    // finds CriticalDamage itself.
    if (name == "CiritcalDamage") return TowerTraitBonusType::CriticalDamage;
    for (std::int32_t i = 0; i < kTowerTraitBonusTypeCount; ++i) {
        if (name == kTraitRows[i].name) return static_cast<TowerTraitBonusType>(i);
    }
    return std::nullopt;
}

// The range check comes first because it guards the indexing. BaseRange gives trait.BaseRange.
std::string BaseTowerTraitData::DescriptionKey(TowerTraitBonusType type) {
    return InRange(type) && type != TowerTraitBonusType::None ? std::string("trait.") + kTraitRows[static_cast<std::int32_t>(type)].name
                                                              : std::string();
}

bool BaseTowerTraitData::IsShownAsPercentage(TowerTraitBonusType type) {
    return InRange(type) && kTraitRows[static_cast<std::int32_t>(type)].percentage;
}

BaseTowerTraitData::BaseTowerTraitData(std::string name_, float value_, TowerTraitBonusType type_)
    : name(std::move(name_)), value(value_), type(type_) {}

void BaseTowerTraitData::SetName(std::string value_) {
    name = std::move(value_);
}

void BaseTowerTraitData::SetValue(float value_) {
    value = value_;
}

void BaseTowerTraitData::SetType(TowerTraitBonusType value_) {
    type = value_;
}

std::string BaseTowerTraitData::Description(const Tavrel::Engine::StringTable& strings) const {
    // Unlike a rank bonus, a kind out of range gives an empty text here and does not throw.
    if (!InRange(type) || type == TowerTraitBonusType::None) return {};
    // A BaseRange of 0.25 is shown as 25, a MaxMana of 20 as 20.
    const float shown = IsShownAsPercentage(type) ? value * 100.0f : value;
    return strings.Format(DescriptionKey(type), {Tavrel::Common::Text::FormatGeneral(shown)});
}

}  // namespace Tavrel::K590::Data::Tower
