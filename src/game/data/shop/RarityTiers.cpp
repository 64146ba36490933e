// Thresholds of the rarity tiers and the draw through them, rarest first.
#include "game/data/shop/RarityTiers.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Shop {

using Tower::TowerRarity;

// Runs from Mystical down to `rarity`, so thresholds grow toward Common. With Mystical 5, Rare 25
// and Common 70 they are 5, 30 and 100.
float RarityTiers::Threshold(TowerRarity rarity) const {
    if (!(*this)[rarity].has) return 0.0f;
    float sum = 0.0f;
    for (auto index = static_cast<int>(TowerRarity::Mystical); index >= static_cast<int>(rarity); --index) {
        const auto& tier = tiers[static_cast<std::size_t>(index)];
        if (tier.has) sum += tier.percentage;
    }
    return sum;
}

std::string RarityTiers::Pick(float roll, Tavrel::Engine::Random& random) const {
    for (auto index = static_cast<int>(TowerRarity::Mystical); index >= 0; --index) {
        const auto rarity = static_cast<TowerRarity>(index);
        const auto& tier = (*this)[rarity];
        // A roll equal to the threshold still falls to the tier. With thresholds 5, 30 and 100, a
        // roll of 20 passes over Mystical and stops at Rare, while 5 stays with Mystical.
        if (!tier.has || Threshold(rarity) < roll) continue;
        if (tier.towers.empty()) throw std::out_of_range("IList is null or empty");
        return tier.towers[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(tier.towers.size())))];
    }
    throw std::out_of_range("Must has a type with 100% chance");
}

}  // namespace Tavrel::K590::Data::Shop
