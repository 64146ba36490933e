#include "game/skills/towers/RallyAttack.h"

#include "game/battle/tower/TowerController.h"
#include "game/managers/PlayerController.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool RallyAttack::Apply(TowerController& owner) {
    if (Player() == nullptr) return false;
    StartCooldown();
    Mark(*owner.TowerData());
    Change(percentage);
    owner.Plan(duration, Guard([this] { End(); }));
    return true;
}

void RallyAttack::Adjust(std::int32_t levels) { Change(static_cast<float>(levels) * LevelIncrease()); }

void RallyAttack::Change(float amount) const {
    if (auto* player = Player()) player->SetDamageModifier(player->DamageModifier() + amount);
}

void RallyAttack::End() {
    if (!InForce()) return;
    Unmark(*OwnerData());
    Change(-percentage);
}

}  // namespace Tavrel::K590::Data::Skills::Towers
