// BlizAttack's timed rise of the player-wide critical terms, and their fall when it ends.
#include "game/skills/towers/BlizAttack.h"

#include "game/battle/tower/TowerController.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool BlizAttack::Apply(TowerController& owner) {
    if (Player() == nullptr) return false;
    StartCooldown();
    Mark(*owner.TowerData());
    Change(CritChance(), CritDamage());
    PlanEnd(owner, duration, [this] { End(); });
    return true;
}

void BlizAttack::End() {
    // Without the player the tower data is gone as well (the scene is being torn down).
    if (Player() == nullptr || !InForce()) return;
    Unmark(*OwnerData());
    Change(-CritChance(), -CritDamage());
}

}  // namespace Tavrel::K590::Data::Skills::Towers
