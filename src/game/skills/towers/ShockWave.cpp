// The shock wave's hit: a share of the enemy's maximum hit points.
#include "game/skills/towers/ShockWave.h"

#include "game/battle/enemy/EnemyController.h"

namespace Tavrel::K590::Data::Skills::Towers {

void ShockWave::Strike(TowerController&, EnemyController& enemy) { enemy.ReceiveDamage(enemy.MaximumHP() * percentage); }

}  // namespace Tavrel::K590::Data::Skills::Towers
