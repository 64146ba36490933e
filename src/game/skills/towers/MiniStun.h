// MiniStun: stops the enemy where it stands for `duration` seconds, then lets it walk on. The stop
// grows with the grade (from nothing, by default).
#pragma once

#include "game/skills/towers/EnemyEffectSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class MiniStun final : public EnemyEffectSkill {
public:
    MiniStun() { SetLevelIncrease(0.3f); }

    const char* KindName() const override { return "MiniStun"; }
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    std::string Description() const override {
        return Describe({duration, Cooldown()});
    }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<MiniStun>(*this); }

protected:
    void Grow(std::int32_t levels) override { duration += static_cast<float>(levels) * LevelIncrease(); }
    bool Stops() const override { return true; }
    float EffectDuration() const override { return duration; }

private:
    float duration = 0.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
