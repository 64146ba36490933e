// Names of the tower type flags, for display and for the authored catalogue.
#include "game/data/tower/TowerTypes.h"

namespace Tavrel::K590::Data::Tower {

namespace {
constexpr const char* kTypeNames[8] = {"Normal", "Frost", "Splash", "Poison", "Multi", "Sniper", "Speed", "Chaos"};
}

std::string TowerTypeName(TowerTypes flag) {
    if (flag == TowerTypes::None) return "None";
    for (int i = 0; i < 8; ++i) {
        if (flag == kTowerTypeFlags[i]) return kTypeNames[i];
    }
    return std::to_string(static_cast<std::int32_t>(flag));
}

std::optional<TowerTypes> ParseTowerType(std::string_view name) {
    if (name == "None") return TowerTypes::None;
    for (int i = 0; i < 8; ++i) {
        if (name == kTypeNames[i]) return kTowerTypeFlags[i];
    }
    return std::nullopt;
}

}  // namespace Tavrel::K590::Data::Tower
