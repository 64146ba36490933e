// The saved form of a tower kind's evolution points.
#include "game/player/EvolutionPoint.h"

namespace Tavrel::K590::Player {

// Writes a tower's evolution points as a JSON object and reads them back, refusing an empty name
// or negative points.
void to_json(Tavrel::Engine::Json& json, const EvolutionPoint& evolutionPoint) {
    json = Tavrel::Engine::Json::object();
    json["towerName"] = evolutionPoint.TowerName();
    json["point"] = evolutionPoint.Point();
}

EvolutionPoint ReadEvolutionPoint(const Tavrel::Engine::JsonReader& reader) {
    reader.ExpectObject();
    std::string towerName = reader["towerName"].AsString();
    if (towerName.empty()) reader["towerName"].Fail("must not be empty");
    // A missing "point" counts as 0, so the negative check can fail only on a number that was
    // stored.
    const std::int32_t point = reader.GetInt("point", 0);
    if (point < 0) reader["point"].Fail("must not be negative");
    return EvolutionPoint(std::move(towerName), point);
}

}  // namespace Tavrel::K590::Player
