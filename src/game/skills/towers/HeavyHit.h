// HeavyHit: once the cooldown has passed, a hit deals `percentage` of the tower's damage. The
// share grows with the grade.
#pragma once

#include "game/skills/towers/ShareStrikeSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class HeavyHit final : public ShareStrikeKind<HeavyHit> {
public:
    HeavyHit() : ShareStrikeKind(2.0f, 1.0f) {}
    const char* KindName() const override { return "HeavyHit"; }
};

}  // namespace Tavrel::K590::Data::Skills::Towers
