// EnemyEffects: the effects one tower's skill instance has in force on enemies — what it changed on
// each (its share of the speed, a pause), the end it planned on the enemy's timeline and the events
// it listens to there. A copy starts empty: the authored record never holds effects, and each
// instance undoes only what it did itself.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/time/Timeline.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tavrel::K590::Enemy {
class EnemyController;
}
namespace Tavrel::K590::Tower {
class TowerController;
}

namespace Tavrel::K590::Data::Skills::Towers {

class EnemyEffects {
public:
    using EnemyController = K590::Enemy::EnemyController;

    struct Effect {
        EnemyController* enemy = nullptr;
        // The share taken from the enemy's speed modifier, given back when the effect ends.
        float slowed = 0.0f;
        bool paused = false;
        Tavrel::Engine::PlanHandle end;
        // The death and path-end listeners, and the per-second one of a damage over time.
        Tavrel::Engine::SubscriptionSet events;
        Tavrel::Engine::Subscription tick;
        Tavrel::Engine::Handle<K590::Tower::TowerController> owner;
    };

    EnemyEffects() = default;
    EnemyEffects(const EnemyEffects&) : EnemyEffects() {}
    EnemyEffects& operator=(const EnemyEffects&) = delete;

    Effect* Find(const EnemyController& enemy);
    // A new record for the enemy (the caller checked that none exists).
    Effect& Add(EnemyController& enemy);
    void Remove(const EnemyController& enemy);
    std::size_t Count() const { return effects.size(); }

    // `action` wrapped so that it does nothing once this record set is gone: plans on an enemy's
    // timeline may outlive the tower's skill instance.
    std::function<void()> Guard(std::function<void()> action) const;

private:
    std::vector<std::unique_ptr<Effect>> effects;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace Tavrel::K590::Data::Skills::Towers
