// QuickAttack: once the cooldown has passed, a quick hit deals `damagePercentage` of the tower's
// damage. The share grows with the grade.
#pragma once

#include "game/skills/towers/StrikeSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class QuickAttack final : public DamageStrikeSkill {
public:
    QuickAttack() { SetLevelIncrease(0.3f); }

    const char* KindName() const override { return "QuickAttack"; }
    float DamagePercentage() const { return damagePercentage; }
    void SetDamagePercentage(float value) { damagePercentage = value; }
    std::string Description() const override { return Describe({damagePercentage * 100.0f, Cooldown()}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<QuickAttack>(*this); }

protected:
    void Grow(std::int32_t levels) override { damagePercentage += static_cast<float>(levels) * LevelIncrease(); }
    float StrikeShare() const override { return damagePercentage; }

private:
    float damagePercentage = 1.2f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
