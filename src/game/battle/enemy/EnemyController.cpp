// An enemy at work: its walk along the path on its own clock, damage and healing, its death shrink,
// plans on its timeline, and its skills fired at their triggers.
#include "game/battle/enemy/EnemyController.h"

#include <algorithm>
#include <stdexcept>

namespace Tavrel::K590::Enemy {

using Data::Skills::Base::SkillActivationTrigger;
using Tavrel::Engine::Wait;

void EnemyController::Awake() {
    auto& scene = GetScene();
    // The timeline, the walk and the death shrink all run on this one clock, so changing its scale
    // slows or speeds them together.
    localClock = &scene.Clocks().Create(Object().Name(), &time.EnemyClock());
    timeline = &Object().AddComponent<Tavrel::Engine::Timeline>(localClock);
    collider = &Object().AddComponent<Tavrel::Engine::Collider>(Tavrel::Engine::Box{{0.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f}});
    movement = &Object().AddComponent<Tavrel::Engine::PathTween>();
    movement->SetLookAhead(kLookAhead);
    movement->onUpdate = [this] { FireSkills(SkillActivationTrigger::OnMove); };
    movement->onComplete = [this] { OnCompletedMovement(); };
    shrink = &Object().AddComponent<Tavrel::Engine::ScaleTween>();
}

void EnemyController::Initialize(const Data::Enemy::BaseEnemyData* kind) {
    if (kind == nullptr) throw std::invalid_argument("BaseEnemyData is null");
    // The data is built once per enemy; a later call with another kind changes nothing. Setup uses
    // the data unchecked, so this has to come first.
    if (data) return;
    data = std::make_unique<Data::Enemy::EnemyData>(*kind);
}

// Readies the enemy for a new life, also after an earlier death. Old plans and the shrink are
// stopped before the new values go in, and the scale is set after that because the shrink has
// changed it. Skills fire last, so they find the new wave's values and speed in place.
void EnemyController::Setup(std::int32_t waveIndex, bool boss) {
    isBoss = boss;
    dying = false;
    isShielded = false;
    speedModifier = 1.0f;
    CancelAllPlan();
    shrink->Kill();
    data->AffectedSkills().clear();
    data->Initialize(waves, waveIndex, boss, random);
    if (const auto* kind = data->BaseData()) Object().SetScale(kind->MapScale());
    OnSpeedChanged();
    FireSkills(SkillActivationTrigger::OnInitialization);
}

void EnemyController::SetSpeedModifier(float value) {
    if (value == speedModifier) return;
    speedModifier = value;
    OnSpeedChanged();
}

void EnemyController::OnSpeedChanged() {
    const float base = data ? data->Speed() : 1.0f;
    // With a base of 2, a modifier of 0.5 and a clock scale of 0.5, speed is 0.5 while the walk's
    // rate is 1. Giving the walk the first figure would count the clock twice.
    speed = std::max(base * speedModifier * localClock->TimeScale(), 0.0f);
    // The walk runs on the enemy's own clock, which already carries its scale.
    movement->SetRate(std::max(base * speedModifier, 0.0f));
}

void EnemyController::StartMoving(std::shared_ptr<const Tavrel::Engine::CatmullRomPath> path) {
    // A clock or modifier left at zero would keep the enemy standing at the start of its path, so
    // either goes back to 1; positive values stay as they are.
    if (localClock->LocalTimeScale() <= 0.0f) localClock->SetLocalTimeScale(1.0f);
    if (speedModifier <= 0.0f) speedModifier = 1.0f;
    OnSpeedChanged();
    movement->SetPath(std::move(path));
    movement->Play(kPathSeconds, localClock);
    OnHPChanged();
    gameTick = time.OnGameTimeClockTick.Subscribe([this] { OnGameTimeClockTick(); });
}

void EnemyController::StopMoving() {
    if (!movement->IsPlaying()) return;
    movement->Kill();
}

void EnemyController::PauseMoving(bool pause) { movement->Pause(pause); }

// Ends the walk early through the same steps as a natural arrival, so OnCompletedPath is raised
// here too.
void EnemyController::CompleteMoving() {
    if (movement->IsPlaying()) OnCompletedMovement();
}

// Brings back the rate that EndStep set to zero, worked out afresh so that a speed changed in
// between counts.
void EnemyController::BeginStep() { movement->SetRate(data ? std::max(data->Speed() * speedModifier, 0.0f) : 0.0f); }

void EnemyController::EndStep() { movement->SetRate(0.0f); }

void EnemyController::OnCompletedMovement() {
    if (!Object().ActiveInHierarchy()) return;
    // Unsubscribed and stopped before the event, so a listener that starts a new walk does not
    // have it undone afterwards.
    gameTick.Reset();
    StopMoving();
    OnCompletedPath.Raise(*this);
}

void EnemyController::OnGameTimeClockTick() {
    FireSkills(SkillActivationTrigger::OnSeconds);
    OnReceiveSkillEffectPerSecond.Raise(*this);
}

// A dead or shielded enemy loses nothing and raises no event, yet its OnDamage skills still fire,
// as they do after a killing blow. OnDamaged comes before the HP check, so listeners hear of the
// hit before the death begins.
void EnemyController::ReceiveDamage(const Big& damage, bool critical) {
    if (!IsDead() && !isShielded) {
        lastHitCritical = critical;
        data->DecreaseHP(damage);
        OnDamaged.Raise(*this, damage);
        OnHPChanged();
    }
    FireSkills(SkillActivationTrigger::OnDamage);
}

void EnemyController::ReceiveDamage(float percentage) {
    if (percentage <= 0.0f) return;
    // The share is of the maximum, not of what is left: 0.25 with a maximum of 200 takes 50 at any
    // current HP.
    ReceiveDamage(MaximumHP() * percentage);
}

void EnemyController::ReceiveHeal(const Big& heal) {
    // The dead are not healed, nor the whole.
    if (!data || IsDead() || data->CurrentHP() >= data->MaximumHP()) return;
    data->IncreaseHP(heal);
    OnHealed.Raise(*this, heal);
    OnHPChanged();
}

void EnemyController::ReceiveHeal(float percentage) {
    if (percentage <= 0.0f) return;
    ReceiveHeal(MaximumHP() * percentage);
}

void EnemyController::IncreaseMaxHP(float percentage) {
    if (data) data->IncreaseMaxHP(percentage);
}

void EnemyController::OnHPChanged() {
    if (!data || data->CurrentHP() > Big::Zero) return;
    Die();
}

void EnemyController::Die() {
    // Keeps the shrink and OnDied to one per life however often the HP check finds zero; Setup
    // clears the flag.
    if (dying) return;
    dying = true;
    gameTick.Reset();
    StopMoving();
    shrink->SetScales(Object().Scale(), {});
    shrink->Play(kDeathSeconds, localClock);
    // The routine runs twice: the first pass returns the wait for the shrink to end, and the
    // second takes the enemy off the field and reports the death.
    GetScene().StartRoutine(*this, [this, waited = false]() mutable -> Wait {
        if (!waited) {
            waited = true;
            return Wait::Until([this] { return IsDisappeared(); });
        }
        // Off the field before anyone hears of it: a listener may hand the enemy straight out again.
        Object().SetActive(false);
        OnDied.Raise(*this);
        return Wait::Finished();
    });
}

Tavrel::Engine::PlanHandle EnemyController::Plan(float delay, std::function<void()> forwardAction) {
    // A dead enemy gets an empty handle and the action is dropped.
    if (IsDead()) return {};
    return timeline->Plan(delay, std::move(forwardAction));
}

void EnemyController::CancelAllPlan() { timeline->CancelAll(); }

bool EnemyController::IsUnderSkillEffect(const std::string& skillId) const {
    if (!data) return false;
    const auto& marks = data->AffectedSkills();
    return std::find(marks.begin(), marks.end(), skillId) != marks.end();
}

float EnemyController::CurrentHPPercentage() const {
    if (!data || data->CurrentHP() == Big::Zero) return 0.0f;
    return data->HPPercentage();
}

// Inactive counts as dead whatever the HP, so an enemy off the field is no target. One at zero HP
// is dead at once, though it stays active while it shrinks.
bool EnemyController::IsDead() const {
    return !Object().ActiveInHierarchy() || !data || data->CurrentHP() <= Big::Zero;
}

Tavrel::Engine::Box EnemyController::Bounds() const { return collider->Bounds(); }

void EnemyController::FireSkills(SkillActivationTrigger trigger) {
    if (!data) return;
    // By index: a skill may change the list of what the enemy carries.
    auto& skills = data->OwnedSkills();
    // The size is read again on each pass, so a skill added at the end by an earlier one is still
    // reached.
    for (std::size_t i = 0; i < skills.size(); ++i) {
        if (skills[i].ActivationTrigger() == trigger) skills[i].ActiveSkill(this);
    }
}

}  // namespace Tavrel::K590::Enemy
