// The kinds of trait a tower draws at its level milestones, with the names the authored trait pools
// use for them. `CiritcalDamage` keeps the name the saved data and the pools have always used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrel::K590::Data::Tower {

enum class TowerTraitBonusType : std::int32_t {
    None = 0,
    BaseRange = 1,
    BonusDamage = 2,
    CriticalChance = 3,
    CiritcalDamage = 4,
    BaseDamageForAll = 5,
    MaxMana = 6,
    ManaRegen = 7,
    BaseDamage = 8,
    GoldDrop = 9,
    ResetMedal = 10,
    ChestGoldDrop = 11,
};

inline constexpr std::int32_t kTowerTraitBonusTypeCount = 12;

std::string TowerTraitBonusTypeName(TowerTraitBonusType type);
std::optional<TowerTraitBonusType> ParseTowerTraitBonusType(std::string_view name);

}  // namespace Tavrel::K590::Data::Tower
