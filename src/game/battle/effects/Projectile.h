// A shot in flight. A homing projectile re-aims at its moving target every frame and always arrives
// within the flight time set at launch (the owner's attack interval ÷ speedDivision); it reports
// exactly one hit per flight: the target, or none when the target died or vanished on the way.
#pragma once

#include "game/battle/effects/VFX.h"
#include "game/battle/enemy/EnemyController.h"

#include <functional>

namespace Tavrel::K590::VisualEffect {

class Projectile : public VFX {
public:
    using EnemyController = Tavrel::K590::Enemy::EnemyController;
    using EnemyHit = std::function<void(EnemyController* enemy, Tavrel::Engine::Vector3 position)>;
    using PointHit = std::function<void(Tavrel::Engine::Vector3 position)>;

    explicit Projectile(VfxTemplate authored = {}, float speedDivision = 2.0f)
        : VFX(std::move(authored)), speedDivision(speedDivision) {}

    // Flies at `enemy`; nothing (null) when the enemy is missing or dead.
    Projectile* Show(Tavrel::Engine::Vector3 muzzle, EnemyController* enemy, float attackInterval, EnemyHit onHit);
    // Flies to a fixed point, spinning as it goes.
    Projectile* Show(Tavrel::Engine::Vector3 muzzle, Tavrel::Engine::Vector3 targetPosition, float attackInterval,
                     PointHit onHit);

    float SpeedDivision() const { return speedDivision; }
    // Seconds of flight left.
    float RemainingFlight() const { return speed; }
    EnemyController* Target() const { return target.Get(); }
    bool IsFlying() const { return flying; }
    // The spin of a projectile flying to a point, in degrees.
    float Spin() const { return spin; }

protected:
    void Update() override;
    virtual void HitTarget(EnemyController* enemy);
    // A meteor stays in view after its hit.
    virtual bool StaysAfterHit() const { return false; }

private:
    void Step(float deltaTime);

    float speedDivision;
    Tavrel::Engine::Handle<EnemyController> target;
    EnemyHit onHitTarget;
    PointHit onHitPoint;
    bool toPoint = false;
    Tavrel::Engine::Vector3 destination;
    float speed = 0.0f;
    float spin = 0.0f;
    bool flying = false;
};

class MeteorProjectile final : public Projectile {
public:
    using Projectile::Projectile;

protected:
    bool StaysAfterHit() const override { return true; }
};

}  // namespace Tavrel::K590::VisualEffect
