// The player's towers: the kinds owned with their evolution points, which stand on pedestals and
// which wait, what the purse covers for each, and the evolutions. The map sees it as the player's
// tower collection.
#pragma once

#include "engine/core/Event.h"
#include "game/battle/ITowerCollection.h"
#include "game/data/common/Upgrade.h"
#include "game/player/PlayerWideModifiers.h"
#include "game/player/ProfileStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::K590::Player {

class TowerRoster final : public Interfaces::ITowerCollection {
public:
    using TowerData = Data::Tower::TowerData;
    using TowerList = PlayerData::TowerList;

    // New towers are made from `modifiers`' tables and read the player-wide terms from it.
    TowerRoster(ProfileStore& profiles, PlayerWideModifiers& modifiers, const Tavrel::Engine::Log& log)
        : profiles(profiles), modifiers(modifiers), log(log) {}
    TowerRoster(const TowerRoster&) = delete;
    TowerRoster& operator=(const TowerRoster&) = delete;

    void AddTower(const std::string& towerName) { AddTower(towerName, 1); }
    // `amount` copies: an owned kind gains that many evolution points, a new kind is made with them.
    void AddTower(const std::string& towerName, std::int32_t amount);
    void AddTowers(const std::vector<std::string>& towerNames);
    void EquipTower(TowerData* tower);
    void UnEquipTower(TowerData* tower);
    bool IsTowerDeployed(const TowerData* tower) const;
    // Whether the purse covers the tower's price at that step and the step stays within the
    // highest level or rank. False for a missing tower or a value that is no step, as such a
    // purchase buys nothing.
    bool CanUpgrade(const TowerData* tower, Data::Common::Upgrade upgrade = Data::Common::Upgrade::x1) const;
    bool CanEnhance(const TowerData* tower, Data::Common::Upgrade upgrade = Data::Common::Upgrade::x1) const;
    // The points suffice and the tower is below its kind's last grade.
    bool CanEvolve(const TowerData* tower) const;
    void EvolveTower(TowerData* tower);

    TowerData* operator[](std::string_view towerName) const;
    // The evolution points held for the tower's kind.
    std::int32_t operator[](const TowerData* tower) const;

    std::int32_t TotalTowers() const;
    const TowerList& OwnedTowers() const;
    const TowerList& ActiveTowers() const;
    const TowerList& DormantTowers() const;
    const TowerList& RarityTowers(Data::Tower::TowerRarity rarity) const;
    // The catalogue has a kind of that name.
    bool IsTowerKind(std::string_view towerName) const;
    // Every tower kind of the catalogue is owned.
    bool IsFullTowers() const;
    void ComputeTowersDamage();

    // ITowerCollection: the map's view of the player's towers.
    TowerData* OwnedTower(const std::string& name) override { return (*this)[name]; }
    bool HasDormantTowers() const override { return !DormantTowers().empty(); }
    Tavrel::Engine::Event<>& OnReceiveAdditionalTower() override { return OnPlayerReceiveAdditionalTower; }

    Tavrel::Engine::Event<> OnPlayerReceiveAdditionalTower;
    // A tower's evolution points changed: received with a tower, or spent on an evolution.
    Tavrel::Engine::Event<const TowerData*> OnEvolutionPointsChanged;

private:
    ProfileStore& profiles;
    PlayerWideModifiers& modifiers;
    const Tavrel::Engine::Log& log;
};

}  // namespace Tavrel::K590::Player
