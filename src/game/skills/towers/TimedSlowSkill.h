// The kinds that slow an enemy by a share of its speed for `duration` seconds of its own time, the
// duration growing with the grade (Burning, DarkMatter, FrostStrike, Poison, Stunning). They differ
// only in their numbers, their names and whether they wait out a cooldown.
#pragma once

#include "game/skills/towers/EnemyEffectSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class TimedSlowSkill : public EnemyEffectSkill {
public:
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    // A format may leave out the cooldown.
    std::string Description() const override { return Describe({percentage * 100.0f, duration, Cooldown()}); }

protected:
    TimedSlowSkill(float percentage_, float duration_, float levelIncrease) : percentage(percentage_), duration(duration_) {
        SetLevelIncrease(levelIncrease);
    }

    void Grow(std::int32_t levels) override { duration += static_cast<float>(levels) * LevelIncrease(); }
    float SpeedShare() const override { return percentage; }
    float EffectDuration() const override { return duration; }

private:
    float percentage;
    float duration;
};

// One kind of the family: its name and its defaults.
template <class Kind>
class TimedSlowKind : public TimedSlowSkill {
public:
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Kind>(static_cast<const Kind&>(*this)); }

protected:
    using TimedSlowSkill::TimedSlowSkill;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
