// The battlefield at work: the session's pedestals chosen or restored, each wave's enemies set up and
// released and the boss after its warning, enemies taken back, pooled effects, and range queries.
#include "game/battle/map/MapController.h"

#include "game/common/extensions/ListExtensions.h"

#include <algorithm>
#include <stdexcept>

namespace Tavrel::K590::Map {

using Tavrel::Engine::Wait;

// Runs one battle map through timed steps and event handlers. Awake builds the paths, the timeline
// and the pedestal objects, and has to come before Initialize, which picks or restores the
// session's pedestals. StartWave starts PrepareStep, which fills the waiting queue and the boss
// slot and then calls SpawnEnemy. From there planned spawns move enemies to the active list until
// queue and list are both empty, and BossStep sends out the boss. The enemies' events bring them
// back to the queue or the pool and tell the host, which is asked to change the wave. Pooled
// enemies need Setup before they are used again.
MapController::MapController(const Setup& setup)
    : layout(setup.layout),
      waves(setup.waves),
      enemies(setup.enemies),
      host(setup.host),
      time(setup.time),
      random(setup.random),
      enemyColors(setup.enemyColors),
      cosmeticRandom(setup.cosmeticRandom),
      log(setup.log),
      towers(setup.towers),
      collection(setup.collection),
      cameraShake(setup.cameraShake),
      maximumPedestals(setup.layout.MaximumPedestals()) {}

// Makes an object for every pedestal of the layout, inactive at first; a session then uses some or
// all of them. The two paths are built once and shared by the enemies that walk them.
void MapController::Awake() {
    groundPath = std::make_shared<Tavrel::Engine::CatmullRomPath>(layout.GroundWayPoints());
    airPath = std::make_shared<Tavrel::Engine::CatmullRomPath>(layout.AirWayPoints());
    timeline = &Object().AddComponent<Tavrel::Engine::Timeline>();
    for (const auto& placement : layout.Pedestals()) {
        auto& object = GetScene().CreateObject("Pedestal " + std::to_string(placement.index), &Object());
        object.SetLocalPosition(placement.position);
        object.SetActive(false);
        const Pedestal::Services services{towers, collection, this, &random, &cosmeticRandom, this};
        auto& pedestal = object.AddComponent<Pedestal>(placement.index, time, services);
        // A tap selects through the game manager, which also minds the delete button.
        pedestalEvents += pedestal.OnSelected.Subscribe([this](Pedestal& tapped) { host.SelectPedestal(&tapped); });
        pedestalEvents += pedestal.OnToggleDeleteButton.Subscribe(
            [this](Pedestal& asking, bool show) { host.ToggleDeleteButton(show, &asking); });
        // A saved record's index is used as the position in this list, so the layout has to give
        // its pedestals in index order, starting at 0.
        pedestals.push_back(&pedestal);
    }
}

// ---- pedestals ----

void MapController::Initialize(Data::SessionData& sessionData) {
    session = &sessionData;
    // A session without records gets a random choice, one with records gets its pedestals and
    // towers back. The host is told last, when the list is final.
    if (sessionData.CurrentPedestals().empty()) {
        RandomizePedestals();
    } else {
        InitializePedestals(sessionData.CurrentPedestals(), sessionData.IsStarted());
    }
    UpdateSession();
}

void MapController::UpdateSession() {
    host.UpdateMap(SessionPedestalRecords());
}

// Starts from all pedestals and drops random ones until the maximum is left: with 8 on the map and
// a maximum of 5, three go. A map with no more than the maximum keeps them all.
void MapController::RandomizePedestals() {
    if (pedestals.empty()) throw std::logic_error("No pedestal to randomize from");
    sessionPedestals = pedestals;
    while (static_cast<std::int32_t>(sessionPedestals.size()) > maximumPedestals) {
        Tavrel::Common::Extensions::RemoveAtRandom(&sessionPedestals, random);
    }
    for (Pedestal* pedestal : sessionPedestals) pedestal->Initialize();
    // Sorted so that the session's order follows the index and does not depend on how the random
    // removal leaves the list.
    std::sort(sessionPedestals.begin(), sessionPedestals.end(),
              [](const Pedestal* a, const Pedestal* b) { return a->Index() < b->Index(); });
}

// Rebuilds the session from saved records and tolerates bad ones: a wrong or repeated index is
// logged and skipped, and a tower that cannot be found leaves its pedestal in play but free. With
// 8 pedestals, index 7 is the last one accepted.
void MapController::InitializePedestals(const std::vector<Data::PedestalData>& records, bool isStarted) {
    sessionPedestals.clear();
    // The records are copied: the session's list is rebuilt from the pedestals afterwards.
    const std::vector<Data::PedestalData> stored = records;
    for (const auto& record : stored) {
        const auto index = record.Index();
        if (index < 0 || index >= static_cast<std::int32_t>(pedestals.size())) {
            log.Player("the saved run names pedestal " + std::to_string(index) + ", which the map does not have (0 to " +
                        std::to_string(pedestals.size() - 1) + "); it is left out");
            continue;
        }
        Pedestal* pedestal = pedestals[static_cast<std::size_t>(index)];
        if (std::find(sessionPedestals.begin(), sessionPedestals.end(), pedestal) != sessionPedestals.end()) {
            log.Player("the saved run names pedestal " + std::to_string(index) + " twice; the second is left out");
            continue;
        }
        pedestal->Initialize(record);
        sessionPedestals.push_back(pedestal);
        if (record.IsAvailable()) continue;
        // Without a collection no tower can be looked up, so each occupied record ends up as a
        // free pedestal.
        auto* owned = collection ? collection->OwnedTower(record.TowerId()) : nullptr;
        if (owned == nullptr) {
            log.Player("the saved run puts \"" + record.TowerId() + "\" on pedestal " + std::to_string(index) +
                        ", a tower the player does not own; the pedestal is left free");
            // The pedestal was already set up from a record that calls it occupied; setting it up
            // again without the record makes it free.
            pedestal->Initialize();
            continue;
        }
        pedestal->SpawnTower(owned);
        // Before the run has started, a restored tower is left as SpawnTower leaves a newly placed
        // one: its pedestal selected and its range shown.
        if (!isStarted) {
            currentSelectedPedestal = pedestal;
            pedestal->ToggleTowerRange(true);
        }
    }
    // When every record was left out, the session still needs pedestals, so it gets a random
    // choice like a new one.
    if (sessionPedestals.empty()) RandomizePedestals();
    RefreshMarkers();
}

void MapController::RefreshMarkers() {
    for (Pedestal* pedestal : sessionPedestals) pedestal->RefreshMarker();
}

// Null deselects. Choosing the same pedestal again leaves its range as it is, and the range of a
// newly chosen one is not switched on here.
void MapController::SelectPedestal(Pedestal* pedestal) {
    if (currentSelectedPedestal != nullptr && currentSelectedPedestal != pedestal) currentSelectedPedestal->ToggleTowerRange(false);
    currentSelectedPedestal = pedestal;
}

void MapController::SpawnTower(Data::Tower::TowerData* towerData, TowerController* towerController) {
    if (towerData == nullptr || currentSelectedPedestal == nullptr || !currentSelectedPedestal->IsAvailable()) return;
    currentSelectedPedestal->SpawnTower(towerData, towerController);
    currentSelectedPedestal->ToggleTowerRange(true);
    RefreshMarkers();
}

// The argument is only checked for null; the tower taken off is the one on the selected pedestal.
// The range is hidden first, while the tower is still there, and the selection is cleared
// afterwards.
void MapController::RemoveTower(TowerController* towerController) {
    if (towerController == nullptr || currentSelectedPedestal == nullptr) return;
    currentSelectedPedestal->ToggleTowerRange(false);
    currentSelectedPedestal->RemoveTower();
    currentSelectedPedestal = nullptr;
    RefreshMarkers();
}

std::vector<MapController::TowerController*> MapController::GetTowersInRange() const {
    std::vector<TowerController*> found;
    for (const Pedestal* pedestal : sessionPedestals) {
        if (pedestal->Tower() != nullptr) found.push_back(pedestal->Tower());
    }
    return found;
}

std::vector<MapController::TowerController*> MapController::GetTowersInRange(Tavrel::Engine::Vector3 center,
                                                                             Tavrel::Engine::Vector3 range) const {
    // The range is the full size of the box, not a radius: a range of 4 along an axis reaches 2 to
    // each side of the center.
    const auto box = Tavrel::Engine::Box::FromCenterSize(center, range);
    std::vector<TowerController*> found;
    for (TowerController* tower : GetTowersInRange()) {
        if (tower->IsAffectable() && tower->IsInRange(box)) found.push_back(tower);
    }
    return found;
}

void MapController::ReadyTowers() {
    for (Pedestal* pedestal : sessionPedestals) pedestal->ReadyTower();
}

// ---- the wave ----

void MapController::StartWave(std::int32_t waveIndex) {
    if (currentWave) {
        StopWaveRoutines();
        while (!waitingEnemies.empty()) {
            PutEnemy(waitingEnemies.front());
            waitingEnemies.pop_front();
        }
        for (EnemyController* enemy : activeEnemies) {
            // Unsubscribing has to come before CompleteMoving, which ends the walk as if the
            // path's end was reached. Otherwise OnEnemyCompletedPath could remove the enemy from
            // the list this loop is walking and queue it for the new wave.
            Unsubscribe(*enemy);
            enemy->CompleteMoving();
            PutEnemy(enemy);
        }
        activeEnemies.clear();
        // The boss stays in its slot instead of going to the pool; PrepareStep finds it there and
        // sets it up for the new wave.
        if (activeBoss) {
            Unsubscribe(*activeBoss);
            activeBoss->Object().SetActive(false);
        }
    }
    currentWaveIndex = waveIndex;
    prepared = 0;
    bossPrepared = false;
    currentWave = GetScene().StartRoutine(*this, [this] { return PrepareStep(); });
}

// Sets up one enemy per call to spread the work over time, then the boss, then starts the
// spawning. With 10 enemies and steps of 0.1 seconds, the first enemy walks about 1.1 seconds
// after the first call.
Wait MapController::PrepareStep() {
    const auto& table = waves.GetWaveConfig(currentWaveIndex);
    if (prepared < waves.MaxEnemy()) {
        const auto* kind = table.RandomEnemy(false, random);
        EnemyController* enemy = TakeEnemy(kind);
        enemy->Setup(currentWaveIndex, false);
        // Enemies compare equal by object name, so the running number keeps two of the same kind
        // apart within the wave.
        enemy->Object().SetName(kind->Name() + std::to_string(prepared));
        waitingEnemies.push_back(enemy);
        ++prepared;
        return Wait::ForSeconds(kStepSeconds);
    }
    if (!bossPrepared) {
        bossPrepared = true;
        // The slot is empty after a boss died or the map was reset; a boss that got through is
        // still here and is used again.
        if (activeBoss == nullptr) activeBoss = TakeEnemy(table.RandomEnemy(true, random));
        activeBoss->Setup(currentWaveIndex, true);
        return Wait::ForSeconds(kStepSeconds);
    }
    SpawnEnemy();
    return Wait::Finished();
}

// Each call releases one enemy, starts the boss, or looks again later. Enemies that reach the end
// of the path rejoin the queue, so the boss comes only once every regular enemy has been killed.
void MapController::SpawnEnemy() {
    nextSpawn = {};
    if (!waitingEnemies.empty()) {
        EnemyController* enemy = waitingEnemies.front();
        waitingEnemies.pop_front();
        activeEnemies.push_back(enemy);
        Subscribe(*enemy);
        Move(enemy);
        NextSpawn();
        return;
    }
    if (activeEnemies.empty()) {
        bossWarningElapsed = 0.0f;
        // The flag lives in the routine's own closure: the first call raises the alert, and later
        // calls go on to BossStep.
        bossRoutine = GetScene().StartRoutine(*this, [this, started = false]() mutable {
            if (!started) {
                started = true;
                bossWarningShown = true;
                OnBossAlert.Raise(true);
                return Wait::ForSeconds(kStepSeconds);
            }
            return BossStep();
        });
        return;
    }
    // The queue is empty but some enemies still walk. Planning another look keeps the chain alive,
    // so one that returns to the queue is released again and the last death leads to the boss.
    NextSpawn();
}

Wait MapController::BossStep() {
    // The warning plays out on the game clock, looked at every step.
    if (bossWarningElapsed < kBossWarningSeconds) {
        // Counted in steps of 0.1 seconds, so the 3 seconds take about thirty calls.
        bossWarningElapsed += kStepSeconds;
        return Wait::ForSeconds(kStepSeconds);
    }
    HideBossWarning();
    if (activeBoss) {
        Subscribe(*activeBoss);
        Move(activeBoss);
    }
    return Wait::Finished();
}

void MapController::HideBossWarning() {
    // The alert's end is raised only if its start was, so this can be called at any time, as
    // ResetMap does.
    if (!bossWarningShown) return;
    bossWarningShown = false;
    OnBossAlert.Raise(false);
}

void MapController::NextSpawn() { nextSpawn = timeline->Plan(waves.Interval(random), [this] { SpawnEnemy(); }); }

void MapController::Move(EnemyController* enemy) {
    if (enemy == nullptr) return;
    enemy->Object().SetActive(true);
    const bool flying = enemy->BaseData() != nullptr && enemy->BaseData()->IsFlying();
    const auto& path = flying ? airPath : groundPath;
    enemy->Object().SetLocalPosition(path->Waypoints().front());
    enemy->StartMoving(path);
}

void MapController::Subscribe(EnemyController& enemy) {
    auto& set = enemySubscriptions[&enemy];
    // Dropping earlier subscriptions first keeps a reused enemy from reporting the same event
    // twice.
    set.Clear();
    set += enemy.OnCompletedPath.Subscribe([this](EnemyController& e) { OnEnemyCompletedPath(e); });
    set += enemy.OnDied.Subscribe([this](EnemyController& e) { OnEnemyDied(e); });
}

void MapController::Unsubscribe(EnemyController& enemy) { enemySubscriptions.erase(&enemy); }

void MapController::OnEnemyCompletedPath(EnemyController& enemy) {
    Unsubscribe(enemy);
    enemy.Object().SetActive(false);
    // The boss keeps its slot, with its object inactive, while the host is told to fall back a
    // wave.
    if (&enemy == activeBoss) {
        host.GoToPreviousWave();
        return;
    }
    activeEnemies.erase(std::remove(activeEnemies.begin(), activeEnemies.end(), &enemy), activeEnemies.end());
    // It walks again from the start, with the hit points it has left.
    waitingEnemies.push_back(&enemy);
}

void MapController::OnEnemyDied(EnemyController& enemy) {
    Unsubscribe(enemy);
    activeEnemies.erase(std::remove(activeEnemies.begin(), activeEnemies.end(), &enemy), activeEnemies.end());
    // Decided before the slot is emptied, since the comparison would fail afterwards.
    const bool boss = &enemy == activeBoss;
    if (boss) activeBoss = nullptr;
    // The enemy is out of the list or slot and back in its pool before the host hears of it, so a
    // wave started from the host's answer finds the map's records settled and draws a new boss.
    PutEnemy(&enemy);
    host.KillEnemy(boss);
    if (boss) host.GoToNextWave();
}

void MapController::StopWaveRoutines() {
    GetScene().StopRoutine(currentWave);
    GetScene().StopRoutine(bossRoutine);
    currentWave = {};
    bossRoutine = {};
}

void MapController::ResetMap() {
    StopWaveRoutines();
    HideBossWarning();
    // The planned spawn sits on the timeline and is not stopped with the routines. Left in place,
    // it would call SpawnEnemy after the reset, find both queue and list empty, and start the boss
    // warning.
    timeline->Cancel(nextSpawn);
    nextSpawn = {};
    currentWaveIndex = -1;
    // Every enemy of the old run goes back to the pool: the next run's first wave draws its own,
    // with its own hit points, rather than sending on what was left of a far wave.
    while (!waitingEnemies.empty()) {
        PutEnemy(waitingEnemies.front());
        waitingEnemies.pop_front();
    }
    for (EnemyController* enemy : activeEnemies) {
        Unsubscribe(*enemy);
        enemy->CompleteMoving();
        PutEnemy(enemy);
    }
    activeEnemies.clear();
    if (activeBoss) {
        Unsubscribe(*activeBoss);
        activeBoss->CompleteMoving();
        PutEnemy(activeBoss);
        // The boss is in the pool now; leaving it in the slot as well would let one object be used
        // twice.
        activeBoss = nullptr;
    }
    prepared = 0;
    bossPrepared = false;
    for (Pedestal* pedestal : sessionPedestals) {
        pedestal->Hide();
        if (auto* tower = pedestal->Tower()) {
            tower->Dismiss();
            pedestal->RemoveTower();
        }
    }
    sessionPedestals.clear();
    currentSelectedPedestal = nullptr;
}

// ---- effects ----

namespace {
// The attack interval the map's own projectiles fly as if fired at.
constexpr float kEffectAttackInterval = 3.0f;
}  // namespace

// Effects stay in their pool while they play, unlike enemies, and count as free when inactive. The
// caller has to show the effect it gets, or the next request returns the same one. The cast skips
// effects of another type stored under the same template name.
template <typename T>
T* MapController::PooledEffect(const VisualEffect::VfxTemplate& effectTemplate) {
    auto& pool = visualEffects[effectTemplate.name];
    for (VisualEffect::VFX* effect : pool) {
        if (auto* typed = dynamic_cast<T*>(effect); typed != nullptr && !typed->IsActive()) return typed;
    }
    auto& object = GetScene().CreateObject(effectTemplate.name, &Object());
    object.SetActive(false);
    object.SetTemplateName(effectTemplate.name);
    T* effect = &object.AddComponent<T>(effectTemplate);
    pool.push_back(effect);
    return effect;
}

VisualEffect::Impact* MapController::ShowImpact(const VisualEffect::VfxTemplate* impactTemplate, const EnemyController* enemy) {
    if (impactTemplate == nullptr || enemy == nullptr) return nullptr;
    if (impactTemplate->wrapsEnemy) {
        auto* shock = PooledEffect<VisualEffect::Shock>(*impactTemplate);
        shock->ShowOn(enemy->Object().Name(), enemy->Center());
        return shock;
    }
    return ShowImpact(impactTemplate, enemy->Center());
}

VisualEffect::Impact* MapController::ShowImpact(const VisualEffect::VfxTemplate* impactTemplate, Tavrel::Engine::Vector3 position) {
    if (impactTemplate == nullptr) return nullptr;
    auto* impact = PooledEffect<VisualEffect::Impact>(*impactTemplate);
    impact->Show(position);
    return impact;
}

void MapController::HideImpact(VisualEffect::Impact* impact) {
    if (impact != nullptr && impact->IsActive()) impact->Hide();
}

void MapController::ShowExplosion(const VisualEffect::VfxTemplate* impactTemplate, const EnemyController* enemy) {
    if (impactTemplate == nullptr || enemy == nullptr) return;
    ShowImpact(impactTemplate, enemy);
    // The boss is recognised by its slot, so there is no shake once OnEnemyDied has emptied it.
    if (enemy == activeBoss && cameraShake != nullptr) cameraShake->Shake({false, 0.15f, {1.0f, 1.0f, 1.0f}, 50, 90.0f, true});
}

VisualEffect::Projectile* MapController::ShowProjectile(const VisualEffect::VfxTemplate* projectileTemplate, EnemyController* enemy,
                                                        Tavrel::Engine::Vector3 position, VisualEffect::Projectile::EnemyHit onHit) {
    // Without a template or a living target nothing is fired: the caller gets null and onHit is
    // dropped without being called.
    if (projectileTemplate == nullptr || enemy == nullptr || enemy->IsDead()) return nullptr;
    return PooledEffect<VisualEffect::Projectile>(*projectileTemplate)->Show(position, enemy, kEffectAttackInterval, std::move(onHit));
}

VisualEffect::Projectile* MapController::ShowProjectile(const VisualEffect::VfxTemplate* projectileTemplate,
                                                        Tavrel::Engine::Vector3 position, Tavrel::Engine::Vector3 targetPosition,
                                                        VisualEffect::Projectile::PointHit onHit) {
    if (projectileTemplate == nullptr) return nullptr;
    return PooledEffect<VisualEffect::Projectile>(*projectileTemplate)->Show(position, targetPosition, kEffectAttackInterval, std::move(onHit));
}

// ---- pools ----

MapController::EnemyController* MapController::TakeEnemy(const Data::Enemy::BaseEnemyData* kind) {
    if (kind == nullptr) return nullptr;
    auto& pool = cachedEnemies[kind->Name()];
    if (!pool.empty()) {
        // The enemy that has been in the pool longest comes out first, still in the state of its
        // last life until the caller runs Setup.
        EnemyController* enemy = pool.front();
        pool.erase(pool.begin());
        return enemy;
    }
    auto& object = GetScene().CreateObject(kind->Name(), &Object());
    object.SetActive(false);
    object.SetTemplateName(kind->Controller());
    auto& enemy = object.AddComponent<EnemyController>(waves, random, time);
    enemy.Initialize(kind);
    enemy.SetFinders(this, this);
    object.SetScale(kind->MapScale());
    return &enemy;
}

// The caller has to take the enemy out of the queue, list or slot itself. Nothing here checks for
// an enemy already in the pool, and one put back twice would be handed out twice.
void MapController::PutEnemy(EnemyController* enemy) {
    if (enemy == nullptr || enemy->BaseData() == nullptr) return;
    enemy->Object().SetActive(false);
    // Filed under the kind's name, not the object's, because PrepareStep adds a number to the
    // latter; TakeEnemy looks it up by the same key.
    cachedEnemies[enemy->BaseData()->Name()].push_back(enemy);
}

std::vector<MapController::EnemyController*> MapController::PooledEnemies() const {
    std::vector<EnemyController*> all;
    for (const auto& [name, pool] : cachedEnemies) all.insert(all.end(), pool.begin(), pool.end());
    return all;
}

// ---- range queries ----

std::vector<MapController::EnemyController*> MapController::GetEnemiesInRange() const {
    // Returned as a copy, so a caller may kill enemies while going through the result even though
    // each death changes the active list.
    if (!activeEnemies.empty()) return activeEnemies;
    if (activeBoss && !activeBoss->IsDead()) return {activeBoss};
    return {};
}

std::vector<MapController::EnemyController*> MapController::GetEnemiesInRange(Tavrel::Engine::Vector3 center,
                                                                             Tavrel::Engine::Vector3 range) const {
    std::vector<EnemyController*> found;
    const auto box = Tavrel::Engine::Box::FromCenterSize(center, range);
    for (EnemyController* enemy : activeEnemies) {
        if (enemy->IsAffectable() && enemy->IsInRange(box)) found.push_back(enemy);
    }
    return found;
}

}  // namespace Tavrel::K590::Map
