// FrostStrike: chills the enemy, which walks slower by `slowPercentage` for `duration` seconds of
// its own time. The duration grows with the grade.
#pragma once

#include "game/skills/towers/TimedSlowSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class FrostStrike final : public TimedSlowKind<FrostStrike> {
public:
    FrostStrike() : TimedSlowKind(0.05f, 2.0f, 0.05f) {}
    const char* KindName() const override { return "FrostStrike"; }
    // Its authored share is called `slowPercentage`.
    float SlowPercentage() const { return Percentage(); }
    void SetSlowPercentage(float value) { SetPercentage(value); }
};

}  // namespace Tavrel::K590::Data::Skills::Towers
