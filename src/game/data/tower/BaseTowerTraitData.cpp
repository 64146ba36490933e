// Trait records, their Vietnamese description formats and the names of their kinds.
#include "game/data/tower/BaseTowerTraitData.h"

#include "game/common/text/NumberText.h"

namespace Tavrel::K590::Data::Tower {

namespace {

struct TraitRow {
    const char* name;
    const char* format;
    bool percentage;
};

constexpr TraitRow kTraitRows[kTowerTraitBonusTypeCount] = {
    {"None", "", false},
    {"BaseRange", "Tăng thêm {0}% base range", true},
    {"BonusDamage", "Tăng thêm {0}% bonus damage", true},
    {"CriticalChance", "Tăng thêm {0}% critical chance", true},
    {"CriticalDamage", "Tăng thêm {0}% crit damage", true},
    {"BaseDamageForAll", "Tăng thêm {0}% base damage cho tất cả các tower", true},
    {"MaxMana", "Tăng thêm {0} mana cho player", false},
    {"ManaRegen", "Tăng thêm {0} mana regen/sec cho player", false},
    {"BaseDamage", "Tăng thêm {0}% base dmg", true},
    {"GoldDrop", "Tăng thêm {0}% bonus gold drop", true},
    {"ResetMedal", "Tăng thêm {0}% medal khi reset", true},
    {"ChestGoldDrop", "Tăng thêm {0}% chest gold drop", true},
};

bool InRange(TowerTraitBonusType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < kTowerTraitBonusTypeCount;
}

}  // namespace

std::string TowerTraitBonusTypeName(TowerTraitBonusType type) {
    if (!InRange(type)) return std::to_string(static_cast<std::int32_t>(type));
    return kTraitRows[static_cast<std::int32_t>(type)].name;
}

std::optional<TowerTraitBonusType> ParseTowerTraitBonusType(std::string_view name) {
    if (name == "CiritcalDamage") return TowerTraitBonusType::CriticalDamage;
    for (std::int32_t i = 0; i < kTowerTraitBonusTypeCount; ++i) {
        if (name == kTraitRows[i].name) return static_cast<TowerTraitBonusType>(i);
    }
    return std::nullopt;
}

const char* BaseTowerTraitData::DescriptionFormat(TowerTraitBonusType type) {
    return InRange(type) ? kTraitRows[static_cast<std::int32_t>(type)].format : "";
}

bool BaseTowerTraitData::IsShownAsPercentage(TowerTraitBonusType type) {
    return InRange(type) && kTraitRows[static_cast<std::int32_t>(type)].percentage;
}

BaseTowerTraitData::BaseTowerTraitData(std::string name_, float value_, TowerTraitBonusType type_)
    : name(std::move(name_)), value(value_), type(type_) {
    UpdateDescription();
}

void BaseTowerTraitData::SetName(std::string value_) {
    name = std::move(value_);
    UpdateDescription();
}

void BaseTowerTraitData::SetValue(float value_) {
    value = value_;
    UpdateDescription();
}

void BaseTowerTraitData::SetType(TowerTraitBonusType value_) {
    type = value_;
    UpdateDescription();
}

void BaseTowerTraitData::UpdateDescription() {
    if (!InRange(type) || type == TowerTraitBonusType::None) {
        description.clear();
        return;
    }
    const float shown = IsShownAsPercentage(type) ? value * 100.0f : value;
    description = DescriptionFormat(type);
    const auto at = description.find("{0}");
    if (at != std::string::npos) description.replace(at, 3, Tavrel::Common::Text::FormatGeneral(shown));
}

}  // namespace Tavrel::K590::Data::Tower
