// The enemies and the ready towers an enemy aura finds in the box around its living owner.
#include "game/skills/enemies/AuraEnemySkill.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/battle/tower/TowerController.h"

namespace Tavrel::K590::Data::Skills::Enemies {

namespace {

// Collects the targets of an enemy aura. Both searches first narrow the owner to a living enemy,
// then ask that enemy's own finder for what stands in the box around its centre, and filter the
// result. A null owner, one that is not an enemy, a dead one or a missing finder gives an empty
// list.
Tavrel::K590::Enemy::EnemyController* LivingOwner(Tavrel::K590::Interfaces::IAffectable* owner) {
    auto* enemy = dynamic_cast<Tavrel::K590::Enemy::EnemyController*>(owner);
    return enemy == nullptr || enemy->IsDead() ? nullptr : enemy;
}

}  // namespace

std::vector<Tavrel::K590::Interfaces::IAffectable*> AuraEnemySkill::EnemiesAround(Tavrel::K590::Interfaces::IAffectable* owner) const {
    const auto* enemy = LivingOwner(owner);
    if (enemy == nullptr || enemy->EnemyFinder() == nullptr) return {};
    std::vector<Tavrel::K590::Interfaces::IAffectable*> targets;
    // The box follows from the range: 8 gives a cube with sides of 2.
    for (auto* found : enemy->EnemyFinder()->GetEnemies(enemy->Center(), UsableRange())) {
        // Targets already under this skill's id are skipped, so a repeated search does not pick
        // them again.
        if (found != nullptr && !found->IsDead() && !found->IsUnderSkillEffect(Id())) targets.push_back(found);
    }
    return targets;
}

std::vector<Tavrel::K590::Interfaces::IAffectable*> AuraEnemySkill::TowersAround(Tavrel::K590::Interfaces::IAffectable* owner) const {
    const auto* enemy = LivingOwner(owner);
    if (enemy == nullptr || enemy->TowerFinder() == nullptr) return {};
    std::vector<Tavrel::K590::Interfaces::IAffectable*> targets;
    for (auto* found : enemy->TowerFinder()->GetTowers(enemy->Center(), UsableRange())) {
        // The null test comes first, as the other conditions call into the tower.
        if (found != nullptr && found->IsReady() && found->TowerData() != nullptr && !found->IsUnderSkillEffect(Id())) {
            targets.push_back(found);
        }
    }
    return targets;
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
