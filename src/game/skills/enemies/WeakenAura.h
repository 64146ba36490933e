// WeakenAura: the ready towers around the owner hit softer for Duration seconds — their base damage
// modifier is multiplied by `weakenPercentage`.
#pragma once

#include "game/skills/enemies/TowerAuraSkill.h"

namespace Tavrel::K590::Data::Skills::Enemies {

class WeakenAura : public TowerAuraSkill {
public:
    WeakenAura() : TowerAuraSkill(200.0f, 0.5f) {}

    float WeakenPercentage() const { return Percentage(); }
    void SetWeakenPercentage(float value) { SetPercentage(value); }

    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<WeakenAura>(*this); }

protected:
    Modifier TowerModifier() const override;
};

}  // namespace Tavrel::K590::Data::Skills::Enemies
