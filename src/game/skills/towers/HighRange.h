// HighRange: its own tower's range grows by `percentage` (in range units, shown as is) for the rest of
// the game. The share grows with the grade, in force as well.
#pragma once

#include "game/skills/towers/PermanentStatSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class HighRange final : public PermanentStatKind<HighRange> {
public:
    HighRange() : PermanentStatKind(1.0f, 1.0f) {}
    const char* KindName() const override { return "HighRange"; }
    std::string Description() const override { return Describe({Percentage()}); }

protected:
    bool Change(float amount) const override;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
