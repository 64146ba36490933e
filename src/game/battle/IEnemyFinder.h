// Finding enemies on the map by area: what towers and skills ask of the battlefield.
#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace Tavrel::K590::Enemy {
class EnemyController;
}

namespace Tavrel::K590::Interfaces {

class IEnemyFinder {
public:
    virtual ~IEnemyFinder() = default;
    // The walking regular enemies that can be affected and whose bounds meet the box of full size
    // `size` around `center`.
    virtual std::vector<Enemy::EnemyController*> GetEnemies(Tavrel::Engine::Vector3 center, Tavrel::Engine::Vector3 size) const = 0;
};

}  // namespace Tavrel::K590::Interfaces
