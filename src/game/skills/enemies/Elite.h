// Elite: the enemy grows for the rest of the wave — its maximum hit points are multiplied by
// `hpPercentage` (and it is healed to the new maximum), and it stands 1.3 times its size.
#pragma once

#include "game/skills/enemies/OwnerSkill.h"

namespace Tavrel::K590::Data::Skills::Enemies {

class Elite : public OwnerSkill {
public:
    static constexpr float kScale = 1.3f;

    float HpPercentage() const { return hpPercentage; }
    void SetHpPercentage(float value) { hpPercentage = value; }

    std::string Description() const override;
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Elite>(*this); }

protected:
    void Affect(Tavrel::K590::Enemy::EnemyController& owner) override;

private:
    float hpPercentage = 0.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Enemies
