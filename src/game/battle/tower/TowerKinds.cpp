// The tower kinds at work: the muzzle kinds' three fire modes, the projectile's flight and hit, the
// beam held on its target, and the rotation kinds' spin; and the making of a kind's controller.
#include "game/battle/tower/TowerKinds.h"

#include "game/data/tower/TowerTypes.h"

#include <stdexcept>

namespace Tavrel::K590::Tower {

using Data::Tower::TowerTypes;
using Data::Tower::TowerTypesExtension;
using Tavrel::Engine::Vector3;

namespace {
// Null data counts as not multi, so a tower without data fires its whole volley at the current
// target.
bool IsMulti(const Data::Tower::TowerData* data) {
    return data != nullptr && TowerTypesExtension::HasFlag(data->Types(), TowerTypes::Multi);
}
}  // namespace

// ---- muzzle kinds ----

void BarrelTowerController::FireFrom(std::size_t muzzle, EnemyController* target) {
    // The muzzle is recorded before OnFire is raised, so listeners already see which muzzle fired.
    // The event goes out once a muzzle: a volley from three muzzles raises it three times.
    Discharge(muzzle, target);
    lastMuzzle = muzzle;
    OnFire.Raise(*this);
}

void BarrelTowerController::FireSingle() {
    RequireMuzzles();
    if (!IsLive(currentTarget)) return;
    Recoil();
    FireFrom(0, currentTarget);
}

void BarrelTowerController::FireSequentially() {
    RequireMuzzles();
    if (!IsLive(currentTarget)) return;
    // Handing over before Recoil matters, because FireSingle recoils itself and the tower would
    // otherwise recoil twice for one shot.
    if (authored.muzzles.size() == 1) {
        FireSingle();
        return;
    }
    Recoil();
    FireFrom(NextSequenceMuzzle(), currentTarget);
}

void BarrelTowerController::FireSimultaneously() {
    RequireMuzzles();
    const std::size_t count = authored.muzzles.size();
    if (count == 1) {
        FireSingle();
        return;
    }
    Recoil();
    if (IsMulti(towerData)) {
        // A multi tower asks for up to one target a muzzle. With four muzzles and two targets,
        // muzzle 0 takes the first target and muzzles 1, 2 and 3 take the second. The empty check
        // also keeps size() - 1 from wrapping round.
        const auto targets = RetrieveTargets(static_cast<int>(count));
        if (targets.empty()) return;
        // When targets run out, the remaining muzzles take the last one.
        for (std::size_t muzzle = 0; muzzle < count; ++muzzle) FireFrom(muzzle, targets[std::min(muzzle, targets.size() - 1)]);
        return;
    }
    if (!IsLive(currentTarget)) return;
    for (std::size_t muzzle = 0; muzzle < count; ++muzzle) FireFrom(muzzle, currentTarget);
}

void DirectTowerController::Discharge(std::size_t muzzle, EnemyController* target) {
    const Vector3 position = MuzzlePosition(muzzle);
    ShowMuzzleFlash(position);
    Shot(target, position);
}

// Only the flash and the launch happen here. Damage waits for the callback that the projectile is
// given, which uses this controller again at the hit.
void ProjectileTowerController::Discharge(std::size_t muzzle, EnemyController* target) {
    if (target == nullptr || !towerData) return;
    const Vector3 position = MuzzlePosition(muzzle);
    ShowMuzzleFlash(position);
    auto* projectile = Effect(projectiles, authored.projectile, authored.speedDivision);
    projectile->Show(position, target, towerData->AttackInterval(), [this](EnemyController* enemy, Vector3 hit) {
        // One hit a flight, and none on an enemy that died on the way.
        if (enemy == nullptr) return;
        // When splash damage reports that it handled the hit, the direct damage and its impact
        // effect are skipped, so the enemy is not hit twice.
        if (SplashDamage(enemy)) return;
        if (DamageTarget(enemy)) ShowImpact(hit);
    });
}

// ---- beam ----

void BeamTowerController::FireSingle() {
    if (authored.muzzles.empty()) return;
    // OnFire marks the start of a beam. Later shots that find the beam still active only plan more
    // damage.
    if (!IsBeaming()) {
        InitiateBeam();
        OnFire.Raise(*this);
    }
    // The callback captures no target, so the damage goes to whichever target is current when the
    // delay ends, not the one at the moment of the shot.
    Plan(kBeamDamageDelay, [this] { DamageCurrentTarget(); });
}

void BeamTowerController::FireSimultaneously() {
    throw std::logic_error("Beam-based tower can not fire simultaneously");
}

void BeamTowerController::FireSequentially() { throw std::logic_error("Beam-based tower can not fire sequentially"); }

// The first beam is created with a looping flash and impact. Afterwards the same object is shown
// again with null for both, so no second pair is made.
void BeamTowerController::InitiateBeam() {
    if (!IsLive(currentTarget)) return;
    const Vector3 muzzle = MuzzlePosition(0);
    if (currentBeam == nullptr) {
        auto* flash = LoopingMuzzleFlash(muzzle);
        auto* impact = ShowImpact(currentTarget->Bounds().ClosestPoint(muzzle), true);
        std::vector<VisualEffect::Beam*> pool;
        currentBeam = Effect(pool, authored.beam, authored.beamFrames, services.cosmetic);
        currentBeam->Show(muzzle, {1.0f, 1.0f, 1.0f}, currentTarget, flash, impact);
        return;
    }
    currentBeam->Show(muzzle, {1.0f, 1.0f, 1.0f}, currentTarget, nullptr, nullptr);
}

void BeamTowerController::DamageCurrentTarget() {
    // The target is copied because dealing damage may change currentTarget. The beam is then
    // stopped only if the dead enemy is still the current one, which leaves a beam on a newly
    // chosen target alone.
    EnemyController* target = currentTarget;
    if (SplashDamage(target)) return;
    const bool dealt = DamageTarget(target);
    if (dealt && (target == nullptr || target->IsDead()) && target == currentTarget) StopBeaming();
}

void BeamTowerController::BeamTarget() {
    if (!IsBeaming()) return;
    // A beam does not slide over to a new target. It is hidden, and the next FireSingle finds no
    // active beam and starts one on the new target.
    if (currentBeam->Target() != currentTarget) {
        StopBeaming();
        return;
    }
    currentBeam->LookAtTarget(MuzzlePosition(0));
}

// Hiding keeps the pointer, so InitiateBeam can reuse the beam. Calling this with no beam, or an
// inactive one, does nothing.
void BeamTowerController::StopBeaming() {
    if (currentBeam != nullptr && currentBeam->IsActive()) currentBeam->Hide();
}

void BeamTowerController::OnTargetLeaving(EnemyController& enemy) {
    if (&enemy == currentTarget && IsBeaming()) StopBeaming();
}

void BeamTowerController::MoveTurret(float deltaTime) {
    if (!IsLive(currentTarget)) {
        StopBeaming();
        if (currentTarget != nullptr) SelectTarget();
    }
    // The turret turns before the beam is updated, so that the beam starts from the muzzle's new
    // position.
    TowerController::MoveTurret(deltaTime);
    BeamTarget();
}

// ---- rotation kinds ----

void RotationProjectileTowerController::MoveTurret(float deltaTime) {
    // Both speeds are durations: the seconds taken to turn by idleEndpoint degrees, so a smaller
    // value spins faster. With an endpoint of 360, 2 seconds and a step of 0.5, the yaw grows by
    // 90 degrees.
    const float seconds = IsLive(currentTarget) ? authored.trackSpeed : authored.idleSpeed;
    turretYaw = std::fmod(turretYaw + authored.idleEndpoint * deltaTime / seconds, 360.0f);
}

// The beam base's MoveTurret is not called, as it would run the ordinary turret movement too. Its
// handling of a dead target and its final BeamTarget call are therefore repeated here, and a
// change to one needs the other checked.
void RotationBeamTowerController::MoveTurret(float deltaTime) {
    if (!IsLive(currentTarget)) {
        StopBeaming();
        if (currentTarget != nullptr) SelectTarget();
    }
    const float seconds = IsLive(currentTarget) ? authored.trackSpeed : authored.idleSpeed;
    turretYaw = std::fmod(turretYaw + authored.idleEndpoint * deltaTime / seconds, 360.0f);
    BeamTarget();
}

TowerController& AddTowerController(Tavrel::Engine::GameObject& object, TowerTemplate authored,
                                    TowerController::Services services) {
    using Kind = Data::Tower::TowerControllerKind;
    switch (authored.kind) {
        case Kind::Projectile: return object.AddComponent<ProjectileTowerController>(std::move(authored), services);
        case Kind::Beam: return object.AddComponent<BeamTowerController>(std::move(authored), services);
        case Kind::RotationProjectile: return object.AddComponent<RotationProjectileTowerController>(std::move(authored), services);
        case Kind::RotationBeam: return object.AddComponent<RotationBeamTowerController>(std::move(authored), services);
        // Direct leaves the switch and shares the final return with any value outside the listed
        // kinds.
        case Kind::Direct: break;
    }
    return object.AddComponent<DirectTowerController>(std::move(authored), services);
}

}  // namespace Tavrel::K590::Tower
