// HighCritDamage: its own tower's critical multiplier rises by `percentage` for the rest of the
// game. The share grows with the grade, in force as well.
#pragma once

#include "game/skills/towers/PermanentStatSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class HighCritDamage final : public PermanentStatKind<HighCritDamage> {
public:
    HighCritDamage() : PermanentStatKind(0.0f, 1.0f) {}
    const char* KindName() const override { return "HighCritDamage"; }

protected:
    bool Change(float amount) const override;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
