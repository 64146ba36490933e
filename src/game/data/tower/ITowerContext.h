// What an owned tower reads from the rest of the game, and where it sends the bonuses that act on
// the player rather than on itself. The player controller implements it (it holds the player-wide
// modifiers and reaches the game manager's tables and global damage bonus); BasicTowerContext serves
// tools and tests that run without one.
#pragma once

#include <cstdint>

namespace Tavrel::K590::Data::Colors {
class TowerRarityColor;
class TowerTypeColor;
}  // namespace Tavrel::K590::Data::Colors

namespace Tavrel::K590::Data::Tower {

class TowersDataBank;
class DamageData;
class LevelUpCostData;
class EnhanceCostData;
class ITowerSkillSource;

// The game manager's authored tables a tower computes with. Any may be missing; the computations
// that need a missing one are skipped.
struct TowerTables {
    const TowersDataBank* towersDataBank = nullptr;
    const DamageData* towerDamageData = nullptr;
    const LevelUpCostData* towerLevelUpCost = nullptr;
    const EnhanceCostData* towerEnhanceCost = nullptr;
    const Colors::TowerRarityColor* towerRarityColors = nullptr;
    const Colors::TowerTypeColor* towerTypeColors = nullptr;
    // The tower skills: every owned tower gets its own instance of its kind's skill from here.
    const ITowerSkillSource* towerSkills = nullptr;
};

// The player-wide terms of a tower's statistics (the player's upgrades and running skills).
struct TowerModifiers {
    float attackSpeedModifier = 0.0f;
    float quickenPercentage = 1.0f;
    float rangeModifier = 1.0f;
    float criticalChanceModifier = 0.0f;
    float moralePercentage = 0.0f;
    float criticalDamageModifier = 1.0f;
    float overclockPercentage = 1.0f;
};

// The bonuses of traits and enhancements that act beyond the tower. Each adds `value` to the named
// player, profile or game value; the receiver recomputes what depends on it.
enum class PlayerBonusType : std::int32_t {
    DamageModifier = 0,             // profile damage modifier; the global damage bonus is recomputed
    AttackSpeedModifier = 1,        // player-wide attack speed; every owned tower's interval recomputed
    RangeModifier = 2,              // player-wide range multiplier; every owned tower's range recomputed
    CriticalChanceModifier = 3,     // player-wide critical chance; every owned tower's chance recomputed
    MaxManaPercentageModifier = 4,  // fraction of the base maximum mana
    MaxManaModifier = 5,            // absolute maximum mana
    ManaRegenModifier = 6,          // mana regenerated per second
    MedalModifier = 7,              // medals received
    GoldDropModifier = 8,           // profile gold drop modifier; the kill gold is recomputed
    GoldPurchaseModifier = 9,       // gold from chests
    GameSpeedBonus = 10,            // the game manager's global game speed bonus; nothing recomputed
    CriticalDamageModifier = 11,    // player-wide critical damage; every owned tower's multiplier recomputed
};

class ITowerContext {
public:
    virtual ~ITowerContext() = default;

    virtual const TowerTables& Tables() const = 0;
    // The game manager's global damage bonus (1 is neutral).
    virtual float GlobalDamageBonus() const = 0;
    virtual const TowerModifiers& PlayerModifiers() const = 0;
    virtual void ApplyPlayerBonus(PlayerBonusType type, float value) = 0;
};

}  // namespace Tavrel::K590::Data::Tower
