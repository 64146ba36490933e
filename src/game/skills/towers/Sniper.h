// Sniper: once the cooldown has passed, an aimed hit deals `percentage` of the tower's damage.
// The share grows with the grade.
#pragma once

#include "game/skills/towers/StrikeSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class Sniper final : public DamageStrikeSkill {
public:
    Sniper() { SetLevelIncrease(1.0f); }

    const char* KindName() const override { return "Sniper"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    std::string Description() const override { return Describe({percentage * 100.0f, Cooldown()}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Sniper>(*this); }

protected:
    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    float StrikeShare() const override { return percentage; }

private:
    float percentage = 2.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
