// The tower kinds, by how a shot travels: an instant hit, a homing projectile, or a continuous beam;
// the rotation kinds spin their turret instead of aiming it, and shoot all the same.
#pragma once

#include "game/battle/effects/Beam.h"
#include "game/battle/effects/Projectile.h"
#include "game/battle/tower/TowerController.h"

#include <memory>

namespace Tavrel::K590::Tower {

// The kinds that shoot from their muzzles, one shot a muzzle: the three fire modes are the same for
// them, only what leaves a muzzle differs.
class BarrelTowerController : public TowerController {
public:
    using TowerController::TowerController;

protected:
    void FireSingle() override;
    void FireSimultaneously() override;
    void FireSequentially() override;
    // One shot from `muzzle` at `target`.
    virtual void Discharge(std::size_t muzzle, EnemyController* target) = 0;

private:
    void FireFrom(std::size_t muzzle, EnemyController* target);
};

class DirectTowerController : public BarrelTowerController {
public:
    using BarrelTowerController::BarrelTowerController;

protected:
    void Discharge(std::size_t muzzle, EnemyController* target) override;
};

class ProjectileTowerController : public BarrelTowerController {
public:
    using BarrelTowerController::BarrelTowerController;
    const std::vector<VisualEffect::Projectile*>& Projectiles() const { return projectiles; }

protected:
    void Discharge(std::size_t muzzle, EnemyController* target) override;

private:
    std::vector<VisualEffect::Projectile*> projectiles;
};

class BeamTowerController : public TowerController {
public:
    // How long after the beam's shot its damage lands, in the tower's time.
    static constexpr float kBeamDamageDelay = 0.05f;

    using TowerController::TowerController;
    // A beam always fires one line.
    void SetFireMode(Data::Tower::TowerFireMode) override { TowerController::SetFireMode(Data::Tower::TowerFireMode::Single); }
    bool IsBeaming() const { return currentBeam != nullptr && currentBeam->IsActive(); }
    VisualEffect::Beam* CurrentBeam() const { return currentBeam; }

protected:
    void FireSingle() override;
    void FireSimultaneously() override;
    void FireSequentially() override;
    void MoveTurret(float deltaTime) override;
    void OnTargetLeaving(EnemyController& enemy) override;
    void OnCurrentTargetLost() override { StopBeaming(); }

    void BeamTarget();
    void StopBeaming();

private:
    void InitiateBeam();
    void DamageCurrentTarget();
    VisualEffect::Beam* currentBeam = nullptr;
};

// The spinning kinds: the turret turns round and round, faster while there is a target.
class RotationProjectileTowerController final : public ProjectileTowerController {
public:
    using ProjectileTowerController::ProjectileTowerController;

protected:
    void Recoil() override {}
    void MoveTurret(float deltaTime) override;
};

class RotationBeamTowerController final : public BeamTowerController {
public:
    using BeamTowerController::BeamTowerController;

protected:
    void Recoil() override {}
    void MoveTurret(float deltaTime) override;
};

// Adds the controller of a template's kind to `object`.
TowerController& AddTowerController(Tavrel::Engine::GameObject& object, TowerTemplate authored,
                                    TowerController::Services services);

}  // namespace Tavrel::K590::Tower
