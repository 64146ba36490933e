// Reads the map layout file and checks it: at least twelve pedestal slots, each index equal to its
// place in the list, no two whose footprints overlap, a sensible number of slots per session, every
// point inside the map area, and two paths through two distinct waypoints or more, each at least as
// long as the largest enemy that walks or flies it.
#pragma once

#include "engine/json/Json.h"
#include "game/data/map/MapLayout.h"
#include "game/data/AssetReport.h"

#include <string>

namespace Tavrel::K590::Map {

// The size of the largest enemy on each path (MapLayout::EnemyFootprint times its scale).
struct PathEnemySizes {
    float ground = MapLayout::EnemyFootprint;
    float air = MapLayout::EnemyFootprint;
};

// Every problem found is added to `report` under `file`; what could be read is returned.
MapLayout ReadMapLayout(const Tavrel::Engine::JsonReader& root, const std::string& file, Data::AssetReport& report,
                        const PathEnemySizes& enemySizes = {});

}  // namespace Tavrel::K590::Map
