// The model of a tower kind at one grade, as the catalogue authors it: the id of the template the
// front end draws, which controller fights with it, how it fires and from how many muzzles.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrel::K590::Data::Tower {

// Which tower controller a template builds: instant hits, homing projectiles, a continuous beam, or
// a projectile or beam tower whose turret spins instead of aiming.
enum class TowerControllerKind : std::int32_t {
    Direct = 0,
    Projectile = 1,
    Beam = 2,
    RotationProjectile = 3,
    RotationBeam = 4,
};

inline constexpr std::int32_t kTowerControllerKindCount = 5;

enum class TowerFireMode : std::int32_t {
    Single = 0,
    Simultaneously = 1,
    Sequentially = 2,
};

inline constexpr std::int32_t kTowerFireModeCount = 3;

struct TowerModel {
    std::string id;
    TowerControllerKind controller = TowerControllerKind::Direct;
    TowerFireMode fireMode = TowerFireMode::Single;
    std::int32_t muzzles = 1;

    // A beam always fires in Single mode.
    bool IsBeam() const { return controller == TowerControllerKind::Beam || controller == TowerControllerKind::RotationBeam; }
};

std::string TowerControllerKindName(TowerControllerKind kind);
std::optional<TowerControllerKind> ParseTowerControllerKind(std::string_view name);
std::string TowerFireModeName(TowerFireMode mode);
std::optional<TowerFireMode> ParseTowerFireMode(std::string_view name);

}  // namespace Tavrel::K590::Data::Tower
