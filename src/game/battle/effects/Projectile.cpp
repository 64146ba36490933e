// A projectile's flight: homing on its target or spinning to a point, and its one hit at the end.
#include "game/battle/effects/Projectile.h"

#include <cmath>

namespace Tavrel::K590::VisualEffect {

using Tavrel::Engine::Vector3;

namespace {
// The heading about the vertical axis from `from` towards `to`, in degrees.
Vector3 Facing(Vector3 from, Vector3 to) {
    const Vector3 direction = to - from;
    return {0.0f, std::atan2(direction.x, direction.z) * 57.29578f, 0.0f};
}
}  // namespace

Projectile* Projectile::Show(Vector3 muzzle, EnemyController* enemy, float attackInterval, EnemyHit onHit) {
    if (enemy == nullptr || enemy->IsDead()) return nullptr;
    target = enemy->HandleOf(enemy);
    onHitTarget = std::move(onHit);
    onHitPoint = nullptr;
    toPoint = false;
    speed = attackInterval / speedDivision;
    flying = true;
    Object().SetEulerAngles(Facing(muzzle, enemy->Center()));
    VFX::Show(muzzle);
    Step(0.0f);
    return this;
}

Projectile* Projectile::Show(Vector3 muzzle, Vector3 targetPosition, float attackInterval, PointHit onHit) {
    target.Reset();
    onHitTarget = nullptr;
    onHitPoint = std::move(onHit);
    toPoint = true;
    destination = targetPosition;
    speed = attackInterval / speedDivision;
    spin = 0.0f;
    flying = true;
    Object().SetEulerAngles(Facing(muzzle, targetPosition));
    VFX::Show(muzzle);
    return this;
}

void Projectile::Update() {
    if (!flying) {
        VFX::Update();
        return;
    }
    Step(GetScene().Clocks().Game().DeltaTime());
}

void Projectile::Step(float deltaTime) {
    if (toPoint) {
        // 360 degrees every 0.2 s, straight to the point.
        spin = std::fmod(spin + deltaTime * 1800.0f, 360.0f);
        const float share = speed > deltaTime ? deltaTime / speed : 1.0f;
        Object().SetPosition(Vector3::Lerp(Object().Position(), destination, share));
        speed -= deltaTime;
        if (speed > 0.0f) return;
        flying = false;
        Object().SetPosition(destination);
        if (onHitPoint) {
            const auto callback = onHitPoint;
            callback(destination);
        }
        if (!StaysAfterHit()) Object().SetActive(false);
        return;
    }
    EnemyController* enemy = target.Get();
    if (enemy == nullptr || enemy->IsDead()) {
        HitTarget(nullptr);
        return;
    }
    if (enemy->Bounds().Contains(Object().Position())) {
        HitTarget(enemy);
        return;
    }
    // Re-aim at where the target is now, so as to arrive when the flight time runs out.
    const Vector3 aim = enemy->Center();
    Object().SetEulerAngles(Facing(Object().Position(), aim));
    const float share = speed > deltaTime ? deltaTime / speed : 1.0f;
    Object().SetPosition(Vector3::Lerp(Object().Position(), aim, share));
    speed -= deltaTime;
    if (share >= 1.0f) HitTarget(enemy->IsDead() ? nullptr : enemy);
}

void Projectile::HitTarget(EnemyController* enemy) {
    if (!flying) return;
    flying = false;
    target.Reset();
    if (onHitTarget) {
        const auto callback = onHitTarget;
        callback(enemy, Object().Position());
    }
    if (!StaysAfterHit()) Object().SetActive(false);
}

}  // namespace Tavrel::K590::VisualEffect
