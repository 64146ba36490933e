// Names of the tower rarities, for display and for the authored catalogue.
#include "game/data/tower/TowerRarity.h"

namespace Tavrel::K590::Data::Tower {

namespace {
constexpr const char* kRarityNames[kTowerRarityCount] = {"Common", "Uncommon", "Rare", "Epic", "Legendary", "Mystical"};
}

std::string TowerRarityName(TowerRarity rarity) {
    const auto value = static_cast<std::int32_t>(rarity);
    if (value < 0 || value >= kTowerRarityCount) return std::to_string(value);
    return kRarityNames[value];
}

std::optional<TowerRarity> ParseTowerRarity(std::string_view name) {
    for (std::int32_t i = 0; i < kTowerRarityCount; ++i) {
        if (name == kRarityNames[i]) return static_cast<TowerRarity>(i);
    }
    return std::nullopt;
}

}  // namespace Tavrel::K590::Data::Tower
