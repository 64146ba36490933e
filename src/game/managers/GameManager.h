// The battle's orchestrator: at start it loads and applies the settings, restores or creates the
// session, initialises the player and the map and resumes a started run. During play it is the one
// entry point for starting the run, moving between waves, paying for kills and saving.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "game/GameContext.h"
#include "game/battle/SessionData.h"
#include "game/common/numerics/Big.h"
#include "game/data/bonus/BonusAssets.h"
#include "game/data/bonus/BonusKind.h"
#include "game/data/boosters/AirDropConfig.h"
#include "game/data/boosters/DamageBoostData.h"
#include "game/data/boosters/SpeedBoostData.h"
#include "game/data/common/SettingData.h"
#include "game/managers/IAdvertisementBroker.h"
#include "game/managers/IBoostDialogs.h"
#include "game/managers/IMapController.h"
#include "game/managers/IPlayerController.h"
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
namespace Tavrel::K590::Rewards {
class AirDropCrate;
}

namespace Tavrel::K590::Managers {

class GameManager : public Tavrel::Engine::Singleton<GameManager> {
public:
    static constexpr const char* TypeName = "GameManager";
    static constexpr const char* SessionSaveKey = "Tavrel.K590.PrevSession";
    static constexpr const char* SettingKey = "Tavrel.K590.Data.Common.SettingData";
    // A boss pays this many regular kills.
    static constexpr float kBossKillGoldFactor = 10.0f;
    // The frame rate when the player unlocks it.
    static constexpr int kUnlockedFrameRate = 120;

    // The base gold of one kill on a wave (the wave configuration's gold drop).
    using WaveGoldDrop = std::function<Tavrel::Common::Numerics::Big(std::int32_t waveIndex, bool isBoss)>;

    explicit GameManager(GameContext& context);

    // Collaborators, set before the scene's first frame; any may be missing.
    void SetPlayerController(IPlayerController* player) { playerController = player; }
    void SetMapController(IMapController* map) { mapController = map; }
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
    void UpdateMap(const std::vector<const Data::SessionPedestal*>& pedestals);

    // The player's pedestal (null deselects). A tower placed during a run engages when the player
    // selects something else; during a run a pedestal with a tower asks for its detail view.
    void SelectPedestal(Map::Pedestal* pedestal);
    // The delete button follows the pedestal; during a run only until its tower has engaged.
    void ToggleDeleteButton(bool show, Map::Pedestal* pedestal);
    Map::Pedestal* DeleteButtonPedestal() const { return deleteButtonPedestal; }
    // Places the player's tower on the selected pedestal, or takes the selected pedestal's tower
    // off, and saves the session.
    void SpawnTower(Data::Tower::TowerData* towerData, Tower::TowerController* towerController = nullptr);
    void RemoveTower();
    void LevelUpTower(Tower::TowerController* towerController);
    void RankUpTower(Tower::TowerController* towerController);

    void KillEnemy(bool isBoss);
    // The purchases of the armory at the settings' step: the player pays, the tower gains the levels
    // or ranks, then the profile is saved with them. Nothing without a tower or a player.
    void LevelUpTower(Data::Tower::TowerData* towerData);
    void RankUpTower(Data::Tower::TowerData* towerData);
    void CalculateKillGold();
    void GoToWave(std::int32_t waveIndex);
    void GoToNextWave();
    void GoToPreviousWave();
    void ComputeGlobalDamageBonus();

    // Ends the run for its medals and gems and starts a new one, from wave 1 or, with `isKeepWave`,
    // from the wave reached. False, changing nothing, when there is no run to reset or the options'
    // gem price is not covered.
    bool ResetGame(bool isDouble, bool isKeepWave);
    // The gems a reset pays now: the waves gained since the run began.
    std::int32_t CurrentResetGem() const;

    // The application goes to the background (true) or comes back (false); also run once at launch.
    void OnApplicationPause(bool pause);
    void OnApplicationQuit();
    // The exit dialog's confirmation: save the session, then ask the application to quit.
    void QuitGame();
    bool QuitRequested() const { return quitRequested; }

    // The per-frame input state: while anything is held the player is not idle.
    void SetInputHeld(bool held) { inputHeld = held; }

    Data::Common::SettingData& SettingData() { return settingData; }
    Data::SessionData* SessionData() { return sessionData.get(); }
    std::int32_t CurrentWaveIndex() const { return sessionData ? sessionData->CurrentWave() : 1; }
    Tavrel::Common::Numerics::Big CurrentWaveGoldDrop() const { return goldDrop; }
    Tavrel::Common::Numerics::Big KillGold() const { return killGold; }
    float GlobalDamageBonus() const { return globalTowerDamageBonus; }
    float GlobalGoldDropBonus() const { return playerController ? playerController->GoldDropBonus() : 0.0f; }
    float GlobalMedalBonus() const { return playerController ? playerController->MedalBonus() : 0.0f; }
    float CurrentInactiveTime() const { return currentInactiveTime; }
    float CurrentTimeInWave() const { return currentTimeInWave; }

    // Raised with the session's wave on every session save, changed or not.
    Tavrel::Engine::Event<std::int32_t> OnWaveIndexChanged;
    // The tower detail view: shown for a tower, or hidden (null).
    Tavrel::Engine::Event<Tower::TowerController*> OnTowerDetail;
    // The delete button: pinned to a pedestal, or hidden (null).
    Tavrel::Engine::Event<Map::Pedestal*> OnDeleteButton;
    // A reset replaced the run: the main screen is shown anew.
    Tavrel::Engine::Event<> OnGameReset;

    // ---- the timed bonuses (GameManagerBonuses.cpp) ----
    // The authored settings, before the scene's first frame; without them the defaults apply.
    void SetBonusSettings(const Data::Bonus::BonusAssets& settings);
    // The rewarded-video broker the gem bonus asks; may be missing (then no gem bonus is offered).
    void SetAdvertisementBroker(IAdvertisementBroker* broker) { advertisementBroker = broker; }
    IAdvertisementBroker* AdvertisementBroker() const { return advertisementBroker; }
    Data::Bonus::GemBonus& GemBonus() { return gemBonus; }
    Data::Bonus::GoldBonus& GoldBonus() { return goldBonus; }
    Data::Bonus::MedalBonus& MedalBonus() { return medalBonus; }
    // An eligible bonus is shown after its `minimumTimeBetweenClaim` seconds of the manager's timeline.
    void PlanGemBonus();
    void PlanGoldBonus();
    void PlanMedalBonus();
    // Ask the main screen for the icon (OnShowBonus).
    void ShowGemBonus() { OnShowBonus.Raise(Data::Bonus::BonusKind::Gem); }
    void ShowGoldBonus() { OnShowBonus.Raise(Data::Bonus::BonusKind::Gold); }
    void ShowMedalBonus() { OnShowBonus.Raise(Data::Bonus::BonusKind::Medal); }
    // The bonus dialogs' payments; nothing without a player.
    void ClaimGemBonus();
    void ClaimGoldBonus();
    void ClaimMedalBonus();
    // Twice the medals, for one gem (`useGem`) or after a watched video.
    void ClaimDoubleMedalBonus(bool useGem);
    // The gold bonus for the wave and resets of now, as its dialog shows it; the claim pays this.
    Tavrel::Common::Numerics::Big GoldBonusAmount();
    // The main screen shows the bonus's icon, or hides it (the gem icon when the game goes away).
    Tavrel::Engine::Event<Data::Bonus::BonusKind> OnShowBonus;
    Tavrel::Engine::Event<Data::Bonus::BonusKind> OnHideBonus;

protected:
    void Start() override;
    void Update() override;

private:
    Tavrel::Common::Numerics::Big WaveGold(std::int32_t waveIndex) const;
    // The timed bonuses' share of going to the background (true) and coming back with a session.
    void PauseBonuses(bool pause);
    Tavrel::Engine::Timeline& BonusTimeline();

    GameContext& context;
    IPlayerController* playerController = nullptr;
    IMapController* mapController = nullptr;
    ISettingOutputs* settingOutputs = nullptr;
    WaveGoldDrop waveGoldDrop;

    float currentTimeInWave = 0.0f;
    float preferredTimeInWave = std::numeric_limits<float>::max();
    float currentInactiveTime = 0.0f;
    float preferredInactiveTime = std::numeric_limits<float>::max();
    Data::Common::SettingData settingData;
    std::unique_ptr<Data::SessionData> sessionData;
    Tavrel::Common::Numerics::Big goldDrop = Tavrel::Common::Numerics::Big::Zero;
    Tavrel::Common::Numerics::Big killGold = Tavrel::Common::Numerics::Big::Zero;
    float globalTowerDamageBonus = 1.0f;
    bool inputHeld = false;
    bool quitRequested = false;
    Map::Pedestal* deleteButtonPedestal = nullptr;
    Tower::TowerController* towerDetail = nullptr;

    // ---- boosts and air drops (GameManagerBoosts.cpp) ----
public:
    // The drop configuration, the two crates and the dialogs their taps open; any may be missing.
    void SetAirDropConfig(const Data::Boosters::AirDropConfig* config) { airDropConfig = config; }
    void SetAirDropCrates(Rewards::AirDropCrate* speed, Rewards::AirDropCrate* damage);
    void SetBoostDialogs(IBoostDialogs* dialogs) { boostDialogs = dialogs; }

    // A speed boost of an id already started extends it by the plain duration; another id runs at
    // once, and the one it displaced waits.
    void UseSpeedBoost(const Data::Boosters::SpeedBoostData* boost, bool isTripleDuration);
    // One real second of the running speed boost; the game speed follows it.
    void ApplySpeedBoost();
    // Sorts the started speed boosts by modifier and makes the one with the smallest the running one;
    // false (and nothing changed) when none is left.
    bool RunSmallestWaitingSpeedBoost();
    void ChangeGameSpeed(float speed);
    // A running damage boost is extended by the plain duration, whatever the id.
    void UseDamageBoost(const Data::Boosters::DamageBoostData* boost, bool isTripleDuration);
    void ApplyDamageBoost();
    // The gold boost indicator shows (raised with no boost).
    void UseGoldBoost();
    void ChangeGoldBoostDuration(float duration);
    // What a gold boost pays.
    void ReceiveBoostGold(const Tavrel::Common::Numerics::Big& amount);

    void OnRealTimeClockTick();
    void OnGameTimeClockTick();
    bool DropSpeedBoost();
    bool DropDamageBoost();
    void OpenSpeedCrate();
    void OpenDamageCrate();
    void ResetSpeedBoostCounter();
    void ResetDamageBoostCounter();

    // What a reset of the run does to the boosts: the running speed and damage boosts drop to 0
    // seconds (they end on the next real-time tick) and every waiting speed boost goes.
    void EndBoosts();
    float GlobalGameSpeedBonus() const { return globalGameSpeedBonus; }
    void SetGlobalGameSpeedBonus(float value) { globalGameSpeedBonus = value; }
    void ResetGlobalGameSpeedBonus() { globalGameSpeedBonus = 1.0f; }

    bool IsCurrentlyBoostSpeed() const { return currentRunningSpeedBoost != nullptr; }
    bool IsCurrentlyBoostDamage() const { return currentRunningDamageBoost != nullptr; }
    const Data::Boosters::SpeedBoostData* CurrentRunningSpeedBoost() const { return currentRunningSpeedBoost; }
    const Data::Boosters::DamageBoostData* CurrentRunningDamageBoost() const { return currentRunningDamageBoost.get(); }
    std::size_t SpeedBoosterCount() const { return speedBoosters.size(); }
    float PreferredTimeInWave() const { return preferredTimeInWave; }
    float PreferredInactiveTime() const { return preferredInactiveTime; }
    Rewards::AirDropCrate* SpeedCrate() const { return speedCrate; }
    Rewards::AirDropCrate* DamageCrate() const { return damageCrate; }

    // A damage boost starts, a speed boost takes over the game speed, or the gold boost starts (null).
    Tavrel::Engine::Event<const Data::Boosters::BaseBoostData*> OnApplyBoost;
    // A running boost's duration changed; 0 or less means it is over.
    Tavrel::Engine::Event<const Data::Boosters::BaseBoostData*> OnBoostDurationChanged;
    Tavrel::Engine::Event<float> OnGoldBoostDurationChanged;

private:
    // Listens to the time manager's two ticks (once, however often it is called).
    void SubscribeClockTicks();

    const Data::Boosters::AirDropConfig* airDropConfig = nullptr;
    Rewards::AirDropCrate* speedCrate = nullptr;
    Rewards::AirDropCrate* damageCrate = nullptr;
    IBoostDialogs* boostDialogs = nullptr;
    // Every speed boost started and not yet over; the running one is among them.
    std::vector<std::unique_ptr<Data::Boosters::SpeedBoostData>> speedBoosters;
    Data::Boosters::SpeedBoostData* currentRunningSpeedBoost = nullptr;
    std::unique_ptr<Data::Boosters::DamageBoostData> currentRunningDamageBoost;
    float globalGameSpeedBonus = 1.0f;
    Tavrel::Engine::SubscriptionSet clockTicks;

    // The timed bonuses.
    IAdvertisementBroker* advertisementBroker = nullptr;
    Data::Bonus::GemBonus gemBonus{context};
    Data::Bonus::GoldBonus goldBonus{context};
    Data::Bonus::MedalBonus medalBonus{context};
};

}  // namespace Tavrel::K590::Managers
