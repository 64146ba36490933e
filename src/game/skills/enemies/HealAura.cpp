// The heal aura's description and its heal of each enemy around, marked for a while after.
#include "game/skills/enemies/HealAura.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/data/skills/SkillDescription.h"
#include "game/data/skills/SkillMarks.h"

namespace Tavrel::K590::Data::Skills::Enemies {

// Heals an enemy at once and leaves a mark that holds off the next heal; the planned callback
// takes back the mark, not the health.
std::string HealAura::Description() const {
    return Base::FormatSkillDescription(DescriptionFormat(), {healPercentage, Range()});
}

bool HealAura::ApplySkillEffect(Tavrel::K590::Interfaces::IAffectable* target) {
    auto* enemy = dynamic_cast<Tavrel::K590::Enemy::EnemyController*>(target);
    if (enemy == nullptr) return false;
    auto& marks = enemy->Data()->AffectedSkills();
    Base::AddSkillMark(marks, Id());
    enemy->ReceiveHeal(healPercentage);
    const std::string id = Id();
    // The callback owns its copy of the id and fetches the marks through the enemy, so it needs
    // nothing from this skill. Without a plan the mark comes off right away.
    if (!enemy->Plan(Duration(), [enemy, id] { Base::RemoveSkillMark(enemy->Data()->AffectedSkills(), id); })) {
        Base::RemoveSkillMark(marks, id);
    }
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
