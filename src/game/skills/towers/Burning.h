// Burning: sets the enemy alight; it walks slower by `percentage` for `duration` seconds of its own
// time. The duration grows with the grade.
#pragma once

#include "game/skills/towers/TimedSlowSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class Burning final : public TimedSlowKind<Burning> {
public:
    Burning() : TimedSlowKind(0.2f, 3.0f, 0.1f) {}
    const char* KindName() const override { return "Burning"; }
};

}  // namespace Tavrel::K590::Data::Skills::Towers
