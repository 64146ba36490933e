// What the tower detail and evolution views share: the grade stars, the filling of the labels'
// formats, and the turning copy of a tower's model that each of them shows.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/text/StringTable.h"
#include "game/data/tower/TowerData.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::UI::Tower {

// `grade` stars (at least one, at most six, then `overFormat` with the grades beyond six), drawn close.
std::string GradeStars(std::int32_t grade, const std::string& starSprite, const std::string& overFormat);
// The format with "{0}" (and "{1}") replaced.
std::string FillFormat(const std::string& format, const std::string& first, const std::string& second = std::string());
// Five lines: the damage of one hit, the damage per second, the attack interval, the range and the kinds it hits.
std::string TowerStatistics(const Data::Tower::TowerData& tower);
// The same, the kinds named in the language of `strings` ("towerType.Frost").
std::string TowerStatistics(const Data::Tower::TowerData& tower, const Tavrel::Engine::StringTable& strings);
// The tower's coloured kinds ("<color=#..>Normal</color>, ...") named in the language of `strings`.
std::string ShownTypes(const Data::Tower::TowerData& tower, const Tavrel::Engine::StringTable& strings);

// A view's copy of a tower's model: which template, where, how large, and how it turns. A new copy
// takes a new serial, so a view that keeps its copy is told apart from one that made it again.
struct ModelCopy {
    // The object's name: the tower's.
    std::string name;
    // The template's id (the model of the grade it shows), empty when the kind has none.
    std::string modelId;
    std::int32_t grade = 1;
    // How the kind is drawn.
    Data::TowerLook look;
    Tavrel::Engine::Vector3 position;
    Tavrel::Engine::Vector3 rotation;
    Tavrel::Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    // Turns by `spin` (degrees) every `spinSeconds`, linearly, forever.
    Tavrel::Engine::Vector3 spin{0.0f, 360.0f, 0.0f};
    float spinSeconds = 20.0f;
    std::uint64_t serial = 0;
};

// A new copy of the model of `grade` of the tower's kind.
ModelCopy MakeModelCopy(const Data::Tower::TowerData& tower, std::int32_t grade, std::uint64_t serial);

}  // namespace Tavrel::K590::UI::Tower
