// The kinds whose hit, once the cooldown has passed, deals a share of the tower's damage instead of
// the normal hit, the share growing with the grade (HeavyHit, Sniper, QuickAttack). They differ only
// in their numbers and names.
#pragma once

#include "game/skills/towers/StrikeSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class ShareStrikeSkill : public DamageStrikeSkill {
public:
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    std::string Description() const override { return Describe({percentage * 100.0f, Cooldown()}); }

protected:
    ShareStrikeSkill(float percentage_, float levelIncrease) : percentage(percentage_) { SetLevelIncrease(levelIncrease); }

    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    float StrikeShare() const override { return percentage; }

private:
    float percentage;
};

// One kind of the family: its name and its defaults.
template <class Kind>
class ShareStrikeKind : public ShareStrikeSkill {
public:
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Kind>(static_cast<const Kind&>(*this)); }

protected:
    using ShareStrikeSkill::ShareStrikeSkill;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
