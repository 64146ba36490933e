// StrikeSkill: the kinds whose strike replaces one hit of the tower on a live enemy, then wait out
// their cooldown: a heavier hit, a share of the enemy's hit points, a rocket. They put no mark.
#pragma once

#include "game/skills/towers/TowerSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class StrikeSkill : public TowerSkill {
public:
    bool TriggerSkill(TowerController& owner, EnemyController* enemy) override;

protected:
    StrikeSkill() = default;
    StrikeSkill(const StrikeSkill&) = default;

    virtual void Strike(TowerController& owner, EnemyController& enemy) = 0;
};

// A strike of a share of the owner's damage (HeavyHit, Sniper and QuickAttack differ in name only).
class DamageStrikeSkill : public StrikeSkill {
protected:
    DamageStrikeSkill() = default;
    DamageStrikeSkill(const DamageStrikeSkill&) = default;

    virtual float StrikeShare() const = 0;
    void Strike(TowerController& owner, EnemyController& enemy) override;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
