// The attack aura's change to a tower it reaches: more damage dealt.
#include "game/skills/towers/AttackAura.h"

#include "game/data/tower/TowerData.h"

namespace Tavrel::K590::Data::Skills::Towers {

void AttackAura::Change(Tower::TowerData& data, float amount) const {
    data.SetOutputDamageModifier(data.OutputDamageModifier() + amount);
}

}  // namespace Tavrel::K590::Data::Skills::Towers
