// PoisonMaster: a poison that eats at the enemy: for `duration` seconds, on each of the enemy's
// game-time ticks it takes `percentage` of its tower's damage (a new critical roll each tick). It
// waits out no cooldown; an enemy carries one such poison at a time. The share grows with the grade.
#pragma once

#include "game/skills/towers/EnemyEffectSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class PoisonMaster final : public EnemyEffectSkill {
public:
    PoisonMaster() { SetLevelIncrease(0.25f); }

    const char* KindName() const override { return "PoisonMaster"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    std::string Description() const override { return Describe({percentage * 100.0f, duration}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<PoisonMaster>(*this); }

protected:
    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    float EffectDuration() const override { return duration; }
    bool UsesCooldown() const override { return false; }
    void OnEffectStarted(TowerController& owner, EnemyEffects::Effect& effect) override;

private:
    void OnTick(EnemyController& enemy);

    float percentage = 0.25f;
    float duration = 2.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
