// The rocket's strike on the enemy and the splash after it, with the skill kept out of its own splash.
#include "game/skills/towers/Rocket.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/battle/tower/TowerController.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool Rocket::TriggerSkill(TowerController& owner, EnemyController* enemy) {
    if (splashing) return false;
    return StrikeSkill::TriggerSkill(owner, enemy);
}

void Rocket::Strike(TowerController& owner, EnemyController& enemy) {
    enemy.ReceiveDamage(RollDamage(owner) * percentage);
    splashing = true;
    owner.SplashDamage(&enemy);
    splashing = false;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
