// The common work of every tower skill: growth with the grade, the cooldown, one rolled hit of the
// owner's damage, and the description text.
#include "game/skills/towers/TowerSkill.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/battle/tower/TowerController.h"

namespace Tavrel::K590::Data::Skills::Towers {

// Grows by the difference from the steps already counted, LevelUp's included: after Initialize(2)
// and LevelUp(1) the count is 3, so Initialize(5) grows by 2 and Initialize(1) by -2.
void TowerSkill::Initialize(std::int32_t level) {
    const std::int32_t steps = level - levelsGrown;
    levelsGrown = level;
    if (steps != 0) Grow(steps);
}

void TowerSkill::LevelUp(std::int32_t increase) {
    levelsGrown += increase;
    Grow(increase);
}

// Goes through the virtual SetCooldown, so a kind's own limit on the cooldown still holds. A wait
// already running keeps its length: 10 s cut by 0.2 gives 8 s from the next start on.
void TowerSkill::DecreaseCooldown(float percentage) {
    if (percentage <= 0.0f || percentage >= 1.0f) return;
    SetCooldown((1.0f - percentage) * Cooldown());
}

// The last tick may leave a value below 0, which CanTrigger accepts as ready; the test stops later
// ticks from lowering it further.
void TowerSkill::ReduceCooldown(float amount) {
    if (remainingCooldown > 0.0f) remainingCooldown -= amount;
}

bool TowerSkill::RemoveSkill(TowerController&, EnemyController*) { return false; }

TowerSkill::Big TowerSkill::RollDamage(const TowerController& owner) {
    const auto* data = owner.TowerData();
    return data ? data->RollDamage(owner.PlayRandom()) : Big::Zero;
}

bool TowerSkill::CanAffect(const EnemyController* enemy) const {
    return enemy != nullptr && !enemy->IsDead() && !enemy->IsUnderSkillEffect(Id());
}

std::string TowerSkill::Describe(const std::vector<Base::DescriptionArgument>& arguments) const {
    return Base::FormatSkillDescription(DescriptionFormat(), arguments);
}

}  // namespace Tavrel::K590::Data::Skills::Towers
