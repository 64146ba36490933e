// The high critical damage skill's change to its own tower's critical multiplier.
#include "game/skills/towers/HighCritDamage.h"

#include "game/data/tower/TowerData.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool HighCritDamage::Change(float amount) const {
    auto* owner = OwnerData();
    if (owner == nullptr) return false;
    auto& data = *owner;
    data.SetCriticalMultiplierModifier(data.CriticalMultiplierModifier() + amount);
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
