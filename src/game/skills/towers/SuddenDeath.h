// SuddenDeath: once the cooldown has passed, a hit kills a regular enemy outright and takes
// `percentage` of a boss's maximum hit points. What grows with the grade is the cooldown itself:
// it changes by `levelIncrease` per grade (a negative step shortens it) and never goes below 0.
#pragma once

#include "game/skills/towers/StrikeSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class SuddenDeath final : public StrikeSkill {
public:
    SuddenDeath() { SetLevelIncrease(-1.0f); }

    const char* KindName() const override { return "SuddenDeath"; }
    // Values below 0 are stored as 0.
    void SetCooldown(float value) override { StrikeSkill::SetCooldown(value < 0.0f ? 0.0f : value); }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    std::string Description() const override { return Describe({percentage * 100.0f, Cooldown()}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<SuddenDeath>(*this); }

protected:
    void Grow(std::int32_t levels) override { SetCooldown(Cooldown() + static_cast<float>(levels) * LevelIncrease()); }
    void Strike(TowerController&, EnemyController& enemy) override;

private:
    float percentage = 0.05f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
