// Poison: the poisoned enemy walks slower by `percentage` for `duration` seconds of its own time.
// The duration grows with the grade.
#pragma once

#include "game/skills/towers/EnemyEffectSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class Poison final : public EnemyEffectSkill {
public:
    Poison() { SetLevelIncrease(0.25f); }

    const char* KindName() const override { return "Poison"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    std::string Description() const override {
        return Describe({percentage * 100.0f, duration, Cooldown()});
    }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Poison>(*this); }

protected:
    void Grow(std::int32_t levels) override { duration += static_cast<float>(levels) * LevelIncrease(); }
    float SpeedShare() const override { return percentage; }
    float EffectDuration() const override { return duration; }

private:
    float percentage = 1.0f;
    float duration = 1.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
