// SlowAura: the ready towers around the owner attack slower for Duration seconds — their attack
// speed modifier (a factor on the interval) is divided by `slowPercentage`.
#pragma once

#include "game/skills/enemies/TowerAuraSkill.h"

namespace Tavrel::K590::Data::Skills::Enemies {

class SlowAura : public TowerAuraSkill {
public:
    SlowAura() : TowerAuraSkill(200.0f, 0.5f) {}

    float SlowPercentage() const { return Percentage(); }
    void SetSlowPercentage(float value) { SetPercentage(value); }

    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<SlowAura>(*this); }

protected:
    Modifier TowerModifier() const override;
};

}  // namespace Tavrel::K590::Data::Skills::Enemies
