// The catalogue's grouping by rarity, its name look-up and its trait draws.
#include "game/data/tower/TowersDataBank.h"

#include "engine/random/Random.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Tower {

namespace {

// Sorts the authored kinds into one list per rarity, indexes them by name, and draws or finds pool
// traits. The constructor fills all the lists before it builds the index, because the index stores
// addresses of elements inside those vectors; adding a kind later could reallocate a list and
// leave the addresses dangling. Draws choose a pool from the level and an entry from the random
// source, while look-ups by name scan the pools in order.
const BaseTowerTraitData& PickRandom(const std::vector<BaseTowerTraitData>& pool, Tavrel::Engine::Random& random) {
    if (pool.empty()) throw std::out_of_range("IList is null or empty");
    return pool[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(pool.size())))];
}

const BaseTowerTraitData* FindByName(const std::vector<BaseTowerTraitData>& pool, std::string_view name) {
    for (const auto& trait : pool) {
        if (trait.Name() == name) return &trait;
    }
    return nullptr;
}

}  // namespace

TowersDataBank::TowersDataBank(std::vector<BaseTowerData> kinds, std::vector<BaseTowerTraitData> commonTraits_,
                               std::vector<BaseTowerTraitData> specialTraits_)
    : commonTraits(std::move(commonTraits_)), specialTraits(std::move(specialTraits_)) {
    for (auto& kind : kinds) {
        const auto rarity = static_cast<std::int32_t>(kind.Rarity());
        // Checked before the number is used as an array index; a negative or too large rarity
        // would otherwise reach outside byRarity.
        if (rarity < 0 || rarity >= kTowerRarityCount) {
            throw std::invalid_argument("TowerRarity = " + std::to_string(rarity) + " is not supported");
        }
        byRarity[rarity].push_back(std::move(kind));
    }
    ConstructDictionary();
}

void TowersDataBank::ConstructDictionary() {
    towers.clear();
    for (const auto& list : byRarity) {
        for (const auto& kind : list) {
            // The insertion fails when the name is already taken, even by a kind of another
            // rarity, so names must be unique across the whole catalogue.
            if (!towers.emplace(kind.Name(), &kind).second) {
                throw std::invalid_argument("Duplicate tower name " + kind.Name());
            }
        }
    }
}

const std::vector<BaseTowerData>& TowersDataBank::Towers(TowerRarity rarity) const {
    const auto value = static_cast<std::int32_t>(rarity);
    if (value < 0 || value >= kTowerRarityCount) {
        throw std::invalid_argument("TowerRarity = " + std::to_string(value) + " is not supported");
    }
    return byRarity[value];
}

const BaseTowerData* TowersDataBank::operator[](std::string_view name) const {
    const auto found = towers.find(std::string(name));
    return found != towers.end() ? found->second : nullptr;
}

const TowerModel* TowersDataBank::Model(std::string_view name, std::int32_t grade) const {
    const auto* kind = (*this)[name];
    return kind != nullptr ? kind->Model(grade) : nullptr;
}

const BaseTowerTraitData* TowersDataBank::GetTrait(std::int32_t level, Tavrel::Engine::Random& random) const {
    if (level <= 0) return nullptr;
    // Tested before 25 because every multiple of 100 is also a multiple of 25: level 200 draws a
    // special trait, level 75 a common one, level 30 none.
    if (level % 100 == 0) return &PickRandom(specialTraits, random);
    if (level % 25 == 0) return &PickRandom(commonTraits, random);
    return nullptr;
}

const BaseTowerTraitData* TowersDataBank::GetTrait(std::string_view name) const {
    if (name.empty()) return nullptr;
    if (const auto* special = FindByName(specialTraits, name)) return special;
    return FindByName(commonTraits, name);
}

}  // namespace Tavrel::K590::Data::Tower
