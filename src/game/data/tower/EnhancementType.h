// The kinds of rank bonus a tower kind grants at the ranks listed in its enhancements, with the
// names the authored catalogue uses for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrel::K590::Data::Tower {

enum class EnhancementType : std::int32_t {
    None = 0,
    NormalEnemyDamage = 1,
    BossEnemyDamage = 2,
    BaseDamage = 3,
    BaseDamageByWave = 4,
    PoisonDamage = 5,
    OutputDamagePerKill = 6,
    OutputDamageAll = 7,
    MaxHPDamage = 8,
    RemainHPDamage = 9,
    TierUp = 10,
    AttackSpeed = 11,
    AttackSpeedAll = 12,
    MultiHit = 13,
    Range = 14,
    RangeAll = 15,
    CriticalChance = 16,
    CriticalChanceAll = 17,
    ManaRegen = 18,
    MaxMana = 19,
    Medal = 20,
    SplashRange = 21,
    GoldDrop = 22,
    GameSpeed = 23,
    CriticalDamage = 24,
    SkillCooldown = 25,
    SkillDuration = 26,
};

inline constexpr std::int32_t kEnhancementTypeCount = 27;

std::string EnhancementTypeName(EnhancementType type);
std::optional<EnhancementType> ParseEnhancementType(std::string_view name);

}  // namespace Tavrel::K590::Data::Tower
