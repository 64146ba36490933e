// The kinds that raise one term by `percentage` for the rest of the game once they take effect, the
// share growing with the grade, in force as well: the tower's own critical chance, critical
// multiplier or range, or the player-wide range or gold drop. They differ in the term they raise.
#pragma once

#include "game/skills/towers/StatSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class PermanentStatSkill : public StatSkill {
public:
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    std::string Description() const override { return Describe({percentage * 100.0f}); }

protected:
    PermanentStatSkill(float percentage_, float levelIncrease) : percentage(percentage_) { SetLevelIncrease(levelIncrease); }

    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    bool Apply(TowerController&) override { return Change(percentage); }
    void Adjust(std::int32_t levels) override { Change(static_cast<float>(levels) * LevelIncrease()); }
    // Adds `amount` to the term; false when nothing holds it (no tower data, or no player).
    virtual bool Change(float amount) const = 0;

private:
    float percentage;
};

// One kind of the family: its name, its defaults and the term it raises.
template <class Kind>
class PermanentStatKind : public PermanentStatSkill {
public:
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Kind>(static_cast<const Kind&>(*this)); }

protected:
    using PermanentStatSkill::PermanentStatSkill;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
