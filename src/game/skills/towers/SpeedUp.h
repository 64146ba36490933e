// SpeedUp: a speed aura over an area of its own: `range` (one size for all three axes) instead of
// the tower's range. With the default range of 0 it reaches only the towers touching its tower's
// position.
#pragma once

#include "game/skills/towers/SpeedAura.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class SpeedUp final : public SpeedAura {
public:
    SpeedUp() : SpeedAura(0.05f) {}

    const char* KindName() const override { return "SpeedUp"; }
    float Range() const { return range.x; }
    void SetRange(float value) { range = {value, value, value}; }
    std::string Description() const override { return Describe({range.x, Percentage() * 100.0f}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<SpeedUp>(*this); }

protected:
    Tavrel::Engine::Vector3 AreaSize(const TowerController&) const override { return range; }

private:
    Tavrel::Engine::Vector3 range{0.0f, 0.0f, 0.0f};
};

}  // namespace Tavrel::K590::Data::Skills::Towers
