// SureHit: once the cooldown has passed, one attack fires `times` attacks in a row (one, by default,
// and one more per grade).
#pragma once

#include "game/skills/towers/ExtraShotSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class SureHit final : public ExtraShotSkill {
public:
    SureHit() : ExtraShotSkill(1) {}

    const char* KindName() const override { return "SureHit"; }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<SureHit>(*this); }
};

}  // namespace Tavrel::K590::Data::Skills::Towers
