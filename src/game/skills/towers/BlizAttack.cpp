#include "game/skills/towers/BlizAttack.h"

#include "game/battle/tower/TowerController.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool BlizAttack::Apply(TowerController& owner) {
    if (Player() == nullptr) return false;
    StartCooldown();
    Mark(*owner.TowerData());
    Change(CritChance(), CritDamage());
    owner.Plan(duration, Guard([this] { End(); }));
    return true;
}

void BlizAttack::End() {
    if (!InForce()) return;
    Unmark(*OwnerData());
    Change(-CritChance(), -CritDamage());
}

}  // namespace Tavrel::K590::Data::Skills::Towers
