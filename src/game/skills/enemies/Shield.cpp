// The shield skill's description and its count of firings from raising the shield to dropping it.
#include "game/skills/enemies/Shield.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/data/skills/SkillDescription.h"
#include "game/data/skills/SkillMarks.h"

namespace Tavrel::K590::Data::Skills::Enemies {

std::string Shield::Description() const { return Base::FormatSkillDescription(DescriptionFormat(), {preventTime}); }

void Shield::Affect(Tavrel::K590::Enemy::EnemyController& owner) {
    if (currentPreventTime == 0) {
        owner.SetIsShielded(true);
        currentPreventTime = 1;
    } else if (currentPreventTime >= preventTime) {
        currentPreventTime = 0;
        owner.SetIsShielded(false);
        Base::AddSkillMark(owner.Data()->AffectedSkills(), Id());
    } else {
        ++currentPreventTime;
    }
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
