// The high critical chance skill's change to its own tower's critical chance.
#include "game/skills/towers/HighCritChance.h"

#include "game/data/tower/TowerData.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool HighCritChance::Change(float amount) const {
    auto* owner = OwnerData();
    if (owner == nullptr) return false;
    auto& data = *owner;
    data.SetCriticalChanceModifier(data.CriticalChanceModifier() + amount);
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
