// The tower catalogue: every kind, grouped by rarity in authored order, the two trait pools that
// level milestones draw from, and the look-up of a kind by name, built when the catalogue is made.
#pragma once

#include "game/data/tower/BaseTowerData.h"
#include "game/data/tower/BaseTowerTraitData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tavrel::Engine {
class Random;
}

namespace Tavrel::K590::Data::Tower {

class TowersDataBank {
public:
    TowersDataBank() = default;
    // Kinds are sorted into the six rarity lists in the given order. Throws std::invalid_argument
    // naming the first duplicate kind name.
    TowersDataBank(std::vector<BaseTowerData> towers, std::vector<BaseTowerTraitData> commonTraits,
                   std::vector<BaseTowerTraitData> specialTraits);

    // Kinds and traits are referred to by address, so the catalogue moves but is never copied.
    TowersDataBank(const TowersDataBank&) = delete;
    TowersDataBank& operator=(const TowersDataBank&) = delete;
    TowersDataBank(TowersDataBank&&) = default;
    TowersDataBank& operator=(TowersDataBank&&) = default;

    const std::vector<BaseTowerData>& Towers(TowerRarity rarity) const;
    const std::vector<BaseTowerData>& CommonTowers() const { return Towers(TowerRarity::Common); }
    const std::vector<BaseTowerData>& UncommonTowers() const { return Towers(TowerRarity::Uncommon); }
    const std::vector<BaseTowerData>& RareTowers() const { return Towers(TowerRarity::Rare); }
    const std::vector<BaseTowerData>& EpicTowers() const { return Towers(TowerRarity::Epic); }
    const std::vector<BaseTowerData>& LegendaryTowers() const { return Towers(TowerRarity::Legendary); }
    const std::vector<BaseTowerData>& MysticalTowers() const { return Towers(TowerRarity::Mystical); }
    std::int32_t TotalCommonTowers() const { return Count(TowerRarity::Common); }
    std::int32_t TotalUncommonTowers() const { return Count(TowerRarity::Uncommon); }
    std::int32_t TotalRareTowers() const { return Count(TowerRarity::Rare); }
    std::int32_t TotalEpicTowers() const { return Count(TowerRarity::Epic); }
    std::int32_t TotalLegendaryTowers() const { return Count(TowerRarity::Legendary); }
    std::int32_t TotalMysticalTowers() const { return Count(TowerRarity::Mystical); }
    std::int32_t TotalTowers() const { return static_cast<std::int32_t>(towers.size()); }

    const std::vector<BaseTowerTraitData>& CommonTraits() const { return commonTraits; }
    const std::vector<BaseTowerTraitData>& SpecialTraits() const { return specialTraits; }

    // The kind of that name, or none.
    const BaseTowerData* operator[](std::string_view name) const;
    // The model of that kind at a grade, or none.
    const TowerModel* Model(std::string_view name, std::int32_t grade) const;

    // The trait a level grants: a special one at multiples of 100, a common one at other multiples
    // of 25, none otherwise. An empty pool at a milestone throws std::out_of_range.
    const BaseTowerTraitData* GetTrait(std::int32_t level, Tavrel::Engine::Random& random) const;
    // The trait of that name, special pool first; none for an empty or unknown name.
    const BaseTowerTraitData* GetTrait(std::string_view name) const;

    static bool IsTraitLevel(std::int32_t level) { return level > 0 && level % 25 == 0; }

private:
    std::int32_t Count(TowerRarity rarity) const { return static_cast<std::int32_t>(Towers(rarity).size()); }
    void ConstructDictionary();

    std::vector<BaseTowerData> byRarity[kTowerRarityCount];
    std::vector<BaseTowerTraitData> commonTraits;
    std::vector<BaseTowerTraitData> specialTraits;
    std::unordered_map<std::string, const BaseTowerData*> towers;
};

}  // namespace Tavrel::K590::Data::Tower
