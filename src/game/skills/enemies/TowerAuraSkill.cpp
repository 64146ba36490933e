#include "game/skills/enemies/TowerAuraSkill.h"

#include "game/battle/tower/TowerController.h"
#include "game/skills/SkillDescription.h"
#include "game/skills/SkillMarks.h"

namespace Tavrel::K590::Data::Skills::Enemies {

std::string TowerAuraSkill::Description() const {
    return Base::FormatSkillDescription(DescriptionFormat(), {Range(), percentage * 100.0f});
}

bool TowerAuraSkill::ApplySkillEffect(Tavrel::K590::Interfaces::IAffectable* target) {
    auto* tower = dynamic_cast<Tavrel::K590::Tower::TowerController*>(target);
    auto* data = tower ? tower->TowerData() : nullptr;
    if (data == nullptr) return false;
    if (!Base::AddSkillMark(data->AffectedSkills(), Id())) return true;
    const float factor = percentage;
    const Modifier modifier = TowerModifier();
    modifier.change(*data, factor);
    const std::string id = Id();
    // The undo works on the tower's data as it is then: a tower given other data meanwhile keeps it.
    const auto expire = [tower, data, id, factor, modifier] {
        if (tower->TowerData() != data) return;
        modifier.undo(*data, factor);
        Base::RemoveSkillMark(data->AffectedSkills(), id);
    };
    // A change that cannot be timed is not made at all.
    if (!tower->Plan(Duration(), expire)) {
        modifier.undo(*data, factor);
        Base::RemoveSkillMark(data->AffectedSkills(), id);
    }
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
