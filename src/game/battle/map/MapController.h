// The battlefield: it chooses or restores the session's pedestals, runs each wave (the regular
// enemies released one by one, then the boss after a warning), takes enemies back when they die or
// reach the path's end, recycles enemy objects through pools, and answers range queries.
//
// An enemy object is always in exactly one place: its pool (inactive), the waiting queue
// (inactive), the active list (walking), or the boss slot.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Timeline.h"
#include "engine/tween/CatmullRomPath.h"
#include "game/battle/IEnemyFinder.h"
#include "game/battle/ITowerCollection.h"
#include "game/battle/ITowerFinder.h"
#include "game/data/map/MapLayout.h"
#include "game/battle/effects/CameraShake.h"
#include "game/battle/effects/Projectile.h"
#include "game/battle/enemy/EnemyController.h"
#include "game/battle/map/Pedestal.h"
#include "game/data/colors/EnemyColor.h"
#include "game/data/enemy/EnemiesDataBank.h"
#include "game/data/enemy/WaveConfiguration.h"
#include "game/battle/map/IMapController.h"
#include "game/battle/map/IMapHost.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::Map {

class MapController : public Tavrel::Engine::Behaviour,
                      public IMapController,
                      public Interfaces::IEnemyFinder,
                      public Interfaces::ITowerFinder {
public:
    using EnemyController = Tavrel::K590::Enemy::EnemyController;
    using TowerController = Tavrel::K590::Tower::TowerController;

    // The step of the wave's timed routines.
    static constexpr float kStepSeconds = 0.1f;
    // How long the boss warning plays before the boss walks.
    static constexpr float kBossWarningSeconds = 3.0f;

    struct Setup {
        const MapLayout& layout;
        const Data::Enemy::WaveConfiguration& waves;
        const Enemy::EnemiesDataBank& enemies;
        IMapHost& host;
        // The game's clocks and heartbeats, for the enemies, pedestals and towers.
        Managers::TimeManager& time;
        Tavrel::Engine::Random& random;
        // The enemies' colour schemes, and the stream that picks them (it never touches play).
        const Data::Colors::EnemyColor& enemyColors;
        Tavrel::Engine::Random& cosmeticRandom;
        const Tavrel::Engine::Log& log;
        // The tower kinds and the player's towers; a map without them runs waves only.
        const Data::Tower::TowersDataBank* towers = nullptr;
        Interfaces::ITowerCollection* collection = nullptr;
        // Shaken when a boss explodes; may be missing.
        VisualEffect::CameraShake* cameraShake = nullptr;
    };

    explicit MapController(const Setup& setup);

    // IMapController
    void Initialize(Data::SessionData& session) override;
    void ReadyTowers() override;
    void StartWave(std::int32_t waveIndex) override;
    void RandomizeEnemyColors() override { enemyColors.Random(cosmeticRandom); }
    const Data::Colors::EnemyColor& EnemyColors() const { return enemyColors; }

    // Stops the wave where it stands: nothing walks afterwards, every enemy and the boss go back to
    // the pool, the boss warning is hidden, and every pedestal is put away.
    void ResetMap() override;

    bool IsBoss(const EnemyController* enemy) const { return enemy != nullptr && enemy == activeBoss; }

    // The player's pedestal: the selection hides the range of the one before.
    void SelectPedestal(Pedestal* pedestal) override;
    Pedestal* CurrentSelectedPedestal() const override { return currentSelectedPedestal; }
    // Places a tower on the selected pedestal when it is free.
    void SpawnTower(Data::Tower::TowerData* towerData, TowerController* towerController = nullptr) override;
    // Takes the tower off the selected pedestal.
    void RemoveTower(TowerController* towerController) override;
    std::vector<const Data::SessionPedestal*> SessionPedestalRecords() const override {
        return {sessionPedestals.begin(), sessionPedestals.end()};
    }
    // The towers of the occupied session pedestals, all or those that meet the box.
    std::vector<TowerController*> GetTowersInRange() const;
    std::vector<TowerController*> GetTowersInRange(Tavrel::Engine::Vector3 center, Tavrel::Engine::Vector3 range) const;
    std::vector<TowerController*> GetTowers(Tavrel::Engine::Vector3 center, Tavrel::Engine::Vector3 size) const override {
        return GetTowersInRange(center, size);
    }
    std::vector<EnemyController*> GetEnemies(Tavrel::Engine::Vector3 center, Tavrel::Engine::Vector3 size) const override {
        return GetEnemiesInRange(center, size);
    }

    // The regular enemies walking, or the boss when none do (and it lives), or nothing.
    std::vector<EnemyController*> GetEnemiesInRange() const;
    // The walking regular enemies whose bounds meet the box of full size `range` around `center`.
    std::vector<EnemyController*> GetEnemiesInRange(Tavrel::Engine::Vector3 center, Tavrel::Engine::Vector3 range) const;

    // Effects pooled by template name: a free one of the template, or a new one. Shown at an enemy's
    // centre (a shock wraps the enemy), or at a position; none without a template.
    VisualEffect::Impact* ShowImpact(const VisualEffect::VfxTemplate* impactTemplate, const EnemyController* enemy);
    VisualEffect::Impact* ShowImpact(const VisualEffect::VfxTemplate* impactTemplate, Tavrel::Engine::Vector3 position);
    void HideImpact(VisualEffect::Impact* impact);
    // An impact at the enemy that shakes the camera when the enemy is the boss.
    void ShowExplosion(const VisualEffect::VfxTemplate* impactTemplate, const EnemyController* enemy);
    // A homing projectile at a live enemy, or one to a point; both fly as a shot of a tower
    // firing every 3 seconds.
    VisualEffect::Projectile* ShowProjectile(const VisualEffect::VfxTemplate* projectileTemplate, EnemyController* enemy,
                                             Tavrel::Engine::Vector3 position, VisualEffect::Projectile::EnemyHit onHit);
    VisualEffect::Projectile* ShowProjectile(const VisualEffect::VfxTemplate* projectileTemplate, Tavrel::Engine::Vector3 position,
                                             Tavrel::Engine::Vector3 targetPosition, VisualEffect::Projectile::PointHit onHit);
    const std::map<std::string, std::vector<VisualEffect::VFX*>>& VisualEffects() const { return visualEffects; }

    // The enemy pools by kind: take one out (made when none is free), or put one back.
    EnemyController* TakeEnemy(const Data::Enemy::BaseEnemyData* kind);
    void PutEnemy(EnemyController* enemy);

    std::int32_t CurrentWaveIndex() const { return currentWaveIndex; }
    const std::vector<Pedestal*>& Pedestals() const { return pedestals; }
    const std::vector<Pedestal*>& SessionPedestals() const { return sessionPedestals; }
    const std::deque<EnemyController*>& WaitingEnemies() const { return waitingEnemies; }
    const std::vector<EnemyController*>& ActiveEnemies() const { return activeEnemies; }
    EnemyController* ActiveBoss() const { return activeBoss; }
    // The enemy kinds and the wave tables the map draws from.
    const Enemy::EnemiesDataBank& EnemyKinds() const { return enemies; }
    const Data::Enemy::WaveConfiguration& WaveTables() const { return waves; }
    // Every pooled enemy, kind by kind.
    std::vector<EnemyController*> PooledEnemies() const;
    const Tavrel::Engine::CatmullRomPath& GroundPath() const { return *groundPath; }
    const Tavrel::Engine::CatmullRomPath& AirPath() const { return *airPath; }

    // The boss warning, for the screen: whether it shows and how far it has played (0 to 1).
    bool IsBossWarningShown() const { return bossWarningShown; }
    float BossWarningProgress() const { return bossWarningElapsed / kBossWarningSeconds; }
    // Raised with true when the boss alert should sound, false when it should stop.
    Tavrel::Engine::Event<bool> OnBossAlert;

protected:
    void Awake() override;

private:
    void RandomizePedestals();
    void InitializePedestals(const std::vector<Data::PedestalData>& records, bool isStarted);
    void UpdateSession();
    Tavrel::Engine::Wait PrepareStep();
    Tavrel::Engine::Wait BossStep();
    void SpawnEnemy();
    void NextSpawn();
    void Move(EnemyController* enemy);
    void Subscribe(EnemyController& enemy);
    void Unsubscribe(EnemyController& enemy);
    void OnEnemyCompletedPath(EnemyController& enemy);
    void OnEnemyDied(EnemyController& enemy);
    void StopWaveRoutines();
    void HideBossWarning();
    void RefreshMarkers();
    template <typename T>
    T* PooledEffect(const VisualEffect::VfxTemplate& effectTemplate);

    const MapLayout& layout;
    const Data::Enemy::WaveConfiguration& waves;
    const Enemy::EnemiesDataBank& enemies;
    IMapHost& host;
    Managers::TimeManager& time;
    Tavrel::Engine::Random& random;
    Data::Colors::EnemyColor enemyColors;
    Tavrel::Engine::Random& cosmeticRandom;
    const Tavrel::Engine::Log& log;
    const Data::Tower::TowersDataBank* towers;
    Interfaces::ITowerCollection* collection;
    VisualEffect::CameraShake* cameraShake;

    std::shared_ptr<const Tavrel::Engine::CatmullRomPath> groundPath;
    std::shared_ptr<const Tavrel::Engine::CatmullRomPath> airPath;
    Tavrel::Engine::Timeline* timeline = nullptr;
    std::vector<Pedestal*> pedestals;
    std::vector<Pedestal*> sessionPedestals;
    std::int32_t maximumPedestals;
    Pedestal* currentSelectedPedestal = nullptr;
    Data::SessionData* session = nullptr;

    std::int32_t currentWaveIndex = -1;
    Tavrel::Engine::RoutineHandle currentWave;
    Tavrel::Engine::RoutineHandle bossRoutine;
    Tavrel::Engine::PlanHandle nextSpawn;
    // Where the preparation routine stands: enemies set up so far, and whether the boss is ready.
    std::int32_t prepared = 0;
    bool bossPrepared = false;
    bool bossWarningShown = false;
    float bossWarningElapsed = 0.0f;

    std::map<std::string, std::vector<EnemyController*>> cachedEnemies;
    std::deque<EnemyController*> waitingEnemies;
    std::vector<EnemyController*> activeEnemies;
    EnemyController* activeBoss = nullptr;
    std::map<const EnemyController*, Tavrel::Engine::SubscriptionSet> enemySubscriptions;
    Tavrel::Engine::SubscriptionSet pedestalEvents;
    std::map<std::string, std::vector<VisualEffect::VFX*>> visualEffects;
};

}  // namespace Tavrel::K590::Map
