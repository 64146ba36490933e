// CrippleStrike: a strike of `percentage` of the tower's damage in place of the hit, which also
// slows the enemy by `slow` for `duration` seconds. The strike's share grows with the grade.
#pragma once

#include "game/skills/towers/EnemyEffectSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class CrippleStrike final : public EnemyEffectSkill {
public:
    CrippleStrike() { SetLevelIncrease(1.0f); }

    const char* KindName() const override { return "CrippleStrike"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    float Slow() const { return slow; }
    void SetSlow(float value) { slow = value; }
    std::string Description() const override {
        return Describe({percentage * 100.0f, slow * 100.0f, duration, Cooldown()});
    }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<CrippleStrike>(*this); }

protected:
    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    float StrikeShare() const override { return percentage; }
    float SpeedShare() const override { return slow; }
    float EffectDuration() const override { return duration; }
    bool Replaces() const override { return true; }

private:
    float percentage = 1.0f;
    float duration = 1.0f;
    float slow = 1.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
