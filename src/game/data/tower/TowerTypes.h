// The type flags of a tower kind (a kind may carry several) and the flag operations on them. Only
// Splash and Multi change how a tower fights; the others classify and colour the kind's name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrel::K590::Data::Tower {

enum class TowerTypes : std::int32_t {
    None = 0,
    Normal = 1,
    Frost = 2,
    Splash = 4,
    Poison = 8,
    Multi = 16,
    Sniper = 32,
    Speed = 64,
    Chaos = 128,
};

constexpr TowerTypes operator|(TowerTypes a, TowerTypes b) {
    return static_cast<TowerTypes>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr TowerTypes operator&(TowerTypes a, TowerTypes b) {
    return static_cast<TowerTypes>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr TowerTypes operator^(TowerTypes a, TowerTypes b) {
    return static_cast<TowerTypes>(static_cast<std::int32_t>(a) ^ static_cast<std::int32_t>(b));
}
constexpr TowerTypes operator~(TowerTypes a) { return static_cast<TowerTypes>(~static_cast<std::int32_t>(a)); }

// The eight flags in display order.
inline constexpr TowerTypes kTowerTypeFlags[8] = {TowerTypes::Normal, TowerTypes::Frost,  TowerTypes::Splash,
                                                  TowerTypes::Poison, TowerTypes::Multi,  TowerTypes::Sniper,
                                                  TowerTypes::Speed,  TowerTypes::Chaos};

struct TowerTypesExtension {
    static constexpr TowerTypes SetFlag(TowerTypes types, TowerTypes flag) { return types | flag; }
    static constexpr TowerTypes RemoveFlag(TowerTypes types, TowerTypes flag) { return types & ~flag; }
    // Every bit of `flag` must be present, so None is always present.
    static constexpr bool HasFlag(TowerTypes types, TowerTypes flag) { return (types & flag) == flag; }
    static constexpr TowerTypes ToggleFlag(TowerTypes types, TowerTypes flag) { return types ^ flag; }
};

// The member name of one flag ("Frost"); anything else gives its number as text.
std::string TowerTypeName(TowerTypes flag);
// The flag of a member name (None included), or nothing for an unknown name.
std::optional<TowerTypes> ParseTowerType(std::string_view name);

}  // namespace Tavrel::K590::Data::Tower
