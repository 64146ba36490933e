// HighCritDamage: its own tower's critical multiplier rises by `percentage` for the rest of the game. The share grows with the grade, in force as well.
#pragma once

#include "game/skills/towers/StatSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class HighCritDamage final : public StatSkill {
public:
    HighCritDamage() { SetLevelIncrease(1.0f); }

    const char* KindName() const override { return "HighCritDamage"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    std::string Description() const override { return Describe({percentage * 100.0f}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<HighCritDamage>(*this); }

protected:
    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    bool Apply(TowerController& owner) override;
    void Adjust(std::int32_t levels) override;

private:
    // Adds `amount` to the tower's modifier; false without tower data.
    bool Change(float amount) const;

    float percentage = 0.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
