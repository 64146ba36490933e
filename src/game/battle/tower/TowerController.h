// A tower in play: it keeps the enemies inside its range in the order they entered, attacks the
// earliest of them on its own attack interval, and deals the damage of its TowerData. The kinds
// differ in how a shot travels: an instant hit, a homing projectile, or a continuous beam; the
// rotation kinds spin their turret instead of aiming it.
#pragma once

#include "engine/core/Event.h"
#include "engine/geometry/Collision.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Timeline.h"
#include "game/data/skills/IAffectable.h"
#include "game/battle/IEnemyFinder.h"
#include "game/battle/ITowerFinder.h"
#include "game/battle/effects/VFX.h"
#include "game/battle/enemy/EnemyController.h"
#include "game/common/time/TimeManager.h"
#include "game/data/tower/TowerData.h"
#include "game/data/tower/TowerModel.h"
#include "game/data/skills/SkillActivationTrigger.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tavrel::K590::Tower {

// How one grade's tower is built: its controller kind, fire mode, muzzles and effects.
struct TowerTemplate {
    std::string modelId;
    Data::Tower::TowerControllerKind kind = Data::Tower::TowerControllerKind::Direct;
    Data::Tower::TowerFireMode fireMode = Data::Tower::TowerFireMode::Single;
    // Muzzle points relative to the turret, which stands `turretHeight` above the tower.
    std::vector<Tavrel::Engine::Vector3> muzzles{{0.0f, 0.0f, 0.6f}};
    float turretHeight = 1.0f;
    // Degrees of the idle sway (or of one spin) about the vertical axis, and the rotation kinds'
    // seconds for one idle and one tracking spin.
    float idleEndpoint = 75.0f;
    float idleSpeed = 20.0f;
    float trackSpeed = 1.0f;
    std::optional<VisualEffect::VfxTemplate> muzzleFlash;
    std::optional<VisualEffect::VfxTemplate> impact;
    VisualEffect::VfxTemplate projectile{"projectile", true, 1.0f, false};
    float speedDivision = 2.0f;
    VisualEffect::VfxTemplate beam{"beam", false, 0.0f, false};
    std::vector<Tavrel::Engine::Vector2> beamFrames{{0.0f, 0.0f}, {0.0f, 0.25f}, {0.0f, 0.5f}, {0.0f, 0.75f}};

    // The template of a catalogue model: its muzzles spread across the turret, the usual effects.
    static TowerTemplate FromModel(const Data::Tower::TowerModel& model);
};

class TowerController : public Tavrel::Engine::Behaviour, public Interfaces::IAffectable {
public:
    using EnemyController = Tavrel::K590::Enemy::EnemyController;
    using Trigger = Data::Skills::Base::SkillActivationTrigger;

    static constexpr const char* LayerName = "Tower";

    struct Services {
        // The game-time heartbeat the tower's per-second skills follow.
        Managers::TimeManager& time;
        const Interfaces::IEnemyFinder& enemies;
        // Play draws (critical hits) and cosmetic ones (flicker, shells).
        Tavrel::Engine::Random& random;
        Tavrel::Engine::Random& cosmetic;
        // The placed towers by area, for the aura skills; may be missing (the auras then reach
        // their own tower only).
        const Interfaces::ITowerFinder* towers = nullptr;
    };

    TowerController(TowerTemplate authored, Services services) : authored(std::move(authored)), services(services) {}

    // Takes the tower it represents. Throws std::invalid_argument "TowerData is null" for none.
    void Initialize(Data::Tower::TowerData* towerData);
    // Starts and stops fighting.
    void Engage();
    void Dismiss();

    Data::Tower::TowerData* TowerData() const { return towerData; }
    const TowerTemplate& Template() const { return authored; }
    // The range as a vector (used by auras to size their area).
    Tavrel::Engine::Vector3 Range() const { return towerRange; }
    Data::Tower::TowerFireMode FireMode() const { return fireMode; }
    virtual void SetFireMode(Data::Tower::TowerFireMode mode) { fireMode = mode; }
    bool IsReady() const;
    // The turret back at rest.
    void Reset() { turretYaw = 0.0f; }

    const std::vector<EnemyController*>& Enemies() const { return enemies; }
    EnemyController* CurrentTarget() const { return currentTarget; }
    // Up to `maximumTarget` enemies for a multi-target shot, the current target among them.
    std::vector<EnemyController*> RetrieveTargets(int maximumTarget) const;

    // Plans an action on the tower's own timeline; nothing for a delay of 0 or less.
    Tavrel::Engine::PlanHandle Plan(float delay, std::function<void()> action);
    Tavrel::Engine::Timeline& GetTimeline() const { return *timeline; }
    bool IsUnderSkillEffect(const std::string& skillId) const;
    // True when the tower's skill replaced the normal action.
    bool TriggerSkillEffect(Trigger trigger, EnemyController* enemy);
    bool RemoveSkillEffect(Trigger trigger, EnemyController* enemy);

    // One hit on `enemy` (true when something was dealt), and a splash around it.
    bool DamageTarget(EnemyController* enemy);
    bool SplashDamage(EnemyController* target);

    // --- What the tower skills act through ----------------------------------------------------
    // One full attack in the tower's fire mode (the skills' extra shots); asks the OnAttack skill first.
    void Fire();
    // The play stream: skill damage rolls its critical hits here, never on a stream of its own.
    Tavrel::Engine::Random& PlayRandom() const { return services.random; }
    // The battlefield's enemies by area.
    const Interfaces::IEnemyFinder& EnemyFinder() const { return services.enemies; }
    // The placed towers by area; null when the tower was made without the map.
    const Interfaces::ITowerFinder* TowerFinder() const { return services.towers; }

    Tavrel::Engine::Box Bounds() const override { return bounds; }
    bool IsAffectable() const override { return IsReady(); }
    bool IsInRange(const Tavrel::Engine::Box& range) const override { return bounds.Intersects(range); }

    // For the front end.
    float TurretYaw() const { return turretYaw; }
    // 1 right after a shot, back to 0 as the barrel returns.
    float RecoilAmount() const { return recoil; }
    Tavrel::Engine::Vector3 MuzzlePosition(std::size_t muzzle) const;
    const std::vector<VisualEffect::VFX*>& Effects() const { return effects; }
    // The muzzle of the latest shot.
    std::size_t LastMuzzle() const { return lastMuzzle; }

    // Raised on every shot (for sound and the muzzle's animation).
    Tavrel::Engine::Event<TowerController&> OnFire;
    // Raised when the tower leaves the battlefield for good during play (its object is destroyed):
    // effects timed on its timeline end then. Not raised while the scene closes, when the data those
    // effects would restore is going away as well.
    Tavrel::Engine::Event<TowerController&> OnRemoved;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    virtual void FireSingle() = 0;
    virtual void FireSimultaneously() = 0;
    virtual void FireSequentially() = 0;
    // Turret motion: aiming kinds follow the target, rotation kinds spin.
    virtual void MoveTurret(float deltaTime);
    virtual void OnTargetLeaving(EnemyController&) {}
    virtual void Recoil() { recoil = 1.0f; }
    virtual void OnCurrentTargetLost() {}

    void SelectTarget();
    // A shot at `target` from `muzzle`: a splash when the kind splashes, else one hit with its impact.
    void Shot(EnemyController* target, Tavrel::Engine::Vector3 muzzle);
    void RequireMuzzles() const;
    std::size_t NextSequenceMuzzle();
    void ShowMuzzleFlash(Tavrel::Engine::Vector3 position, bool loop = false);
    VisualEffect::MuzzleFlash* LoopingMuzzleFlash(Tavrel::Engine::Vector3 position);
    VisualEffect::Impact* ShowImpact(Tavrel::Engine::Vector3 position, bool loop = false);
    void ShowImpactOn(const EnemyController& enemy, Tavrel::Engine::Vector3 from);
    bool IsLive(const EnemyController* enemy) const { return enemy != nullptr && !enemy->IsDead(); }

    // A pooled effect that is free (inactive), else a new one as the tower's child.
    template <typename T, typename... Args>
    T* Effect(std::vector<T*>& pool, const VisualEffect::VfxTemplate& effectTemplate, Args&&... args);

    TowerTemplate authored;
    Services services;
    Data::Tower::TowerData* towerData = nullptr;
    EnemyController* currentTarget = nullptr;
    float turretYaw = 0.0f;
    float recoil = 0.0f;
    std::size_t lastMuzzle = 0;

private:
    void WaitForAttack();
    void Attack();
    void OnGameTimeClockTick();
    void OnRangeChanged();
    void OnSplashRangeChanged();
    void OnEnemyEntered(Tavrel::Engine::Collider& collider);
    void OnEnemyLeft(EnemyController& enemy);
    void Forget(EnemyController& enemy);

    Tavrel::Engine::Timeline* timeline = nullptr;
    Tavrel::Engine::TriggerVolume* rangeVolume = nullptr;
    Data::Tower::TowerFireMode fireMode = Data::Tower::TowerFireMode::Single;
    Tavrel::Engine::Vector3 towerRange{1.0f, 1.0f, 1.0f};
    Tavrel::Engine::Vector3 splashRange;
    Tavrel::Engine::Box bounds;
    std::vector<EnemyController*> enemies;
    std::map<EnemyController*, Tavrel::Engine::SubscriptionSet> enemySubscriptions;
    Tavrel::Engine::SubscriptionSet towerEvents;
    Tavrel::Engine::Subscription gameTick;
    Tavrel::Engine::SubscriptionSet rangeEvents;
    Tavrel::Engine::PlanHandle attackPlan;
    std::size_t sequenceMuzzleIndex = 0;
    std::vector<VisualEffect::MuzzleFlash*> muzzleFlashes;
    std::vector<VisualEffect::Impact*> impacts;
    std::vector<VisualEffect::VFX*> effects;
    float idleClock = 0.0f;
};

template <typename T, typename... Args>
T* TowerController::Effect(std::vector<T*>& pool, const VisualEffect::VfxTemplate& effectTemplate, Args&&... args) {
    for (T* effect : pool) {
        if (!effect->IsActive()) return effect;
    }
    auto& object = GetScene().CreateObject(effectTemplate.name, &Object());
    object.SetActive(false);
    object.SetTemplateName(effectTemplate.name);
    T* effect = &object.template AddComponent<T>(effectTemplate, std::forward<Args>(args)...);
    pool.push_back(effect);
    effects.push_back(effect);
    return effect;
}

}  // namespace Tavrel::K590::Tower
