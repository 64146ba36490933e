// Shield: raised by one firing, it absorbs what comes while the enemy counts `preventTime` more
// firings; the last of them drops it, and it does not come back this wave. The count belongs to the
// enemy's own instance of the skill, so it starts from nothing for every enemy and every wave.
#pragma once

#include "game/skills/enemies/OwnerSkill.h"

#include <cstdint>

namespace Tavrel::K590::Data::Skills::Enemies {

class Shield : public OwnerSkill {
public:
    std::int32_t PreventTime() const { return preventTime; }
    void SetPreventTime(std::int32_t value) { preventTime = value; }
    std::int32_t CurrentPreventTime() const { return currentPreventTime; }

    std::string Description() const override;
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Shield>(*this); }

protected:
    void Affect(Tavrel::K590::Enemy::EnemyController& owner) override;

private:
    std::int32_t preventTime = 5;
    std::int32_t currentPreventTime = 0;
};

}  // namespace Tavrel::K590::Data::Skills::Enemies
