// MapLayout: the authored layout of the battlefield — the pedestal slots with their positions, how
// many of them a new session uses, and the waypoints of the ground path and of the air path. A plain
// record: the map controller builds the scene from it.
#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Tavrel::K590::Map {

struct PedestalPlacement {
    std::int32_t index = 0;  // equals the slot's position in the map's pedestal list
    Tavrel::Engine::Vector3 position;
};

class MapLayout {
public:
    // The fewest pedestal slots a map may have.
    static constexpr std::int32_t MinimumPedestals = 12;
    // The side of the square of ground a pedestal and its tower take (the pedestal's collider): two
    // pedestals whose squares overlap, centres nearer than this along both x and z, cannot both be played.
    static constexpr float PedestalFootprint = 4.0f;
    // The side of the square an enemy at scale 1 takes (the enemy's collider); a path must be at least
    // as long as its largest enemy, scale included.
    static constexpr float EnemyFootprint = 1.0f;
    // The map area: every pedestal and waypoint lies within this distance of the centre along x and z,
    // and at a height from 0 up to MapAreaHeight.
    static constexpr float MapAreaHalfSize = 30.0f;
    static constexpr float MapAreaHeight = 10.0f;

    std::int32_t MaximumPedestals() const { return maximumPedestals; }
    void SetMaximumPedestals(std::int32_t value) { maximumPedestals = value; }
    const std::vector<PedestalPlacement>& Pedestals() const { return pedestals; }
    void SetPedestals(std::vector<PedestalPlacement> value) { pedestals = std::move(value); }
    const std::vector<Tavrel::Engine::Vector3>& GroundWayPoints() const { return groundWayPoints; }
    void SetGroundWayPoints(std::vector<Tavrel::Engine::Vector3> value) { groundWayPoints = std::move(value); }
    const std::vector<Tavrel::Engine::Vector3>& AirWayPoints() const { return airWayPoints; }
    void SetAirWayPoints(std::vector<Tavrel::Engine::Vector3> value) { airWayPoints = std::move(value); }
    // The waypoints a kind follows: the air path for flying kinds, else the ground path.
    const std::vector<Tavrel::Engine::Vector3>& WayPoints(bool isFlying) const {
        return isFlying ? airWayPoints : groundWayPoints;
    }

    // The length of the straight lines through the waypoints.
    static float PathLength(const std::vector<Tavrel::Engine::Vector3>& wayPoints);

private:
    std::int32_t maximumPedestals = 9;
    std::vector<PedestalPlacement> pedestals;
    std::vector<Tavrel::Engine::Vector3> groundWayPoints;
    std::vector<Tavrel::Engine::Vector3> airWayPoints;
};

}  // namespace Tavrel::K590::Map
