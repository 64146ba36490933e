// The player's towers for map tests: owned towers by name, and a switch for whether any waits for a
// pedestal.
#pragma once

#include "game/battle/ITowerCollection.h"
#include "game/data/tower/TowerData.h"

#include <map>
#include <memory>
#include <string>

namespace K590Test {

struct FakeCollection : Tavrel::K590::Interfaces::ITowerCollection {
    Tavrel::K590::Data::Tower::TowerData* OwnedTower(const std::string& name) override {
        const auto found = towers.find(name);
        return found == towers.end() ? nullptr : found->second.get();
    }
    bool HasDormantTowers() const override { return dormant; }
    Tavrel::Engine::Event<>& OnReceiveAdditionalTower() override { return received; }

    std::map<std::string, std::unique_ptr<Tavrel::K590::Data::Tower::TowerData>> towers;
    bool dormant = true;
    Tavrel::Engine::Event<> received;
};

}  // namespace K590Test
