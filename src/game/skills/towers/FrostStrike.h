// FrostStrike: chills the enemy, which walks slower by `slowPercentage` for `duration` seconds of
// its own time. The duration grows with the grade.
#pragma once

#include "game/skills/towers/EnemyEffectSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class FrostStrike final : public EnemyEffectSkill {
public:
    FrostStrike() { SetLevelIncrease(0.05f); }

    const char* KindName() const override { return "FrostStrike"; }
    float SlowPercentage() const { return slowPercentage; }
    void SetSlowPercentage(float value) { slowPercentage = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    std::string Description() const override {
        return Describe({slowPercentage * 100.0f, duration, Cooldown()});
    }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<FrostStrike>(*this); }

protected:
    void Grow(std::int32_t levels) override { duration += static_cast<float>(levels) * LevelIncrease(); }
    float SpeedShare() const override { return slowPercentage; }
    float EffectDuration() const override { return duration; }

private:
    float slowPercentage = 0.05f;
    float duration = 2.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
