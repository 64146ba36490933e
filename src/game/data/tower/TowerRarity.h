// The rarity of a tower kind. Its number matters: a tower's starting tier is its rarity plus its
// grade, and towers of a higher rarity sort first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrel::K590::Data::Tower {

enum class TowerRarity : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mystical = 5,
};

inline constexpr std::int32_t kTowerRarityCount = 6;

// The member name ("Epic"); a value outside the enumeration gives its number as text.
std::string TowerRarityName(TowerRarity rarity);
// The rarity of a member name, or nothing for an unknown name.
std::optional<TowerRarity> ParseTowerRarity(std::string_view name);

}  // namespace Tavrel::K590::Data::Tower
