// BlizAttack: a Destroyer for a while: once the cooldown has passed, the player-wide critical terms
// rise for `duration` seconds of the tower's time, then fall again by the numbers current at that
// moment. A duration of 0 or less never ends.
#pragma once

#include "game/skills/towers/Destroyer.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class BlizAttack final : public Destroyer {
public:
    BlizAttack() = default;

    const char* KindName() const override { return "BlizAttack"; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    std::string Description() const override {
        return Describe({CritChance() * 100.0f, CritDamage() * 100.0f, duration, Cooldown()});
    }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<BlizAttack>(*this); }

protected:
    bool Apply(TowerController& owner) override;
    bool MarksOnTrigger() const override { return false; }

private:
    void End();

    float duration = 10.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
