// GoldDropUp: the gold of every kill grows by the player-wide share `percentage` for the rest of the
// game. The share grows with the grade, in force as well.
#pragma once

#include "game/skills/towers/PermanentStatSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class GoldDropUp final : public PermanentStatKind<GoldDropUp> {
public:
    GoldDropUp() : PermanentStatKind(0.0f, 1.0f) {}
    const char* KindName() const override { return "GoldDropUp"; }

protected:
    bool Change(float amount) const override;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
