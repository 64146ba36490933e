// The destroyer's rise of the player-wide critical chance and damage, and their growth with the grade.
#include "game/skills/towers/Destroyer.h"

#include "game/data/tower/ITowerContext.h"

namespace Tavrel::K590::Data::Skills::Towers {

// Moves only the stored amounts; Adjust must use the same steps to keep the player's bonus level
// with them.
void Destroyer::Grow(std::int32_t levels) {
    critChance += static_cast<float>(levels) * critChanceIncrease;
    critDamage += static_cast<float>(levels) * critDamageIncrease;
}

bool Destroyer::Apply(TowerController&) { return Change(critChance, critDamage); }

// Adds just the growth, not the new totals, which would count Apply's share twice: two levels at
// the default step of 1.0 add 2.0 to each term.
void Destroyer::Adjust(std::int32_t levels) {
    Change(static_cast<float>(levels) * critChanceIncrease, static_cast<float>(levels) * critDamageIncrease);
}

bool Destroyer::Change(float chance, float damage) const {
    auto* player = Player();
    // Without a player neither term changes, and Apply passes the false on.
    if (player == nullptr) return false;
    player->ApplyPlayerBonus(Tower::PlayerBonusType::CriticalChanceModifier, chance);
    player->ApplyPlayerBonus(Tower::PlayerBonusType::CriticalDamageModifier, damage);
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
