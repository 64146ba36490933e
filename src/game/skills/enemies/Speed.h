// Speed: once per wave the enemy walks faster — `speedPercentage` is added to its speed modifier for
// Duration seconds.
#pragma once

#include "game/skills/enemies/OwnerSkill.h"

namespace Tavrel::K590::Data::Skills::Enemies {

class Speed : public OwnerSkill {
public:
    float SpeedPercentage() const { return speedPercentage; }
    void SetSpeedPercentage(float value) { speedPercentage = value; }

    std::string Description() const override;
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Speed>(*this); }

protected:
    void Affect(Tavrel::K590::Enemy::EnemyController& owner) override;

private:
    float speedPercentage = 1.5f;
};

}  // namespace Tavrel::K590::Data::Skills::Enemies
