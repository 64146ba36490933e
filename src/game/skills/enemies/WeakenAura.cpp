// The weaken aura's change to a tower's base damage, and its undoing.
#include "game/skills/enemies/WeakenAura.h"

#include "game/data/tower/TowerData.h"

namespace Tavrel::K590::Data::Skills::Enemies {

WeakenAura::Modifier WeakenAura::TowerModifier() const {
    return {[](Tower::TowerData& data, float factor) { data.SetBaseDamageModifier(data.BaseDamageModifier() * factor); },
            [](Tower::TowerData& data, float factor) { data.SetBaseDamageModifier(data.BaseDamageModifier() / factor); }};
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
