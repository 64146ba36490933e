// Tower kinds and an enemy finder for tests that put towers in a scene by hand: a common kind of the
// given types and attack interval with a model for each grade, and a finder that answers the towers'
// range queries from the enemies the test made, as the map would.
#pragma once

#include "game/battle/IEnemyFinder.h"
#include "game/battle/enemy/EnemyController.h"
#include "game/data/tower/BaseTowerData.h"
#include "engine/geometry/Shapes.h"

#include <string>
#include <utility>
#include <vector>

namespace K590Test {

inline Tavrel::K590::Data::Tower::BaseTowerData TestTowerKind(
    const std::string& name, Tavrel::K590::Data::Tower::TowerTypes types, float attackInterval,
    std::vector<Tavrel::K590::Data::Tower::BaseEnhancementData> enhancements = {}) {
    using namespace Tavrel::K590::Data::Tower;
    BaseTowerData::Fields fields;
    fields.name = name;
    fields.rarity = TowerRarity::Common;
    fields.types = types;
    fields.damage = Tavrel::Common::Numerics::Big(10.0f);
    fields.upgradeCost = Tavrel::Common::Numerics::Big(10.0f);
    fields.range = 50;
    fields.attackInterval = attackInterval;
    fields.splashRange = 20.0f;
    fields.enhancements = std::move(enhancements);
    for (int grade = 1; grade <= 5; ++grade) fields.models.push_back({name + std::to_string(grade)});
    return BaseTowerData(std::move(fields));
}

struct BoxEnemyFinder : Tavrel::K590::Interfaces::IEnemyFinder {
    std::vector<Tavrel::K590::Enemy::EnemyController*> GetEnemies(Tavrel::Engine::Vector3 center,
                                                                   Tavrel::Engine::Vector3 size) const override {
        std::vector<Tavrel::K590::Enemy::EnemyController*> found;
        const auto box = Tavrel::Engine::Box::FromCenterSize(center, size);
        for (auto* enemy : all) {
            if (!enemy->IsDead() && enemy->IsInRange(box)) found.push_back(enemy);
        }
        return found;
    }
    std::vector<Tavrel::K590::Enemy::EnemyController*> all;
};

}  // namespace K590Test
