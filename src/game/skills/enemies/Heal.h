// Heal: at every firing the enemy heals `healPercentage` of its maximum hit points. It leaves no
// mark, so a trigger that comes again heals again.
#pragma once

#include "game/skills/enemies/OwnerSkill.h"

namespace Tavrel::K590::Data::Skills::Enemies {

class Heal : public OwnerSkill {
public:
    float HealPercentage() const { return healPercentage; }
    void SetHealPercentage(float value) { healPercentage = value; }

    std::string Description() const override;
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Heal>(*this); }

protected:
    void Affect(Tavrel::K590::Enemy::EnemyController& owner) override;

private:
    float healPercentage = 0.01f;
};

}  // namespace Tavrel::K590::Data::Skills::Enemies
