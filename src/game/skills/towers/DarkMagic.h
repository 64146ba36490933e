// DarkMagic: once the cooldown has passed, every enemy in the box around the tower as large as its
// range takes `percentage` of the tower's damage, one critical roll for all. It needs no enemy of
// its own and leaves the tower's shot as it was. The share grows with the grade.
#pragma once

#include "game/skills/towers/TowerSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class DarkMagic final : public TowerSkill {
public:
    DarkMagic() { SetLevelIncrease(1.0f); }

    const char* KindName() const override { return "DarkMagic"; }
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }
    std::string Description() const override { return Describe({percentage * 100.0f, Cooldown()}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<DarkMagic>(*this); }

    bool TriggerSkill(TowerController& owner, EnemyController* enemy) override;

protected:
    void Grow(std::int32_t levels) override { percentage += static_cast<float>(levels) * LevelIncrease(); }

private:
    float percentage = 2.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
