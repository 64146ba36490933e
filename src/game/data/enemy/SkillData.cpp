// Firing an enemy's skill once on every target it finds.
#include "game/data/enemy/SkillData.h"

namespace Tavrel::K590::Data::Enemy {

void SkillData::ActiveSkill(Tavrel::K590::Interfaces::IAffectable* skillOwner) {
    if (skillOwner == nullptr) return;
    const auto targets = baseSkill->RetrieveTargets(skillOwner);
    for (auto* target : targets) {
        if (target != nullptr) baseSkill->ApplySkillEffect(target);
    }
}

}  // namespace Tavrel::K590::Data::Enemy
