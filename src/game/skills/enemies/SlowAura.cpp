// The slow aura's change to a tower's attack interval, and its undoing.
#include "game/skills/enemies/SlowAura.h"

#include "game/data/tower/TowerData.h"

namespace Tavrel::K590::Data::Skills::Enemies {

SlowAura::Modifier SlowAura::TowerModifier() const {
    return {[](Tower::TowerData& data, float factor) { data.SetAttackSpeedModifier(data.AttackSpeedModifier() / factor); },
            [](Tower::TowerData& data, float factor) { data.SetAttackSpeedModifier(data.AttackSpeedModifier() * factor); }};
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
