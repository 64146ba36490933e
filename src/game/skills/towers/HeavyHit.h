// HeavyHit: once the cooldown has passed, a hit deals `percentage` of the tower's damage. The
// share grows with the grade.
#pragma once

#include "game/skills/towers/StrikeSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class HeavyHit final : public DamageStrikeSkill {
public:
    HeavyHit() { SetLevelIncrease(1.0f); }

    const char* KindName() const override { return "HeavyHit"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    std::string Description() const override { return Describe({percentage * 100.0f, Cooldown()}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<HeavyHit>(*this); }

protected:
    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    float StrikeShare() const override { return percentage; }

private:
    float percentage = 2.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
