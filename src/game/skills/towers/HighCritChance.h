// HighCritChance: its own tower's critical chance rises by `percentage` for the rest of the game.
// The share grows with the grade, in force as well.
#pragma once

#include "game/skills/towers/PermanentStatSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class HighCritChance final : public PermanentStatKind<HighCritChance> {
public:
    HighCritChance() : PermanentStatKind(0.15f, 0.05f) {}
    const char* KindName() const override { return "HighCritChance"; }

protected:
    bool Change(float amount) const override;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
