// Rocket: once the cooldown has passed, a rocket deals `percentage` of the tower's damage to the
// enemy, and a splashing tower then hits every enemy in its splash around it normally. Its cooldown
// must be above 0: the splash hits ask the skill again, and only the running cooldown (and, should
// it be 0 after all, the skill refusing while its own splash runs) sends them down the normal path.
#pragma once

#include "game/skills/towers/StrikeSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class Rocket final : public StrikeSkill {
public:
    Rocket() { SetLevelIncrease(0.05f); }

    const char* KindName() const override { return "Rocket"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    std::string Description() const override { return Describe({percentage * 100.0f, Cooldown()}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Rocket>(*this); }

    bool TriggerSkill(TowerController& owner, EnemyController* enemy) override;

protected:
    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    void Strike(TowerController& owner, EnemyController& enemy) override;

private:
    float percentage = 0.15f;
    bool splashing = false;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
