// The high range skill's change to its own tower's range.
#include "game/skills/towers/HighRange.h"

#include "game/data/tower/TowerData.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool HighRange::Change(float amount) const {
    auto* owner = OwnerData();
    if (owner == nullptr) return false;
    auto& data = *owner;
    data.SetRangeIncrease(data.RangeIncrease() + amount);
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
