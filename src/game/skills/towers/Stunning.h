// Stunning: a staggering hit; the enemy walks slower by `percentage` for `duration` seconds. It
// waits out no cooldown, but an enemy carries one stagger at a time. The duration grows with the grade.
#pragma once

#include "game/skills/towers/TimedSlowSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class Stunning final : public TimedSlowKind<Stunning> {
public:
    Stunning() : TimedSlowKind(0.5f, 0.2f, 0.02f) {}
    const char* KindName() const override { return "Stunning"; }

protected:
    bool UsesCooldown() const override { return false; }
};

}  // namespace Tavrel::K590::Data::Skills::Towers
