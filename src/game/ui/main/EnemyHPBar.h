// The hit-point bar over one enemy: it shows the enemy's share of hit points, appears only once the
// enemy has been hurt, and goes when the enemy reaches the end of its path.
#pragma once

#include "engine/core/Event.h"
#include "game/battle/enemy/EnemyController.h"

namespace Tavrel::K590::UI::Main {

class EnemyHPBar {
public:
    // Follows `enemy`: its damage, healing and the end of its walk.
    void Initialize(Enemy::EnemyController& enemy);
    void OnHPChanged(float percentage);
    void OnCompletedMovement() { shown = false; }
    void OnStartMovement() { shown = true; }
    // Back to full and hidden, following nothing.
    void Reset();

    float Value() const { return value; }
    bool IsShown() const { return shown; }
    const Enemy::EnemyController* Target() const { return target; }

private:
    const Enemy::EnemyController* target = nullptr;
    float value = 1.0f;
    bool shown = false;
    Tavrel::Engine::SubscriptionSet subscriptions;
};

}  // namespace Tavrel::K590::UI::Main
