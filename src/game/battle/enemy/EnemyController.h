// One enemy in play: it walks its path on its own clock, takes damage and healing, carries the marks
// of the skills acting on it, fires its own skills at their moments, and shrinks away when it dies.
// The wave runner creates, pools, sets up and releases enemies and listens to their events.
#pragma once

#include "engine/core/Event.h"
#include "engine/geometry/Collision.h"
#include "engine/random/Random.h"
#include "game/common/time/TimeManager.h"
#include "engine/scene/Scene.h"
#include "engine/time/Timeline.h"
#include "engine/tween/Tween.h"
#include "game/data/skills/IAffectable.h"
#include "game/battle/IEnemyFinder.h"
#include "game/battle/ITowerFinder.h"
#include "game/common/numerics/Big.h"
#include "game/data/enemy/EnemyData.h"
#include "game/data/enemy/WaveConfiguration.h"
#include "game/data/skills/SkillActivationTrigger.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::Enemy {

class EnemyController : public Tavrel::Engine::Behaviour, public Interfaces::IAffectable {
public:
    using Big = Tavrel::Common::Numerics::Big;

    // Seconds of the enemy's clock a whole path takes at walking rate 1.
    static constexpr float kPathSeconds = 300.0f;
    // How far ahead the enemy looks along its path, as a fraction of the path.
    static constexpr float kLookAhead = 0.00625f;
    // Seconds the death shrink takes.
    static constexpr float kDeathSeconds = 0.1f;

    EnemyController(const Data::Enemy::WaveConfiguration& waves, Tavrel::Engine::Random& random, Managers::TimeManager& time)
        : waves(waves), random(random), time(time) {}

    // Once, when the object is made from its kind. Throws std::invalid_argument without a kind.
    void Initialize(const Data::Enemy::BaseEnemyData* kind);
    // Prepares the enemy for a wave: full hit points and fresh skills for that wave, and nothing
    // left over from its last life (speed modifier, shield, scale, plans, marks).
    void Setup(std::int32_t waveIndex, bool isBoss);

    void StartMoving(std::shared_ptr<const Tavrel::Engine::CatmullRomPath> path);
    void StopMoving();
    void PauseMoving(bool pause);
    // Ends the walk as if the path's end was reached.
    void CompleteMoving();
    bool IsMoving() const { return movement != nullptr && movement->IsPlaying(); }
    // Held in place (PauseMoving): on its path, not walking.
    bool IsHeld() const { return movement != nullptr && movement->IsPaused(); }
    // The walking animation's steps: walk at the current rate, or stand.
    void BeginStep();
    void EndStep();

    // `critical`: a tower's critical hit, which the screen shows in its own way.
    void ReceiveDamage(const Big& damage, bool critical = false);
    // Whether the damage OnDamaged tells of was a critical hit.
    bool IsLastHitCritical() const { return lastHitCritical; }
    // A share of the maximum hit points; nothing for 0 or less.
    void ReceiveDamage(float percentage);
    void ReceiveHeal(const Big& heal);
    void ReceiveHeal(float percentage);
    void IncreaseMaxHP(float percentage);

    // Plans an action on the enemy's own timeline; refused for a dead enemy.
    Tavrel::Engine::PlanHandle Plan(float delay, std::function<void()> forwardAction);
    void CancelAllPlan();

    bool IsUnderSkillEffect(const std::string& skillId) const;

    const Data::Enemy::BaseEnemyData* BaseData() const { return data ? data->BaseData() : nullptr; }
    const Data::Enemy::EnemyData* Data() const { return data.get(); }
    Data::Enemy::EnemyData* Data() { return data.get(); }
    std::string Name() const { return data ? data->Name() : std::string(); }
    Big CurrentHP() const { return data ? data->CurrentHP() : Big::Zero; }
    Big MaximumHP() const { return data ? data->MaximumHP() : Big::Zero; }
    float CurrentHPPercentage() const;
    bool IsDead() const;
    bool Damageable() const { return !IsDead(); }
    bool IsBoss() const { return isBoss; }
    bool IsShielded() const { return isShielded; }
    void SetIsShielded(bool value) { isShielded = value; }
    bool IsDisappeared() const { return Object().Scale() == Tavrel::Engine::Vector3{}; }

    // The sum of the skills' speed contributions (1 means none); 0 or less stops the enemy.
    float SpeedModifier() const { return speedModifier; }
    void SetSpeedModifier(float value);
    // The walking rate now: base rate × modifier × the enemy clock's scale.
    float Speed() const { return speed; }
    // The enemy's own clock, under the scene's "Enemy" clock.
    Tavrel::Engine::Clock& LocalClock() const { return *localClock; }
    Tavrel::Engine::Timeline& GetTimeline() const { return *timeline; }

    Tavrel::Engine::Vector3 Center() const { return Bounds().center; }
    Tavrel::Engine::Box Bounds() const override;
    bool IsAffectable() const override { return true; }
    bool IsInRange(const Tavrel::Engine::Box& range) const override { return Bounds().Intersects(range); }

    // Enemies are told apart by their object's name, which the wave runner makes unique per wave.
    friend bool operator==(const EnemyController& a, const EnemyController& b) {
        return a.Object().Name() == b.Object().Name();
    }

    Tavrel::Engine::Event<EnemyController&> OnCompletedPath;
    Tavrel::Engine::Event<EnemyController&, const Big&> OnDamaged;
    Tavrel::Engine::Event<EnemyController&, const Big&> OnHealed;
    Tavrel::Engine::Event<EnemyController&> OnDied;
    Tavrel::Engine::Event<EnemyController&> OnReceiveSkillEffectPerSecond;

    // ---- what the enemy's own skills ask of the battlefield ----
    // The map that makes the enemy tells it where to look for its neighbours and for towers; an
    // enemy without them finds nothing around it.
    void SetFinders(const Interfaces::IEnemyFinder* enemies, const Interfaces::ITowerFinder* towers) {
        enemyFinder = enemies;
        towerFinder = towers;
    }
    const Interfaces::IEnemyFinder* EnemyFinder() const { return enemyFinder; }
    const Interfaces::ITowerFinder* TowerFinder() const { return towerFinder; }

protected:
    void Awake() override;

private:
    void OnSpeedChanged();
    void OnCompletedMovement();
    void OnGameTimeClockTick();
    void OnHPChanged();
    void Die();
    void FireSkills(Data::Skills::Base::SkillActivationTrigger trigger);

    const Data::Enemy::WaveConfiguration& waves;
    Tavrel::Engine::Random& random;
    Managers::TimeManager& time;
    std::unique_ptr<Data::Enemy::EnemyData> data;
    Tavrel::Engine::Clock* localClock = nullptr;
    Tavrel::Engine::Timeline* timeline = nullptr;
    Tavrel::Engine::Collider* collider = nullptr;
    Tavrel::Engine::PathTween* movement = nullptr;
    Tavrel::Engine::ScaleTween* shrink = nullptr;
    Tavrel::Engine::Subscription gameTick;
    bool isShielded = false;
    bool lastHitCritical = false;
    bool isBoss = false;
    bool dying = false;
    float speed = 1.0f;
    float speedModifier = 1.0f;
    const Interfaces::IEnemyFinder* enemyFinder = nullptr;
    const Interfaces::ITowerFinder* towerFinder = nullptr;
};

}  // namespace Tavrel::K590::Enemy
