// AuraEnemySkill: the enemy skill kinds that reach around their owner (HealAura, AuraSpeed,
// SlowAura, WeakenAura). Writing the range sets the box the aura looks in: a cube a quarter of the
// range on each side, centred on the owner.
#pragma once

#include "engine/math/Vector3.h"
#include "game/data/enemy/skills/EnemySkill.h"

namespace Tavrel::K590::Enemy {
class EnemyController;
}
namespace Tavrel::K590::Tower {
class TowerController;
}

namespace Tavrel::K590::Data::Skills::Enemies {

class AuraEnemySkill : public EnemySkill {
public:
    static constexpr float kAreaPerRange = 0.25f;

    float Range() const { return range; }
    void SetRange(float value) {
        range = value;
        usableRange = Tavrel::Engine::Vector3{1.0f, 1.0f, 1.0f} * (value * kAreaPerRange);
    }
    // The full size of the box the aura looks in.
    Tavrel::Engine::Vector3 UsableRange() const { return usableRange; }

protected:
    explicit AuraEnemySkill(float range) { SetRange(range); }
    AuraEnemySkill(const AuraEnemySkill&) = default;

    // The living regular enemies in the box around a living owner that do not bear the mark.
    std::vector<Tavrel::K590::Interfaces::IAffectable*> EnemiesAround(Tavrel::K590::Interfaces::IAffectable* owner) const;
    // The ready towers in the box around a living owner that do not bear the mark.
    std::vector<Tavrel::K590::Interfaces::IAffectable*> TowersAround(Tavrel::K590::Interfaces::IAffectable* owner) const;

private:
    float range = 0.0f;
    Tavrel::Engine::Vector3 usableRange{};
};

}  // namespace Tavrel::K590::Data::Skills::Enemies
