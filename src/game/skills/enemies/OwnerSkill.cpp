// The owner skills' one target, the living unmarked owner, and the firing of the kind's effect on it.
#include "game/skills/enemies/OwnerSkill.h"

#include "game/battle/enemy/EnemyController.h"

namespace Tavrel::K590::Data::Skills::Enemies {

std::vector<Tavrel::K590::Interfaces::IAffectable*> OwnerSkill::RetrieveTargets(Tavrel::K590::Interfaces::IAffectable* owner) {
    auto* enemy = dynamic_cast<Tavrel::K590::Enemy::EnemyController*>(owner);
    if (enemy == nullptr || enemy->IsDead() || enemy->IsUnderSkillEffect(Id()) || !Accepts(*enemy)) return {};
    return {enemy};
}

bool OwnerSkill::ApplySkillEffect(Tavrel::K590::Interfaces::IAffectable* target) {
    auto* enemy = dynamic_cast<Tavrel::K590::Enemy::EnemyController*>(target);
    if (enemy == nullptr) return false;
    Affect(*enemy);
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
