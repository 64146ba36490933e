// Held traits: construction from a pool trait, the lazy look-up by name, and the saved form.
#include "game/data/tower/TowerTrait.h"

#include "game/data/tower/TowersDataBank.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Tower {

// Builds a held trait from a pool trait, finds the pool trait again by name, and converts the held
// trait to and from JSON. Only the name and multiplier are written, so a trait read back starts
// with a null pointer, which Bonus fills through BaseData.
TowerTrait::TowerTrait(const BaseTowerTraitData* trait) {
    if (trait == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'trait')");
    traitName = trait->Name();
    times = 1.0f;
    baseData = trait;
}

const BaseTowerTraitData* TowerTrait::BaseData(const TowersDataBank* bank) const {
    // A failed look-up leaves the pointer null, so a later call with a catalogue searches again.
    if (baseData == nullptr && bank != nullptr) baseData = bank->GetTrait(traitName);
    return baseData;
}

float TowerTrait::Bonus(const TowersDataBank* bank) const {
    const auto* trait = BaseData(bank);
    return trait != nullptr ? trait->Value() * times : 0.0f;
}

void to_json(Tavrel::Engine::Json& json, const TowerTrait& trait) {
    json = Tavrel::Engine::Json::object();
    json["traitName"] = trait.TraitName();
    json["times"] = trait.Times();
}

TowerTrait ReadTowerTrait(const Tavrel::Engine::JsonReader& reader) {
    reader.ExpectObject();
    TowerTrait trait;
    trait.traitName = reader["traitName"].AsString();
    trait.times = reader.GetFloat("times", 1.0f);
    return trait;
}

}  // namespace Tavrel::K590::Data::Tower
