// The extra shots fired in a row under the skill's mark, and their number growing with the grade.
#include "game/skills/towers/ExtraShotSkill.h"

#include "game/battle/tower/TowerController.h"
#include "game/data/skills/SkillMarks.h"

#include <cmath>

namespace Tavrel::K590::Data::Skills::Towers {

bool ExtraShotSkill::TriggerSkill(TowerController& owner, EnemyController*) {
    auto* data = owner.TowerData();
    if (data == nullptr || !Base::AddSkillMark(data->AffectedSkills(), Id())) return false;
    StartCooldown();
    for (std::int32_t i = 0; i < times; ++i) owner.Fire();
    Base::RemoveSkillMark(data->AffectedSkills(), Id());
    return true;
}

void ExtraShotSkill::Grow(std::int32_t levels) {
    times += static_cast<std::int32_t>(std::lround(static_cast<float>(levels) * LevelIncrease()));
}

}  // namespace Tavrel::K590::Data::Skills::Towers
