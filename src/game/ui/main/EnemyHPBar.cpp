// An enemy's hit-point bar following its damage and healing, shown once the enemy is first hurt.
#include "game/ui/main/EnemyHPBar.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::K590::UI::Main {

// Ties the bar to one enemy and keeps its fill between 0 and 1. Initialize drops any earlier
// enemy's subscriptions before taking the new one, then damage and healing both reach OnHPChanged.
// The target is held by plain pointer and the handlers capture this bar, so Reset must run before
// either goes away.
void EnemyHPBar::Initialize(Enemy::EnemyController& enemy) {
    subscriptions.Clear();
    target = &enemy;
    shown = false;
    const float percentage = enemy.CurrentHPPercentage();
    // Clamping does not remove NaN, so a share that is not finite starts as a full bar.
    value = std::isfinite(percentage) ? std::clamp(percentage, 0.0f, 1.0f) : 1.0f;
    using Big = Enemy::EnemyController::Big;
    subscriptions += enemy.OnDamaged.Subscribe([this](Enemy::EnemyController& hurt, const Big&) { OnHPChanged(hurt.CurrentHPPercentage()); });
    subscriptions += enemy.OnHealed.Subscribe([this](Enemy::EnemyController& healed, const Big&) { OnHPChanged(healed.CurrentHPPercentage()); });
    subscriptions += enemy.OnCompletedPath.Subscribe([this](Enemy::EnemyController&) { OnCompletedMovement(); });
}

void EnemyHPBar::OnHPChanged(float percentage) {
    // Here a share that is not finite keeps the last good value.
    value = std::isfinite(percentage) ? std::clamp(percentage, 0.0f, 1.0f) : value;
    // Healing back to full does not hide the bar again.
    if (value < 1.0f && !shown) shown = true;
}

void EnemyHPBar::Reset() {
    subscriptions.Clear();
    target = nullptr;
    value = 1.0f;
    shown = false;
}

}  // namespace Tavrel::K590::UI::Main
