// MultiAttack: once the cooldown has passed, one attack fires `times` attacks in a row (four, by
// default, and one more per grade).
#pragma once

#include "game/skills/towers/ExtraShotSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class MultiAttack final : public ExtraShotSkill {
public:
    MultiAttack() : ExtraShotSkill(4) {}

    const char* KindName() const override { return "MultiAttack"; }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<MultiAttack>(*this); }
};

}  // namespace Tavrel::K590::Data::Skills::Towers
