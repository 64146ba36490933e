// OwnerSkill: the enemy skill kinds that act on the enemy carrying them (Elite, Heal, Invulnerable,
// Shield, Speed). One firing reaches the owner alone, and only while it is alive and does not bear
// the skill's mark; each kind may ask more of the owner before it is reached.
#pragma once

#include "game/data/enemy/skills/EnemySkill.h"

namespace Tavrel::K590::Enemy {
class EnemyController;
}

namespace Tavrel::K590::Data::Skills::Enemies {

class OwnerSkill : public EnemySkill {
public:
    std::vector<Tavrel::K590::Interfaces::IAffectable*> RetrieveTargets(Tavrel::K590::Interfaces::IAffectable* owner) override;
    bool ApplySkillEffect(Tavrel::K590::Interfaces::IAffectable* target) override;

protected:
    OwnerSkill() = default;
    OwnerSkill(const OwnerSkill&) = default;

    // What more the kind asks of a living, unmarked owner before it fires.
    virtual bool Accepts(const Tavrel::K590::Enemy::EnemyController&) const { return true; }
    // The effect on the owner.
    virtual void Affect(Tavrel::K590::Enemy::EnemyController& owner) = 0;
};

}  // namespace Tavrel::K590::Data::Skills::Enemies
