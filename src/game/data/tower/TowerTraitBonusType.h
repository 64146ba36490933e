// The kinds of trait a tower draws at its level milestones, with the names the authored trait pools
// use for them. The numbers never change. Older pools spelt CriticalDamage "CiritcalDamage": that
// name still reads as it, and the name written is the right one.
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
    CriticalDamage = 4,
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
// Also takes the older "CiritcalDamage".
std::optional<TowerTraitBonusType> ParseTowerTraitBonusType(std::string_view name);

}  // namespace Tavrel::K590::Data::Tower
