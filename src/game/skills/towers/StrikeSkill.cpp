// The strike on a live enemy after the cooldown, and the damage strike's share of the tower's hit.
#include "game/skills/towers/StrikeSkill.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/battle/tower/TowerController.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool StrikeSkill::TriggerSkill(TowerController& owner, EnemyController* enemy) {
    if (enemy == nullptr || enemy->IsDead()) return false;
    StartCooldown();
    Strike(owner, *enemy);
    return true;
}

void DamageStrikeSkill::Strike(TowerController& owner, EnemyController& enemy) {
    enemy.ReceiveDamage(RollDamage(owner) * StrikeShare());
}

}  // namespace Tavrel::K590::Data::Skills::Towers
