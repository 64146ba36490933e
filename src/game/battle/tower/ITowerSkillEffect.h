// What a tower skill does when its tower asks it to act: replace a shot or a hit, undo an effect when
// an enemy leaves, and count its cooldown down. Skills that act on towers implement it.
#pragma once

namespace Tavrel::K590::Enemy {
class EnemyController;
}

namespace Tavrel::K590::Tower {

class TowerController;

class ITowerSkillEffect {
public:
    virtual ~ITowerSkillEffect() = default;
    // True when the skill replaced the tower's own action (its shot, or its damage on `enemy`).
    virtual bool TriggerSkill(TowerController& tower, Enemy::EnemyController* enemy) = 0;
    virtual bool RemoveSkill(TowerController& tower, Enemy::EnemyController* enemy) = 0;
    virtual void ReduceCooldown(float seconds) = 0;
};

}  // namespace Tavrel::K590::Tower
