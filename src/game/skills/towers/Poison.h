// Poison: the poisoned enemy walks slower by `percentage` for `duration` seconds of its own time.
// The duration grows with the grade.
#pragma once

#include "game/skills/towers/TimedSlowSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class Poison final : public TimedSlowKind<Poison> {
public:
    Poison() : TimedSlowKind(1.0f, 1.0f, 0.25f) {}
    const char* KindName() const override { return "Poison"; }
};

}  // namespace Tavrel::K590::Data::Skills::Towers
