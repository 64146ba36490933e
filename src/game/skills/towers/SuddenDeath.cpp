// The sudden death hit: a regular enemy killed outright, a boss losing a share of its hit points.
#include "game/skills/towers/SuddenDeath.h"

#include "game/battle/enemy/EnemyController.h"

namespace Tavrel::K590::Data::Skills::Towers {

void SuddenDeath::Strike(TowerController&, EnemyController& enemy) {
    enemy.ReceiveDamage(enemy.IsBoss() ? enemy.MaximumHP() * percentage : enemy.MaximumHP());
}

}  // namespace Tavrel::K590::Data::Skills::Towers
