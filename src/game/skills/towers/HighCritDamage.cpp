#include "game/skills/towers/HighCritDamage.h"

#include "game/data/tower/TowerData.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool HighCritDamage::Apply(TowerController&) { return Change(percentage); }

void HighCritDamage::Adjust(std::int32_t levels) { Change(static_cast<float>(levels) * LevelIncrease()); }

bool HighCritDamage::Change(float amount) const {
    auto* owner = OwnerData();
    if (owner == nullptr) return false;
    auto& data = *owner;
    data.SetCriticalMultiplierModifier(data.CriticalMultiplierModifier() + amount);
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
