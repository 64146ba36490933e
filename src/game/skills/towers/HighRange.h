// HighRange: its own tower's range grows by `percentage` (in range units, shown as is) for the rest of
// the game. The share grows with the grade, in force as well.
#pragma once

#include "game/skills/towers/StatSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class HighRange final : public StatSkill {
public:
    HighRange() { SetLevelIncrease(1.0f); }

    const char* KindName() const override { return "HighRange"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    std::string Description() const override { return Describe({percentage}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<HighRange>(*this); }

protected:
    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    bool Apply(TowerController& owner) override;
    void Adjust(std::int32_t levels) override;

private:
    // Adds `amount` to the tower's modifier; false without tower data.
    bool Change(float amount) const;

    float percentage = 1.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
