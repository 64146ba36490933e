// The evolution points held for one owned tower kind: every copy of the tower received adds one,
// and a grade-up spends what the next grade asks. Saved with the profile as {"towerName", "point"}.
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::Player {

class EvolutionPoint {
public:
    EvolutionPoint() = default;
    EvolutionPoint(std::string towerName, std::int32_t point) : towerName(std::move(towerName)), point(point) {}

    const std::string& TowerName() const { return towerName; }
    std::int32_t Point() const { return point; }
    void SetPoint(std::int32_t value) { point = value; }

private:
    std::string towerName;
    std::int32_t point = 0;
};

void to_json(Tavrel::Engine::Json& json, const EvolutionPoint& evolutionPoint);
// An empty tower name or negative points are an error naming the path.
EvolutionPoint ReadEvolutionPoint(const Tavrel::Engine::JsonReader& reader);

}  // namespace Tavrel::K590::Player
