// How each tower and enemy kind looks, as the catalogues author it in a "look" block: the shapes
// the front end draws a kind with, its accent colour and its emblem, so that no two kinds look alike.
// The readers here check every shape name against the lists below.
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace Tavrel::K590::Data {

// The base a turret stands on.
enum class TowerBody : std::int32_t { Round, Square, Hexagon, Octagon, Diamond, Gear };
// What sits on the base and turns to aim.
enum class TowerBarrel : std::int32_t { Gun, Cannon, Mortar, Rail, Prong, Coil, Dish, Orb, Launcher, Blade };
// The mark on top of the turret.
enum class TowerEmblem : std::int32_t { None, Ring, Cross, Bolt, Snowflake, Flame, Drop, Eye, Star, Chevron };

inline constexpr std::int32_t kTowerBodyCount = 6;
inline constexpr std::int32_t kTowerBarrelCount = 10;
inline constexpr std::int32_t kTowerEmblemCount = 10;

struct TowerLook {
    static constexpr std::int32_t kMostBarrels = 4;

    TowerBody body = TowerBody::Round;
    TowerBarrel barrel = TowerBarrel::Gun;
    std::int32_t barrels = 1;
    // 0xRRGGBB.
    std::uint32_t accent = 0x404650;
    TowerEmblem emblem = TowerEmblem::None;

    bool operator==(const TowerLook& other) const {
        return std::tie(body, barrel, barrels, accent, emblem) == std::tie(other.body, other.barrel, other.barrels, other.accent, other.emblem);
    }
    // Every field in one number, for caches keyed by look.
    std::uint32_t Key() const;
};

enum class EnemyBody : std::int32_t { Round, Oval, Square, Spiky, Shell, Wedge, Blob };
// What it moves with: drawn under or beside the body.
enum class EnemyLimbs : std::int32_t { None, Legs, Wings, Arms, Tail, Tentacles };
// What crowns its head.
enum class EnemyCrest : std::int32_t { None, Horns, Crown, Antennae, Fin, Plume };

inline constexpr std::int32_t kEnemyBodyCount = 7;
inline constexpr std::int32_t kEnemyLimbsCount = 6;
inline constexpr std::int32_t kEnemyCrestCount = 6;

struct EnemyLook {
    static constexpr float kSmallestSize = 0.5f;
    static constexpr float kLargestSize = 2.0f;

    EnemyBody body = EnemyBody::Round;
    EnemyLimbs limbs = EnemyLimbs::None;
    EnemyCrest crest = EnemyCrest::None;
    // 0xRRGGBB.
    std::uint32_t accent = 0xF0E0A0;
    // Drawn size against the kind's body radius.
    float size = 1.0f;

    bool operator==(const EnemyLook& other) const {
        return std::tie(body, limbs, crest, accent, size) == std::tie(other.body, other.limbs, other.crest, other.accent, other.size);
    }
    std::uint32_t Key() const;
};

std::string TowerBodyName(TowerBody value);
std::string TowerBarrelName(TowerBarrel value);
std::string TowerEmblemName(TowerEmblem value);
std::string EnemyBodyName(EnemyBody value);
std::string EnemyLimbsName(EnemyLimbs value);
std::string EnemyCrestName(EnemyCrest value);

// The "look" block of the kind `kind`; a problem throws a JsonError at its member, naming the kind
// and, for a shape, every name it may take.
TowerLook ReadTowerLook(const Tavrel::Engine::JsonReader& reader, const std::string& kind);
EnemyLook ReadEnemyLook(const Tavrel::Engine::JsonReader& reader, const std::string& kind);

}  // namespace Tavrel::K590::Data
