// The elite skill's description and its growth of the enemy's hit points and size.
#include "game/skills/enemies/Elite.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/data/skills/SkillDescription.h"
#include "game/data/skills/SkillMarks.h"

namespace Tavrel::K590::Data::Skills::Enemies {

std::string Elite::Description() const { return Base::FormatSkillDescription(DescriptionFormat(), {hpPercentage}); }

void Elite::Affect(Tavrel::K590::Enemy::EnemyController& owner) {
    Base::AddSkillMark(owner.Data()->AffectedSkills(), Id());
    owner.IncreaseMaxHP(hpPercentage);
    owner.Object().SetScale(owner.Object().Scale() * kScale);
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
