// Slow: the enemy walks slower by `percentage` for as long as it lives on the path; leaving the
// tower's range does not end it, its death or the path's end does. It replaces the hit when it
// takes hold, waits out no cooldown, and an enemy carries one such slow at a time. The share grows
// with the grade.
#pragma once

#include "game/skills/towers/EnemyEffectSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class Slow final : public EnemyEffectSkill {
public:
    Slow() { SetLevelIncrease(0.02f); }

    const char* KindName() const override { return "Slow"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    std::string Description() const override { return Describe({percentage * 100.0f}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Slow>(*this); }

    // Ends this instance's slow on a live enemy; false for none, a dead one, or one it does not slow.
    bool RemoveSkill(TowerController& owner, EnemyController* enemy) override;

protected:
    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    float SpeedShare() const override { return percentage; }
    // No planned end.
    float EffectDuration() const override { return -1.0f; }
    bool UsesCooldown() const override { return false; }
    bool Replaces() const override { return true; }

private:
    float percentage = 0.1f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
