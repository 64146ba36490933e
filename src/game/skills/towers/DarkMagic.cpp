// The dark magic hit on every live enemy in the box around the tower.
#include "game/skills/towers/DarkMagic.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/battle/tower/TowerController.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool DarkMagic::TriggerSkill(TowerController& owner, EnemyController*) {
    if (owner.TowerData() == nullptr) return false;
    StartCooldown();
    const auto around = owner.EnemyFinder().GetEnemies(owner.Object().Position(), owner.Range());
    if (around.empty()) return false;
    const Big damage = RollDamage(owner) * percentage;
    for (EnemyController* enemy : around) {
        if (enemy != nullptr && !enemy->IsDead()) enemy->ReceiveDamage(damage);
    }
    return false;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
