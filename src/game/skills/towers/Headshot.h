// Headshot: in place of the hit, a shot of `percentage` of the tower's damage that stops the enemy
// where it stands for `duration` seconds. The stop grows with the grade.
#pragma once

#include "game/skills/towers/EnemyEffectSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class Headshot final : public EnemyEffectSkill {
public:
    Headshot() { SetLevelIncrease(0.25f); }

    const char* KindName() const override { return "Headshot"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    std::string Description() const override {
        return Describe({percentage * 100.0f, duration, Cooldown()});
    }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Headshot>(*this); }

protected:
    void Grow(std::int32_t levels) override { duration += static_cast<float>(levels) * LevelIncrease(); }
    float StrikeShare() const override { return percentage; }
    bool Stops() const override { return true; }
    float EffectDuration() const override { return duration; }
    bool Replaces() const override { return true; }

private:
    float percentage = 2.0f;
    float duration = 0.75f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
