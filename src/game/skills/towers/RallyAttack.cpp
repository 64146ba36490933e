// The rally attack's rise of the player's damage bonus, its growth with the grade in force, and its end.
#include "game/skills/towers/RallyAttack.h"

#include "game/battle/tower/TowerController.h"
#include "game/data/tower/ITowerContext.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool RallyAttack::Apply(TowerController& owner) {
    if (Player() == nullptr) return false;
    StartCooldown();
    Mark(*owner.TowerData());
    Change(percentage);
    PlanEnd(owner, duration, [this] { End(); });
    return true;
}

void RallyAttack::Adjust(std::int32_t levels) { Change(static_cast<float>(levels) * LevelIncrease()); }

void RallyAttack::Change(float amount) const {
    if (auto* player = Player()) player->ApplyPlayerBonus(Tower::PlayerBonusType::DamageModifier, amount);
}

void RallyAttack::End() {
    // Without the player the tower data is gone as well (the scene is being torn down).
    if (Player() == nullptr || !InForce()) return;
    Unmark(*OwnerData());
    Change(-percentage);
}

}  // namespace Tavrel::K590::Data::Skills::Towers
