// Reads the map layout file and checks it: at least twelve pedestal slots, each index equal to its
// place in the list, a sensible number of slots per session, and two paths of two waypoints or more.
#pragma once

#include "engine/json/Json.h"
#include "game/data/map/MapLayout.h"
#include "game/data/AssetReport.h"

#include <string>

namespace Tavrel::K590::Map {

// Every problem found is added to `report` under `file`; what could be read is returned.
MapLayout ReadMapLayout(const Tavrel::Engine::JsonReader& root, const std::string& file, Data::AssetReport& report);

}  // namespace Tavrel::K590::Map
