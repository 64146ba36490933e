// Sniper: once the cooldown has passed, an aimed hit deals `percentage` of the tower's damage.
// The share grows with the grade.
#pragma once

#include "game/skills/towers/ShareStrikeSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class Sniper final : public ShareStrikeKind<Sniper> {
public:
    Sniper() : ShareStrikeKind(2.0f, 1.0f) {}
    const char* KindName() const override { return "Sniper"; }
};

}  // namespace Tavrel::K590::Data::Skills::Towers
