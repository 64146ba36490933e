// The battle's orchestrator: at start it loads and applies the settings, restores or creates the
// session, initialises the player and the map and resumes a started run. During play it is the one
// entry point for starting the run, moving between waves, paying for kills and saving.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "game/common/GameContext.h"
#include "game/common/time/TimeManager.h"
#include "game/battle/SessionData.h"
#include "game/common/numerics/Big.h"
#include "game/data/boosters/AirDropConfig.h"
#include "game/data/boosters/DamageBoostData.h"
#include "game/data/boosters/IBoostReceiver.h"
#include "game/data/boosters/SpeedBoostData.h"
#include "game/data/common/SettingData.h"
#include "game/data/ads/IAdvertisementBroker.h"
#include "game/managers/AirDropManager.h"
#include "game/managers/BonusManager.h"
#include "game/managers/BoostManager.h"
#include "game/managers/IBoostDialogs.h"
#include "game/battle/map/IMapController.h"
#include "game/battle/map/IMapHost.h"
#include "game/managers/IPlayerController.h"
#include "game/managers/OfflineGoldOffer.h"
#include "game/managers/ISettingOutputs.h"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace Tavrel::Engine {
class Timeline;
}
namespace Tavrel::K590::Data::Tower {
class TowerData;
}
namespace Tavrel::K590::Map {
class Pedestal;
}
namespace Tavrel::K590::Tower {
class TowerController;
}

namespace Tavrel::K590::Managers {

class GameManager : public Tavrel::Engine::Singleton<GameManager>,
                    public Map::IMapHost,
                    public Data::Boosters::IBoostReceiver {
public:
    static constexpr const char* TypeName = "GameManager";
    static constexpr const char* SessionSaveKey = "Tavrel.K590.PrevSession";
    static constexpr const char* SettingKey = "Tavrel.K590.Data.Common.SettingData";
    // A boss pays this many regular kills.
    static constexpr float kBossKillGoldFactor = 10.0f;
    // The frame rate when the player unlocks it.
    static constexpr int kUnlockedFrameRate = 120;
    // A locked frame rate: the high one, or the one that spares the battery.
    static constexpr int kHighFrameRate = 60;
    static constexpr int kBatteryFrameRate = 30;

    // The base gold of one kill on a wave (the wave configuration's gold drop).
    using WaveGoldDrop = std::function<Tavrel::Common::Numerics::Big(std::int32_t waveIndex, bool isBoss)>;

    GameManager(GameContext& context, TimeManager& time);

    // The player and the map, wired once before the scene's first frame (a test hands in fakes).
    void Connect(IPlayerController& player, Map::IMapController& map);
    // What applying the settings drives, and the base gold of a kill; either may be missing.
    void SetSettingOutputs(ISettingOutputs* outputs) { settingOutputs = outputs; }
    void SetWaveGoldDrop(WaveGoldDrop drop) { waveGoldDrop = std::move(drop); }

    void LoadSetting();
    void ApplySetting(const Data::Common::SettingData* setting);
    void SaveSetting();

    bool LoadPreviousSession();
    bool SaveCurrentSession();

    // The start-up sequence after the settings.
    void Initialize();
    void StartGame();
    // The map has (re)built its pedestals: record them in the session and save.
    void UpdateMap(const std::vector<const Data::SessionPedestal*>& pedestals) override;

    // The player's pedestal (null deselects). A tower placed during a run engages when the player
    // selects something else; during a run a pedestal with a tower asks for its detail view.
    void SelectPedestal(Map::Pedestal* pedestal) override;
    // The delete button follows the pedestal; during a run only until its tower has engaged.
    void ToggleDeleteButton(bool show, Map::Pedestal* pedestal) override;
    Map::Pedestal* DeleteButtonPedestal() const { return deleteButtonPedestal; }
    // Places the player's tower on the selected pedestal, or takes the selected pedestal's tower
    // off, and saves the session.
    void SpawnTower(Data::Tower::TowerData* towerData, Tower::TowerController* towerController = nullptr);
    void RemoveTower();
    // The tower detail view has closed: the pedestal of the tower it showed is deselected.
    void OnHideTowerDetail();
    // The evolution view of one tower (one at a time); hiding forgets it.
    void ShowEvolutionDetail(Data::Tower::TowerData* towerData);
    void HideEvolutionDetail();
    Tower::TowerController* ShownTowerDetail() const { return towerDetail; }
    Data::Tower::TowerData* ShownEvolutionDetail() const { return evolutionDetail; }
    void LevelUpTower(Tower::TowerController* towerController);
    void RankUpTower(Tower::TowerController* towerController);

    void KillEnemy(bool isBoss) override;
    // The purchases of the armory at the settings' step: the player pays, the tower gains the levels
    // or ranks, then the profile is saved with them. Nothing without a tower.
    void LevelUpTower(Data::Tower::TowerData* towerData);
    void RankUpTower(Data::Tower::TowerData* towerData);
    void GoToWave(std::int32_t waveIndex);
    void GoToNextWave() override;
    void GoToPreviousWave() override;
    // Hands the running damage boost's share down to the player, whose towers recompute their damage.
    void ComputeGlobalDamageBonus();

    // Ends the run for its medals and gems and starts a new one, from wave 1 or, with `isKeepWave`,
    // from the wave reached. False, changing nothing, when there is no run to reset or the options'
    // gem price is not covered.
    bool ResetGame(bool isDouble, bool isKeepWave);
    // The gems a reset pays now: the waves gained since the run began.
    std::int32_t CurrentResetGem() const;

    // The application goes to the background (true) or comes back (false); also run once at launch.
    // Going away writes the player's waiting changes at once.
    void OnApplicationPause(bool pause);
    // The player's waiting changes and the session with the moment, in one commit.
    void OnApplicationQuit();
    // The exit dialog's confirmation: save the player's waiting changes and the session, then ask
    // the application to quit.
    void QuitGame();
    bool QuitRequested() const { return quitRequested; }

    // Holds the saves of one player action back and makes them one commit, e.g. a boost bought with
    // gems: the gems paid and what the boost pays land together.
    [[nodiscard]] Tavrel::Engine::KeyValueStore::Batch BatchSaves() { return context.store.BatchFlushes(); }

    // The per-frame input state: while anything is held the player is not idle.
    void SetInputHeld(bool held) { inputHeld = held; }

    // The game's clocks and heartbeats.
    TimeManager& Time() const { return time; }
    Data::Common::SettingData& SettingData() { return settingData; }
    Data::SessionData* SessionData() { return sessionData.get(); }
    std::int32_t CurrentWaveIndex() const { return sessionData ? sessionData->CurrentWave() : 1; }
    Tavrel::Common::Numerics::Big CurrentWaveGoldDrop() const override { return goldDrop; }
    // What a regular kill pays now: the wave's gold with the player's gold drop bonus.
    Tavrel::Common::Numerics::Big KillGold() const { return goldDrop * (GlobalGoldDropBonus() + 1.0f); }
    float GlobalDamageBonus() const { return playerController->GlobalDamageBonus(); }
    float GlobalGoldDropBonus() const { return playerController->GoldDropBonus(); }
    float GlobalMedalBonus() const { return playerController->MedalBonus(); }

    // Raised with the session's wave on every session save, changed or not.
    Tavrel::Engine::Event<std::int32_t> OnWaveIndexChanged;
    // The tower detail view: shown for a tower, or hidden (null).
    Tavrel::Engine::Event<Tower::TowerController*> OnTowerDetail;
    // The evolution detail view: shown for a tower, or hidden (null).
    Tavrel::Engine::Event<Data::Tower::TowerData*> OnEvolutionDetail;
    // The delete button: pinned to a pedestal, or hidden (null).
    Tavrel::Engine::Event<Map::Pedestal*> OnDeleteButton;
    // A reset replaced the run: the main screen is shown anew.
    Tavrel::Engine::Event<> OnGameReset;

    // Offers the gold of `minute` minutes away on the current wave (nothing before the tutorial is
    // finished); an offer not yet taken grows.
    void ReceiveOfflineGold(float minute);
    OfflineGoldOffer& OfflineGold() { return offlineGold; }
    const OfflineGoldOffer& OfflineGold() const { return offlineGold; }

    // The timed bonuses: their icons, dialogs' payments and records.
    BonusManager& Bonuses() { return bonuses; }
    // The rewarded-video broker that the gem bonus and the video offers ask; may be missing.
    void SetAdvertisementBroker(Data::Ads::IAdvertisementBroker* broker) { bonuses.SetAdvertisementBroker(broker); }
    Data::Ads::IAdvertisementBroker* AdvertisementBroker() const { return bonuses.AdvertisementBroker(); }

protected:
    void Start() override;
    void Update() override;

private:
    Tavrel::Common::Numerics::Big WaveGold(std::int32_t waveIndex) const;
    // Offers the gold of the time since the run last went away and stores the moment as paid for.
    void PayTimeAway();
    // Stores the moment of going away and lets the timed bonuses know.
    void WentAway();
    // The manager's own timeline, made on first use.
    Tavrel::Engine::Timeline& OwnTimeline();

    GameContext& context;
    TimeManager& time;
    // Set once by Connect; the manager does not start without them.
    IPlayerController* playerController = nullptr;
    Map::IMapController* mapController = nullptr;
    ISettingOutputs* settingOutputs = nullptr;
    WaveGoldDrop waveGoldDrop;

    Data::Common::SettingData settingData;
    std::unique_ptr<Data::SessionData> sessionData;
    Tavrel::Common::Numerics::Big goldDrop = Tavrel::Common::Numerics::Big::Zero;
    bool inputHeld = false;
    bool quitRequested = false;
    Map::Pedestal* deleteButtonPedestal = nullptr;
    Tower::TowerController* towerDetail = nullptr;
    Data::Tower::TowerData* evolutionDetail = nullptr;

    // ---- boosts and air drops ----
public:
    BoostManager& Boosts() { return boosts; }
    const BoostManager& Boosts() const { return boosts; }
    AirDropManager& AirDrops() { return airDrops; }
    const AirDropManager& AirDrops() const { return airDrops; }

    // What a boost handed out by merchandise, a crate or a skill does: the boosts run it, a gold
    // boost pays the player.
    void UseSpeedBoost(const Data::Boosters::SpeedBoostData* boost, bool isTripleDuration) override {
        boosts.UseSpeedBoost(boost, isTripleDuration);
    }
    void UseDamageBoost(const Data::Boosters::DamageBoostData* boost, bool isTripleDuration) override {
        boosts.UseDamageBoost(boost, isTripleDuration);
    }
    void ReceiveBoostGold(const Tavrel::Common::Numerics::Big& amount) override;

private:
    // Listens to the time manager's two ticks (once, however often it is called).
    void SubscribeClockTicks();
    void OnGameTimeClockTick();

    BoostManager boosts{time, [this] { ComputeGlobalDamageBonus(); }};
    AirDropManager airDrops{boosts, context.random.play};
    Tavrel::Engine::SubscriptionSet clockTicks;
    Tavrel::Engine::Subscription gameSpeedBonus;

    OfflineGoldOffer offlineGold;
    BonusManager bonuses{context, [this]() -> Tavrel::Engine::Timeline& { return OwnTimeline(); },
                         [this] { return CurrentWaveIndex(); }};
};

}  // namespace Tavrel::K590::Managers
