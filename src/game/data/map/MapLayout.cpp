// The length of a path through its waypoints.
#include "game/data/map/MapLayout.h"

namespace Tavrel::K590::Map {

float MapLayout::PathLength(const std::vector<Tavrel::Engine::Vector3>& wayPoints) {
    float length = 0.0f;
    for (std::size_t i = 1; i < wayPoints.size(); ++i) length += Tavrel::Engine::Vector3::Distance(wayPoints[i - 1], wayPoints[i]);
    return length;
}

}  // namespace Tavrel::K590::Map
