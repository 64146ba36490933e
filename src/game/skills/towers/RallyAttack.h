// RallyAttack: once the cooldown has passed, the player's damage bonus rises by `percentage` for
// `duration` seconds of the tower's time, then falls again by the share current at that moment. A
// duration of 0 or less never ends. The share grows with the grade, in force as well.
#pragma once

#include "game/skills/towers/StatSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class RallyAttack final : public StatSkill {
public:
    RallyAttack() { SetLevelIncrease(0.5f); }

    const char* KindName() const override { return "RallyAttack"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    std::string Description() const override { return Describe({percentage * 100.0f, duration, Cooldown()}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<RallyAttack>(*this); }

protected:
    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    bool Apply(TowerController& owner) override;
    void Adjust(std::int32_t levels) override;
    bool MarksOnTrigger() const override { return false; }

private:
    void Change(float amount) const;
    void End();

    float percentage = 0.5f;
    float duration = 10.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
