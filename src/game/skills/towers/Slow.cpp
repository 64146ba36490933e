// The slow's removal: this instance's slow ended on a live enemy it slows.
#include "game/skills/towers/Slow.h"

#include "game/battle/enemy/EnemyController.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool Slow::RemoveSkill(TowerController&, EnemyController* enemy) {
    if (enemy == nullptr || enemy->IsDead()) return false;
    return EndEffect(*enemy, false);
}

}  // namespace Tavrel::K590::Data::Skills::Towers
