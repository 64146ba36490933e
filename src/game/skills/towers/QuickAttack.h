// QuickAttack: once the cooldown has passed, a quick hit deals `damagePercentage` of the tower's
// damage. The share grows with the grade.
#pragma once

#include "game/skills/towers/ShareStrikeSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class QuickAttack final : public ShareStrikeKind<QuickAttack> {
public:
    QuickAttack() : ShareStrikeKind(1.2f, 0.3f) {}
    const char* KindName() const override { return "QuickAttack"; }
    // Its authored share is called `damagePercentage`.
    float DamagePercentage() const { return Percentage(); }
    void SetDamagePercentage(float value) { SetPercentage(value); }
};

}  // namespace Tavrel::K590::Data::Skills::Towers
