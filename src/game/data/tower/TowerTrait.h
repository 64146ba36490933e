// A trait a tower holds: the name of the pool trait it drew and how many times it counts. Saved with
// the player profile as {"traitName", "times"}; the pool trait is looked up by name when first needed.
#pragma once

#include "engine/json/Json.h"
#include "game/data/tower/BaseTowerTraitData.h"

#include <string>

namespace Tavrel::K590::Data::Tower {

class TowersDataBank;

class TowerTrait {
public:
    TowerTrait() = default;
    // Throws std::invalid_argument for a missing trait.
    explicit TowerTrait(const BaseTowerTraitData* trait);

    const std::string& TraitName() const { return traitName; }
    float Times() const { return times; }
    void SetTimes(float value) { times = value; }

    // The pool trait of this name (special pool first, then common), kept once found; none when no
    // pool holds the name or there is no catalogue.
    const BaseTowerTraitData* BaseData(const TowersDataBank* bank) const;
    // The trait's value times `times`; 0 without a pool trait.
    float Bonus(const TowersDataBank* bank) const;

    friend bool operator==(const TowerTrait& a, const TowerTrait& b) {
        return a.traitName == b.traitName && a.times == b.times;
    }

private:
    friend TowerTrait ReadTowerTrait(const Tavrel::Engine::JsonReader& reader);

    std::string traitName;
    float times = 1.0f;
    mutable const BaseTowerTraitData* baseData = nullptr;
};

void to_json(Tavrel::Engine::Json& json, const TowerTrait& trait);
// Reads {"traitName", "times"}; errors name the reader's path.
TowerTrait ReadTowerTrait(const Tavrel::Engine::JsonReader& reader);

}  // namespace Tavrel::K590::Data::Tower
