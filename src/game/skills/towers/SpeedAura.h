// SpeedAura: its own tower and every tower around it attack faster: their attack speed modifier
// falls by `percentage` (a shorter interval).
#pragma once

#include "game/skills/towers/AuraSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class SpeedAura : public AuraSkill {
public:
    SpeedAura() : AuraSkill(0.15f) {}

    const char* KindName() const override { return "SpeedAura"; }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<SpeedAura>(*this); }

protected:
    explicit SpeedAura(float percentage) : AuraSkill(percentage) {}
    void Change(Tower::TowerData& data, float amount) const override;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
