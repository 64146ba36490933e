// Invulnerable: once per wave, the first firing that finds the enemy at `hpPercentage` of its hit
// points or less shields it from all damage for Duration seconds.
#pragma once

#include "engine/time/Timeline.h"
#include "game/skills/enemies/OwnerSkill.h"

namespace Tavrel::K590::Data::Skills::Enemies {

class Invulnerable : public OwnerSkill {
public:
    float HpPercentage() const { return hpPercentage; }
    void SetHpPercentage(float value) { hpPercentage = value; }

    std::string Description() const override;
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Invulnerable>(*this); }

protected:
    bool Accepts(const Tavrel::K590::Enemy::EnemyController& owner) const override;
    void Affect(Tavrel::K590::Enemy::EnemyController& owner) override;

private:
    float hpPercentage = 0.5f;
};

}  // namespace Tavrel::K590::Data::Skills::Enemies
