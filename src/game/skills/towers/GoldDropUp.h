// GoldDropUp: the gold of every kill grows by the player-wide share `percentage` for the rest of the
// game. The share grows with the grade, in force as well.
#pragma once

#include "game/skills/towers/StatSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class GoldDropUp final : public StatSkill {
public:
    GoldDropUp() { SetLevelIncrease(1.0f); }

    const char* KindName() const override { return "GoldDropUp"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    std::string Description() const override { return Describe({percentage * 100.0f}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<GoldDropUp>(*this); }

protected:
    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }
    bool Apply(TowerController& owner) override;
    void Adjust(std::int32_t levels) override;

private:
    // Adds `amount` to the player's modifier; false without a player.
    bool Change(float amount) const;

    float percentage = 0.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
