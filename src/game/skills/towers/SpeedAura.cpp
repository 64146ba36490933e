// The speed aura's change to a tower it reaches: a shorter attack interval.
#include "game/skills/towers/SpeedAura.h"

#include "game/data/tower/TowerData.h"

namespace Tavrel::K590::Data::Skills::Towers {

void SpeedAura::Change(Tower::TowerData& data, float amount) const {
    data.SetAttackSpeedModifier(data.AttackSpeedModifier() - amount);
}

}  // namespace Tavrel::K590::Data::Skills::Towers
