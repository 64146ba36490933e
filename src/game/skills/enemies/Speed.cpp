// The speed skill's description and its timed rise of the enemy's walking speed.
#include "game/skills/enemies/Speed.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/data/skills/SkillDescription.h"
#include "game/data/skills/SkillMarks.h"

namespace Tavrel::K590::Data::Skills::Enemies {

// Adds to the owner's speed modifier and plans the removal of the same amount. The mark is not
// taken back, so OwnerSkill::RetrieveTargets turns this enemy away afterwards.
std::string Speed::Description() const {
    return Base::FormatSkillDescription(DescriptionFormat(), {speedPercentage, Duration()});
}

void Speed::Affect(Tavrel::K590::Enemy::EnemyController& owner) {
    Base::AddSkillMark(owner.Data()->AffectedSkills(), Id());
    owner.SetSpeedModifier(owner.SpeedModifier() + speedPercentage);
    auto* enemy = &owner;
    const float amount = speedPercentage;
    // With the default 1.5, a modifier of 1.0 is set to 2.5 until the callback subtracts 1.5
    // again.
    if (!owner.Plan(Duration(), [enemy, amount] { enemy->SetSpeedModifier(enemy->SpeedModifier() - amount); })) {
        owner.SetSpeedModifier(owner.SpeedModifier() - amount);
    }
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
