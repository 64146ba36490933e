// ShockWave: once the cooldown has passed, a hit takes `percentage` of the enemy's maximum hit
// points, whatever the tower's damage. The share grows with the grade.
#pragma once

#include "game/skills/towers/StrikeSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class ShockWave final : public StrikeSkill {
public:
    ShockWave() { SetLevelIncrease(0.02f); }

    const char* KindName() const override { return "ShockWave"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    std::string Description() const override { return Describe({percentage * 100.0f, Cooldown()}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<ShockWave>(*this); }

protected:
    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    void Strike(TowerController&, EnemyController& enemy) override;

private:
    float percentage = 0.1f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
