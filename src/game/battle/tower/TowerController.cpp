// A tower at work: its range volume and the enemies inside it, the attack cycle on its timeline, its
// skill's triggers, the damage and splash it deals, its muzzles and effects, and the turret's motion.
#include "game/battle/tower/TowerController.h"

#include "game/battle/tower/ITowerSkillEffect.h"
#include "game/data/tower/TowerTypes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tavrel::K590::Tower {

using Data::Tower::TowerFireMode;
using Data::Tower::TowerTypes;
using Data::Tower::TowerTypesExtension;
using Tavrel::Engine::Vector3;

TowerTemplate TowerTemplate::FromModel(const Data::Tower::TowerModel& model) {
    TowerTemplate made;
    made.modelId = model.id;
    made.kind = model.controller;
    // A beam model fires in Single mode whatever mode its data names.
    made.fireMode = model.IsBeam() ? TowerFireMode::Single : model.fireMode;
    // A new template already holds one default muzzle, which would otherwise remain beside the
    // model's own.
    made.muzzles.clear();
    // At least one muzzle is made, even for a model that lists none. Three muzzles land at -0.25,
    // 0 and 0.25 across, and a single one at 0.
    const int count = std::max(model.muzzles, 1);
    for (int i = 0; i < count; ++i) {
        // Side by side across the front of the turret.
        const float across = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * 0.25f;
        made.muzzles.push_back({across, 0.0f, 0.6f});
    }
    made.muzzleFlash = VisualEffect::VfxTemplate{model.id + ".flash", true, 0.1f, false};
    made.impact = VisualEffect::VfxTemplate{model.id + ".impact", true, 0.3f, false};
    made.projectile = VisualEffect::VfxTemplate{model.id + ".projectile", true, 1.0f, false};
    made.beam = VisualEffect::VfxTemplate{model.id + ".beam", false, 0.0f, false};
    return made;
}

void TowerController::Awake() {
    timeline = &Object().AddComponent<Tavrel::Engine::Timeline>(&GetScene().Clocks().Game());
    rangeVolume = &Object().AddComponent<Tavrel::Engine::TriggerVolume>(Tavrel::Engine::Capsule{});
    // The volume stays off until Engage. IsReady reads this same switch, so a tower that has been
    // built but not engaged counts as not ready.
    rangeVolume->SetEnabled(false);
    rangeEvents += rangeVolume->OnEnter.Subscribe([this](Tavrel::Engine::Collider& collider) { OnEnemyEntered(collider); });
    rangeEvents += rangeVolume->OnExit.Subscribe([this](Tavrel::Engine::Collider& collider) {
        if (auto* enemy = collider.Object().GetComponent<EnemyController>()) OnEnemyLeft(*enemy);
    });
    // The mode is copied, so SetFireMode can change it while the template keeps the authored one.
    fireMode = authored.fireMode;
}

void TowerController::OnDestroy() {
    // Raised before anything is cleared, so listeners still find the tower's data, enemies and
    // target.
    if (!GetScene().IsClosing()) OnRemoved.Raise(*this);
    gameTick.Reset();
    towerEvents.Clear();
    enemySubscriptions.clear();
    enemies.clear();
    currentTarget = nullptr;
}

void TowerController::Initialize(Data::Tower::TowerData* data) {
    if (data == nullptr) throw std::invalid_argument("TowerData is null");
    towerData = data;
    bounds = Tavrel::Engine::Box{Object().Position(), {0.5f, 0.5f, 0.5f}};
    OnRangeChanged();
    OnSplashRangeChanged();
    // Initializing again with other data must not leave the tower listening to the previous data.
    towerEvents.Clear();
    towerEvents += towerData->OnRangeChanged.Subscribe([this] { OnRangeChanged(); });
    towerEvents += towerData->OnSplashRangeChanged.Subscribe([this] { OnSplashRangeChanged(); });
    // Last, so that a skill acting now finds the tower's bounds and range in place (an aura sizes
    // its area by them).
    TriggerSkillEffect(Trigger::OnInitialization, nullptr);
}

// Turns the data's range into the volume's shape; Awake must have created the volume by then. At
// scale 1 a range of 8 gives a towerRange of 2, so the radius is 1, the height 8 and half 3: a
// segment 6 long with a cap of radius 1 at either end.
void TowerController::OnRangeChanged() {
    if (!towerData) return;
    const Vector3 scale = Object().Scale();
    towerRange = Vector3{scale.x, scale.y, scale.z} * (towerData->Range() / 4.0f);
    // A vertical capsule: radius half the range, height four times it, standing on the ground.
    const float radius = towerRange.x * 0.5f;
    const float height = towerRange.x * 4.0f;
    const float half = std::max(height * 0.5f - radius, 0.0f);
    rangeVolume->SetLocalShape(Tavrel::Engine::Capsule{{0.0f, radius - half, 0.0f}, {0.0f, radius + half, 0.0f}, radius});
}

void TowerController::OnSplashRangeChanged() {
    if (!towerData || !towerData->CanSplashDamage()) return;
    // A quarter of the data's splash range on every axis, without the tower's scale: 6 becomes
    // 1.5.
    splashRange = Vector3{1.0f, 1.0f, 1.0f} * (towerData->SplashRange() * 0.25f);
}

bool TowerController::IsReady() const { return rangeVolume != nullptr && rangeVolume->Enabled(); }

// ---- targets ----

void TowerController::OnEnemyEntered(Tavrel::Engine::Collider& collider) {
    if (!collider.Object().ActiveInHierarchy()) return;
    auto* enemy = collider.Object().GetComponent<EnemyController>();
    if (enemy == nullptr) return;
    // An enemy already on the list is neither added nor subscribed to again, and its entry skill
    // doesn't trigger a second time.
    if (std::find(enemies.begin(), enemies.end(), enemy) == enemies.end()) {
        // The skill acts before the enemy joins the list, so Enemies() doesn't hold the newcomer
        // yet.
        TriggerSkillEffect(Trigger::OnEnter, enemy);
        enemies.push_back(enemy);
        auto& set = enemySubscriptions[enemy];
        auto gone = [this](EnemyController& e) {
            // An enemy that dies or completes its path has the skill's effect undone before the
            // tower forgets it.
            RemoveSkillEffect(Trigger::OnEnter, &e);
            OnEnemyLeft(e);
        };
        set += enemy->OnDied.Subscribe(gone);
        set += enemy->OnCompletedPath.Subscribe(gone);
    }
    if (currentTarget == nullptr) SelectTarget();
}

void TowerController::OnEnemyLeft(EnemyController& enemy) {
    // Called before the list is checked, so a derived kind also hears of an enemy the list no
    // longer holds.
    OnTargetLeaving(enemy);
    if (std::find(enemies.begin(), enemies.end(), &enemy) == enemies.end()) return;
    // The enemy must be off the list before a new target is chosen, or the front of the list could
    // be the one that just left.
    Forget(enemy);
    if (currentTarget == &enemy) SelectTarget();
}

void TowerController::Forget(EnemyController& enemy) {
    enemies.erase(std::remove(enemies.begin(), enemies.end(), &enemy), enemies.end());
    // Whenever an enemy leaves the list, the tower stops listening to it.
    enemySubscriptions.erase(&enemy);
}

void TowerController::SelectTarget() {
    // Enemies are appended as they enter, so the front is the one that has been in range longest.
    currentTarget = enemies.empty() ? nullptr : enemies.front();
    if (currentTarget != nullptr && currentTarget->IsDead()) Forget(*currentTarget);
    if (currentTarget == nullptr) OnCurrentTargetLost();
}

std::vector<TowerController::EnemyController*> TowerController::RetrieveTargets(int maximumTarget) const {
    if (enemies.empty()) return {};
    if (maximumTarget < 2) return {currentTarget};
    // Takes the earliest enemies and, if the live target isn't among them, puts it in the last
    // place. With enemies 1, 2 and 3 in range, the third targeted and a maximum of 2, the result
    // is 1 and 3.
    const auto count = std::min(enemies.size(), static_cast<std::size_t>(maximumTarget));
    std::vector<EnemyController*> targets(enemies.begin(), enemies.begin() + static_cast<std::ptrdiff_t>(count));
    if (IsLive(currentTarget) && std::find(targets.begin(), targets.end(), currentTarget) == targets.end()) {
        targets.back() = currentTarget;
    }
    return targets;
}

// ---- the attack cycle ----

void TowerController::Engage() {
    // From here on the volume can report enemies and IsReady is true.
    rangeVolume->SetEnabled(true);
    WaitForAttack();
    gameTick = services.time.OnGameTimeClockTick.Subscribe([this] { OnGameTimeClockTick(); });
}

void TowerController::Dismiss() {
    gameTick.Reset();
    rangeVolume->SetEnabled(false);
    // The planned attack is cancelled along with the tick, so nothing fires after the tower is
    // dismissed. Targets and their subscriptions are then dropped by hand.
    timeline->Cancel(attackPlan);
    attackPlan = {};
    currentTarget = nullptr;
    enemies.clear();
    enemySubscriptions.clear();
}

void TowerController::WaitForAttack() {
    // The interval is read anew for every wait, so a changed attack speed counts from the next
    // wait on. Without data the tower waits one second.
    const float interval = towerData ? towerData->AttackInterval() : 1.0f;
    attackPlan = timeline->Plan(interval, [this] { Attack(); });
}

void TowerController::Attack() {
    // The next attack is planned before this one acts, so the cycle goes on even when this turn
    // finds no live target.
    WaitForAttack();
    if (!IsLive(currentTarget)) {
        // This turn is spent on choosing a target, and the shot waits for the next interval.
        SelectTarget();
        return;
    }
    Fire();
}

void TowerController::Fire() {
    // A skill that replaces the shot ends the attack here, before any of the fire modes run.
    if (TriggerSkillEffect(Trigger::OnAttack, nullptr)) return;
    switch (fireMode) {
        case TowerFireMode::Simultaneously: FireSimultaneously(); break;
        case TowerFireMode::Sequentially: FireSequentially(); break;
        case TowerFireMode::Single:
        default: FireSingle(); break;
    }
}

void TowerController::OnGameTimeClockTick() {
    // The skill is triggered before its cooldown drops by a second, so it meets this tick with the
    // cooldown as the last one left it.
    TriggerSkillEffect(Trigger::OnSeconds, nullptr);
    if (auto* effect = towerData ? dynamic_cast<ITowerSkillEffect*>(towerData->SkillInstance()) : nullptr) {
        effect->ReduceCooldown(1.0f);
    }
}

Tavrel::Engine::PlanHandle TowerController::Plan(float delay, std::function<void()> action) {
    // The action is dropped rather than run at once, and the caller gets an empty handle.
    if (delay <= 0.0f) return {};
    return timeline->Plan(delay, std::move(action));
}

// ---- skills ----

bool TowerController::IsUnderSkillEffect(const std::string& skillId) const {
    if (skillId.empty() || !towerData) return false;
    const auto& marks = towerData->AffectedSkills();
    return std::find(marks.begin(), marks.end(), skillId) != marks.end();
}

bool TowerController::TriggerSkillEffect(Trigger trigger, EnemyController* enemy) {
    if (!towerData || !towerData->CanTriggerSkill(static_cast<std::int32_t>(trigger))) return false;
    // The cast gives null for a skill that doesn't implement the interface. The result is then
    // false, and the caller carries on with the tower's normal action.
    auto* effect = dynamic_cast<ITowerSkillEffect*>(towerData->SkillInstance());
    return effect != nullptr && effect->TriggerSkill(*this, enemy);
}

bool TowerController::RemoveSkillEffect(Trigger, EnemyController* enemy) {
    auto* effect = towerData ? dynamic_cast<ITowerSkillEffect*>(towerData->SkillInstance()) : nullptr;
    return effect != nullptr && effect->RemoveSkill(*this, enemy);
}

// ---- damage ----

bool TowerController::DamageTarget(EnemyController* enemy) {
    if (enemy == nullptr || !enemy->Damageable() || !towerData) return false;
    // The skill may take over the whole hit; that still counts as damage dealt, so callers show
    // the impact.
    if (TriggerSkillEffect(Trigger::OnDamage, enemy)) return true;
    using Big = Tavrel::Common::Numerics::Big;
    bool critical = false;
    // The boss or normal modifier scales just the roll; the shares of the enemy's health are added
    // on top. A roll of 100 at 1.5, plus 1% of 1000 maximum HP and 5% of 400 current HP, makes 150
    // + 10 + 20 = 180.
    Big damage = towerData->RollDamage(services.random, critical) *
                 (enemy->IsBoss() ? towerData->OutputDamageModifierToBoss() : towerData->OutputDamageModifierToNormal());
    damage = damage + enemy->MaximumHP() * towerData->OutputDamageMaxHPModifier();
    damage = damage + enemy->CurrentHP() * towerData->OutputDamageRemainingHPModifier();
    enemy->ReceiveDamage(damage, critical);
    return true;
}

bool TowerController::SplashDamage(EnemyController* target) {
    if (!towerData || !towerData->CanSplashDamage() || !IsLive(target)) return false;
    // A zero range means it hasn't been worked out yet, as when the tower gained its splash after
    // Initialize.
    if (splashRange == Vector3{}) OnSplashRangeChanged();
    const auto around = services.enemies.GetEnemies(target->Center(), splashRange);
    if (around.empty()) return false;
    for (EnemyController* enemy : around) {
        if (DamageTarget(enemy)) ShowImpactOn(*enemy, Object().Position());
    }
    // True even if none of the enemies found took damage, so Shot doesn't follow the splash with a
    // single hit.
    return true;
}

void TowerController::Shot(EnemyController* target, Vector3 muzzle) {
    if (SplashDamage(target)) return;
    if (DamageTarget(target)) ShowImpactOn(*target, muzzle);
}

// ---- muzzles and effects ----

void TowerController::RequireMuzzles() const {
    if (authored.muzzles.empty()) throw std::logic_error("No muzzle points");
}

std::size_t TowerController::NextSequenceMuzzle() {
    // The wrap comes before the index is used, so it also holds if the count has shrunk. Three
    // muzzles give 0, 1, 2, 0. Callers need at least one muzzle, which RequireMuzzles checks.
    if (sequenceMuzzleIndex >= authored.muzzles.size()) sequenceMuzzleIndex = 0;
    return sequenceMuzzleIndex++;
}

Vector3 TowerController::MuzzlePosition(std::size_t muzzle) const {
    // An index beyond the muzzles throws std::out_of_range.
    const Vector3 local = authored.muzzles.at(muzzle);
    const float radians = turretYaw * 0.01745329f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Turns the point about the vertical axis in the same sense as MoveTurret measures yaw: at 90
    // degrees a muzzle at z 0.6 moves to x 0.6.
    const Vector3 turned{local.x * c + local.z * s, local.y, -local.x * s + local.z * c};
    return Object().Position() + Vector3{0.0f, authored.turretHeight, 0.0f} + turned;
}

void TowerController::ShowMuzzleFlash(Vector3 position, bool loop) {
    if (!authored.muzzleFlash || authored.muzzles.empty()) return;
    auto* flash = Effect(muzzleFlashes, *authored.muzzleFlash);
    flash->Show(position, Object().Scale(), loop);
}

VisualEffect::MuzzleFlash* TowerController::LoopingMuzzleFlash(Vector3 position) {
    if (!authored.muzzleFlash) return nullptr;
    auto* flash = Effect(muzzleFlashes, *authored.muzzleFlash);
    flash->Show(position, Object().Scale(), true);
    // The looping flash is returned so that the caller can keep hold of it.
    return flash;
}

VisualEffect::Impact* TowerController::ShowImpact(Vector3 position, bool loop) {
    if (!authored.impact) return nullptr;
    auto* impact = Effect(impacts, *authored.impact);
    if (loop) {
        impact->Show(position, true);
    } else {
        impact->Show(position);
    }
    return impact;
}

void TowerController::ShowImpactOn(const EnemyController& enemy, Vector3 from) {
    // The effect sits on the near side of the enemy's bounds as seen from the shot's origin, not
    // at its centre.
    ShowImpact(enemy.Bounds().ClosestPoint(from));
}

// ---- the turret ----

void TowerController::Update() {
    const float delta = timeline->DeltaTime();
    // A target whose object was switched off is replaced here, without waiting for an exit event
    // or the next attack.
    if (currentTarget != nullptr && !currentTarget->Object().ActiveInHierarchy()) SelectTarget();
    // Recoil fades from 1 to 0 in 0.2 seconds: a frame of 0.05 takes off 0.25.
    recoil = std::max(recoil - delta / 0.2f, 0.0f);
    MoveTurret(delta);
}

void TowerController::MoveTurret(float deltaTime) {
    if (IsLive(currentTarget)) {
        // Follow the target: most of the way there in a tenth of a second.
        const Vector3 toward = currentTarget->Center() - Object().Position();
        const float wanted = std::atan2(toward.x, toward.z) * 57.29578f;
        // Picks the shorter way round: from -170 to 170 degrees the difference of 340 becomes -20,
        // so the turret crosses the back instead of swinging through the front.
        float turn = std::remainder(wanted - turretYaw, 360.0f);
        // A frame of 0.02 seconds closes a fifth of the gap. The cap at 1 keeps a long frame from
        // turning past the target.
        turretYaw += turn * std::min(deltaTime / 0.1f, 1.0f);
        // The next sway then starts from its middle.
        idleClock = 0.0f;
        return;
    }
    // Sway back and forth over ten seconds.
    idleClock += deltaTime;
    // With an endpoint of 75 the yaw reaches 75 at 2.5 seconds, 0 at 5 and -75 at 7.5.
    turretYaw = authored.idleEndpoint * std::sin(idleClock / 10.0f * 6.2831853f);
}

}  // namespace Tavrel::K590::Tower
