// Names of the controller kinds and fire modes, as the catalogue writes them.
#include "game/data/tower/TowerModel.h"

namespace Tavrel::K590::Data::Tower {

namespace {
// Converts controller kinds and fire modes to catalogue text and back, using one name array per
// enum, indexed by the enum's number. Writing and parsing share the same array, so its order must
// match the enum values: swapping two entries would change what existing catalogue names parse to.
constexpr const char* kControllerNames[kTowerControllerKindCount] = {"Direct", "Projectile", "Beam",
                                                                     "RotationProjectile", "RotationBeam"};
constexpr const char* kFireModeNames[kTowerFireModeCount] = {"Single", "Simultaneously", "Sequentially"};
}  // namespace

std::string TowerControllerKindName(TowerControllerKind kind) {
    const auto value = static_cast<std::int32_t>(kind);
    // A number outside the enum becomes its decimal text, so 7 gives "7"; the parser below accepts
    // only the listed names and returns nothing for such text.
    return value >= 0 && value < kTowerControllerKindCount ? kControllerNames[value] : std::to_string(value);
}

std::optional<TowerControllerKind> ParseTowerControllerKind(std::string_view name) {
    for (std::int32_t i = 0; i < kTowerControllerKindCount; ++i) {
        if (name == kControllerNames[i]) return static_cast<TowerControllerKind>(i);
    }
    return std::nullopt;
}

std::string TowerFireModeName(TowerFireMode mode) {
    const auto value = static_cast<std::int32_t>(mode);
    return value >= 0 && value < kTowerFireModeCount ? kFireModeNames[value] : std::to_string(value);
}

std::optional<TowerFireMode> ParseTowerFireMode(std::string_view name) {
    for (std::int32_t i = 0; i < kTowerFireModeCount; ++i) {
        if (name == kFireModeNames[i]) return static_cast<TowerFireMode>(i);
    }
    return std::nullopt;
}

}  // namespace Tavrel::K590::Data::Tower
