// ExtraShotSkill: once the cooldown has passed, the attack becomes `times` full attacks of the tower
// in a row, each in its fire mode. The tower bears the skill's mark while they fire, so their own
// attack requests find it marked and shoot normally. `times` grows with the grade.
#pragma once

#include "game/skills/towers/TowerSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class ExtraShotSkill : public TowerSkill {
public:
    std::int32_t Times() const { return times; }
    void SetTimes(std::int32_t value) { times = value; }
    std::string Description() const override { return Describe({times, Cooldown()}); }

    bool TriggerSkill(TowerController& owner, EnemyController* enemy) override;

protected:
    explicit ExtraShotSkill(std::int32_t times) : times(times) { SetLevelIncrease(1.0f); }
    ExtraShotSkill(const ExtraShotSkill&) = default;

    // Whole shots only: the step per grade is rounded to the nearest whole number.
    void Grow(std::int32_t levels) override;

private:
    std::int32_t times;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
