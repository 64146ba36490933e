// Stunning: a staggering hit; the enemy walks slower by `percentage` for `duration` seconds. It
// waits out no cooldown, but an enemy carries one stagger at a time. The duration grows with the grade.
#pragma once

#include "game/skills/towers/EnemyEffectSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class Stunning final : public EnemyEffectSkill {
public:
    Stunning() { SetLevelIncrease(0.02f); }

    const char* KindName() const override { return "Stunning"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    std::string Description() const override {
        return Describe({percentage * 100.0f, duration, Cooldown()});
    }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Stunning>(*this); }

protected:
    void Grow(std::int32_t levels) override { duration += static_cast<float>(levels) * LevelIncrease(); }
    float SpeedShare() const override { return percentage; }
    float EffectDuration() const override { return duration; }
    bool UsesCooldown() const override { return false; }

private:
    float percentage = 0.5f;
    float duration = 0.2f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
