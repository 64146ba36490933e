// AttackAura: its own tower and every tower around it deal `percentage` more damage.
#pragma once

#include "game/skills/towers/AuraSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class AttackAura final : public AuraSkill {
public:
    AttackAura() : AuraSkill(0.15f) {}

    const char* KindName() const override { return "AttackAura"; }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<AttackAura>(*this); }

protected:
    void Change(Tower::TowerData& data, float amount) const override;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
