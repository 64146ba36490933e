// The authored flight of one air-drop crate: where it appears, the waypoints it flies through, and
// the game-time seconds the whole flight takes.
#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace Tavrel::K590::Data::Boosters {

struct AirDropFlight {
    Tavrel::Engine::Vector3 startPosition;
    std::vector<Tavrel::Engine::Vector3> path;
    float duration = 10.0f;
};

}  // namespace Tavrel::K590::Data::Boosters
