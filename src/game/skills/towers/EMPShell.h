// EMPShell: every owned tower's range grows by the player-wide share `percentage` for the rest of the
// game. The share grows with the grade, in force as well.
#pragma once

#include "game/skills/towers/PermanentStatSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class EMPShell final : public PermanentStatKind<EMPShell> {
public:
    EMPShell() : PermanentStatKind(0.1f, 0.02f) {}
    const char* KindName() const override { return "EMPShell"; }

protected:
    bool Change(float amount) const override;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
