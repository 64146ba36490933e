// Finding placed towers on the map by area: what the aura skills ask of the battlefield.
#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace Tavrel::K590::Tower {
class TowerController;
}

namespace Tavrel::K590::Interfaces {

class ITowerFinder {
public:
    virtual ~ITowerFinder() = default;
    // The towers standing on pedestals, ready to fight, whose bounds meet the box of full size
    // `size` around `center`.
    virtual std::vector<Tower::TowerController*> GetTowers(Tavrel::Engine::Vector3 center, Tavrel::Engine::Vector3 size) const = 0;
};

}  // namespace Tavrel::K590::Interfaces
