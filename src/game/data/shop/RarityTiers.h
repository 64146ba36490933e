// The six rarity tiers a video or crate offer draws its tower from: each takes part or not, names its
// tower kinds and its share in percent. A tier's threshold adds the shares of it and every rarer tier
// taking part; a roll in [0, 100] falls to the rarest tier whose threshold reaches it.
#pragma once

#include "engine/random/Random.h"
#include "game/data/tower/TowerRarity.h"

#include <array>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Shop {

struct RarityTier {
    bool has = false;
    std::vector<std::string> towers;
    float percentage = 0.0f;
};

struct RarityTiers {
    // By rarity, Common first.
    std::array<RarityTier, 6> tiers;

    RarityTier& operator[](Tower::TowerRarity rarity) { return tiers[static_cast<std::size_t>(rarity)]; }
    const RarityTier& operator[](Tower::TowerRarity rarity) const { return tiers[static_cast<std::size_t>(rarity)]; }
    // 0 for a tier that does not take part.
    float Threshold(Tower::TowerRarity rarity) const;
    // The kind for a roll in [0, 100]: std::out_of_range "Must has a type with 100% chance" when no
    // tier reaches it, "IList is null or empty" when the tier has no kinds.
    std::string Pick(float roll, Tavrel::Engine::Random& random) const;
    std::string Draw(Tavrel::Engine::Random& random) const { return Pick(random.Range(0.0f, 100.0f), random); }
};

}  // namespace Tavrel::K590::Data::Shop
