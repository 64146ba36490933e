// The battle's start-up, settings and session saves; placing, removing and buying levels and ranks
// for towers; the waves, the kill gold, the reset, and the saves when the game pauses or quits.
#include "game/managers/GameManager.h"

#include "game/data/tower/TowerData.h"
#include "game/battle/map/Pedestal.h"
#include "game/persistence/StoredRecord.h"
#include "game/player/ResetReward.h"

namespace Tavrel::K590::Managers {

using Tavrel::Common::Numerics::Big;
using Tavrel::Engine::Json;
using Tavrel::Engine::JsonReader;
using Tavrel::Engine::Wait;
using Data::Achievements::AchievementType;

GameManager::GameManager(GameContext& context_, TimeManager& time_) : context(context_), time(time_) {}

void GameManager::Connect(IPlayerController& player, Map::IMapController& map) {
    if (playerController != nullptr) throw std::logic_error("the game manager is wired once");
    playerController = &player;
    mapController = &map;
    bonuses.Connect(player);
    offlineGold.Connect(player);
    // The towers' game speed bonus joins the base speed the boosts return to.
    gameSpeedBonus = player.OnGameSpeedBonus().Subscribe(
        [this](float change) { boosts.SetGlobalGameSpeedBonus(boosts.GlobalGameSpeedBonus() + change); });
}

void GameManager::Start() {
    if (playerController == nullptr) throw std::logic_error("the game manager starts wired to a player and a map");
    LoadSetting();
    ApplySetting(&settingData);
    Initialize();
    OnApplicationPause(false);
}

void GameManager::Update() {
    if (inputHeld) airDrops.ResetInactiveTime();
}

// ---- settings ----

void GameManager::LoadSetting() {
    Data::Common::SettingData loaded;
    const auto result = Persistence::LoadStoredRecord(
        context.store, context.log, SettingKey, "settings",
        [&](const JsonReader& reader) { loaded = reader.Value().get<Data::Common::SettingData>(); });
    settingData = loaded;
    // The unreadable text is kept aside once: the fresh settings take its place at once.
    if (result.outcome == Persistence::RecordLoad::Recovered) SaveSetting();
}

void GameManager::ApplySetting(const Data::Common::SettingData* setting) {
    if (setting == nullptr) return;
    if (setting != &settingData) settingData = *setting;
    if (settingOutputs == nullptr) return;
    settingOutputs->SetSoundEnabled(settingData.IsEnableSound());
    settingOutputs->SetMusicEnabled(settingData.IsEnableMusic());
    settingOutputs->SetShadowLightsActive(settingData.IsEnableShadow());
    settingOutputs->SetPostProcessingEnabled(settingData.IsEnablePostProcessing());
    settingOutputs->SetKeepScreenAwake(settingData.IsEnableKeepAwake());
    const int locked = settingData.IsEnableHighFramerate() ? kHighFrameRate : kBatteryFrameRate;
    settingOutputs->SetTargetFrameRate(settingData.IsEnableLockFramerate() ? locked : kUnlockedFrameRate);
}

void GameManager::SaveSetting() {
    context.store.SetString(SettingKey, Tavrel::Engine::DumpJson(Json(settingData)));
    context.store.Flush();
}

// ---- session ----

bool GameManager::LoadPreviousSession() {
    auto loaded = std::make_unique<Data::SessionData>();
    const auto result = Persistence::LoadStoredRecord(
        context.store, context.log, SessionSaveKey, "session",
        [&](const JsonReader& reader, std::vector<std::string>& repaired) { Data::SessionData::ReadInto(reader, *loaded, repaired); });
    if (result.outcome != Persistence::RecordLoad::Loaded) return false;
    sessionData = std::move(loaded);
    // The repaired run takes the place of the text kept aside.
    if (!result.keptAs.empty()) {
        context.store.SetString(SessionSaveKey, Tavrel::Engine::DumpJson(sessionData->ToJson()));
        context.store.Flush();
    }
    return true;
}

bool GameManager::SaveCurrentSession() {
    if (!sessionData) return false;
    context.store.SetString(SessionSaveKey, Tavrel::Engine::DumpJson(sessionData->ToJson()));
    context.store.Flush();
    OnWaveIndexChanged.Raise(sessionData->CurrentWave());
    return true;
}

// ---- start-up and the run ----

void GameManager::Initialize() {
    if (!LoadPreviousSession()) sessionData = std::make_unique<Data::SessionData>();
    playerController->Initialize(*sessionData);
    ComputeGlobalDamageBonus();
    mapController->Initialize(*sessionData);
    // The map leaves out saved pedestals it does not have: their towers are free again.
    playerController->UpdateTowersStatus(*sessionData);
    if (sessionData->IsStarted()) StartGame();
    SubscribeClockTicks();
}

void GameManager::StartGame() {
    mapController->RandomizeEnemyColors();
    if (!sessionData->IsStarted()) {
        sessionData->StartSession();
        SaveCurrentSession();
    }
    mapController->ReadyTowers();
    goldDrop = WaveGold(sessionData->CurrentWave());
    mapController->StartWave(sessionData->CurrentWave());
    airDrops.StartRun();
}

void GameManager::UpdateMap(const std::vector<const Data::SessionPedestal*>& pedestals) {
    if (!sessionData) throw std::logic_error("No session data available");
    if (pedestals.empty()) return;
    sessionData->Update(pedestals);
    SaveCurrentSession();
}

void GameManager::SelectPedestal(Map::Pedestal* pedestal) {
    const bool started = sessionData && sessionData->IsStarted();
    Map::Pedestal* selected = mapController->CurrentSelectedPedestal();
    if (started && selected != nullptr && selected->Tower() != nullptr && !selected->IsReady()) selected->ReadyTower();
    mapController->SelectPedestal(pedestal);
    if (!started) return;
    if (pedestal != nullptr && pedestal->Tower() != nullptr) {
        HideEvolutionDetail();
        towerDetail = pedestal->Tower();
        OnTowerDetail.Raise(towerDetail);
    } else if (towerDetail != nullptr) {
        towerDetail = nullptr;
        OnTowerDetail.Raise(nullptr);
    }
}

void GameManager::ToggleDeleteButton(bool show, Map::Pedestal* pedestal) {
    const bool started = sessionData && sessionData->IsStarted();
    if ((started && pedestal != nullptr && pedestal->IsReady()) || !show || pedestal == nullptr) {
        if (deleteButtonPedestal == nullptr) return;
        deleteButtonPedestal = nullptr;
        OnDeleteButton.Raise(nullptr);
        return;
    }
    deleteButtonPedestal = pedestal;
    OnDeleteButton.Raise(pedestal);
}

void GameManager::OnHideTowerDetail() {
    Tower::TowerController* const shown = towerDetail;
    // Forgotten first: the deselection below then has no view left to hide.
    towerDetail = nullptr;
    const Map::Pedestal* selected = mapController->CurrentSelectedPedestal();
    if (shown != nullptr && selected != nullptr && selected->Tower() == shown) SelectPedestal(nullptr);
}

void GameManager::ShowEvolutionDetail(Data::Tower::TowerData* towerData) {
    HideEvolutionDetail();
    if (towerData == nullptr) return;
    evolutionDetail = towerData;
    OnEvolutionDetail.Raise(towerData);
}

void GameManager::HideEvolutionDetail() {
    if (evolutionDetail == nullptr) return;
    evolutionDetail = nullptr;
    OnEvolutionDetail.Raise(nullptr);
}

void GameManager::SpawnTower(Data::Tower::TowerData* towerData, Tower::TowerController* towerController) {
    if (towerData == nullptr || !sessionData) return;
    playerController->EquipTower(towerData);
    mapController->SpawnTower(towerData, towerController);
    sessionData->Update(mapController->SessionPedestalRecords());
    SaveCurrentSession();
}

void GameManager::RemoveTower() {
    if (!sessionData) return;
    Map::Pedestal* selected = mapController->CurrentSelectedPedestal();
    if (selected == nullptr || selected->Tower() == nullptr) return;
    Tower::TowerController* tower = selected->Tower();
    playerController->UnEquipTower(tower->TowerData());
    mapController->RemoveTower(tower);
    ToggleDeleteButton(false, selected);
    sessionData->Update(mapController->SessionPedestalRecords());
    SaveCurrentSession();
}

void GameManager::LevelUpTower(Tower::TowerController* towerController) {
    if (towerController != nullptr) LevelUpTower(towerController->TowerData());
}

void GameManager::RankUpTower(Tower::TowerController* towerController) {
    if (towerController != nullptr) RankUpTower(towerController->TowerData());
}

Big GameManager::WaveGold(std::int32_t waveIndex) const {
    return waveGoldDrop ? waveGoldDrop(waveIndex, false) : Big::Zero;
}

void GameManager::KillEnemy(bool isBoss) {
    // Nothing is written here: the count and the gold wait for the player's next write of changes.
    playerController->UpdateAchievement(AchievementType::KillMonsters, Big::One);
    const Big gold = KillGold();
    playerController->ReceiveGold(isBoss ? gold * kBossKillGoldFactor : gold);
}

void GameManager::LevelUpTower(Data::Tower::TowerData* towerData) {
    if (towerData == nullptr) return;
    const auto upgrade = settingData.Upgrade();
    const std::int32_t steps = Data::Common::StepSize(upgrade);
    // Past the highest level nothing is bought, so nothing is charged.
    if (!towerData->CanLevelUp(steps)) return;
    const Big cost = upgrade == Data::Common::Upgrade::x1    ? towerData->UpgradeCostX1()
                     : upgrade == Data::Common::Upgrade::x10 ? towerData->UpgradeCostX10()
                                                              : towerData->UpgradeCostX100();
    // The payment and the levels it bought reach the store together.
    const auto batch = context.store.BatchFlushes();
    playerController->UpgradeTower(cost, steps);
    towerData->LevelUp(context.random.play, steps);
    playerController->SavePlayerData();
}

void GameManager::RankUpTower(Data::Tower::TowerData* towerData) {
    if (towerData == nullptr) return;
    const auto upgrade = settingData.Upgrade();
    const std::int32_t steps = Data::Common::StepSize(upgrade);
    if (!towerData->CanRankUp(steps)) return;
    const Big cost = upgrade == Data::Common::Upgrade::x1    ? towerData->EnhanceCostX1()
                     : upgrade == Data::Common::Upgrade::x10 ? towerData->EnhanceCostX10()
                                                              : towerData->EnhanceCostX100();
    const auto batch = context.store.BatchFlushes();
    playerController->EnhanceTower(cost, steps);
    towerData->RankUp(steps);
    playerController->SavePlayerData();
}

void GameManager::GoToWave(std::int32_t waveIndex) {
    if (!sessionData) return;
    mapController->RandomizeEnemyColors();
    sessionData->SetWaveIndex(waveIndex);
    goldDrop = WaveGold(sessionData->CurrentWave());
    SaveCurrentSession();
    mapController->StartWave(sessionData->CurrentWave());
    playerController->UpdateAchievement(AchievementType::ClearWaves, Big(static_cast<float>(waveIndex - 1)));
    airDrops.StartWave();
}

void GameManager::GoToNextWave() {
    const bool skip = playerController->CanSkipWave();
    GoToWave(CurrentWaveIndex() + (skip ? 2 : 1));
    bonuses.OnNextWave();
}

void GameManager::GoToPreviousWave() {
    bonuses.OnPreviousWave();
    GoToWave(CurrentWaveIndex() - 1);
}

void GameManager::ComputeGlobalDamageBonus() {
    playerController->SetBoostDamageBonus(boosts.DamageBonus());
}

// ---- reset ----

std::int32_t GameManager::CurrentResetGem() const {
    return sessionData ? Player::ResetReward::Gems(sessionData->CurrentWave(), sessionData->LastResetWave()) : 0;
}

bool GameManager::ResetGame(bool isDouble, bool isKeepWave) {
    if (!sessionData) return false;
    const std::int32_t waveIndex = sessionData->CurrentWave();
    const std::int32_t price = Player::ResetReward::GemPrice(waveIndex, isDouble, isKeepWave);
    // The dialog only offers what the purse covers; a call from elsewhere is held to the same rule.
    if (price > 0 && !playerController->IsEnoughGem(static_cast<float>(price))) return false;
    // The reward, the new run and the reset's count land in one commit.
    const auto batch = context.store.BatchFlushes();

    if (towerDetail != nullptr) {
        towerDetail = nullptr;
        OnTowerDetail.Raise(nullptr);
    }
    // The profile's towers are rebuilt below: no view may keep one.
    HideEvolutionDetail();
    ToggleDeleteButton(false, nullptr);
    // The running boosts end at once; the next real-time tick brings back the base speed and damage.
    boosts.EndBoosts();
    // So do the running skills, while the enemies they hold are still on the map.
    playerController->EndSkills();
    mapController->ResetMap();
    playerController->ResetData(waveIndex, CurrentResetGem(), isDouble, isKeepWave);

    sessionData = isKeepWave ? std::make_unique<Data::SessionData>(waveIndex) : std::make_unique<Data::SessionData>();
    SaveCurrentSession();
    // The profile is read back, so every tower's bonuses count once, as at start-up.
    boosts.ResetGlobalGameSpeedBonus();
    playerController->Initialize(*sessionData);
    ComputeGlobalDamageBonus();
    mapController->Initialize(*sessionData);
    // The map leaves out saved pedestals it does not have: their towers are free again.
    playerController->UpdateTowersStatus(*sessionData);
    goldDrop = Big::Zero;
    OnGameReset.Raise();
    playerController->UpdateAchievement(AchievementType::ResetWaves, Big::One);
    playerController->SaveChanges();
    return true;
}

// ---- application hooks ----

void GameManager::OnApplicationPause(bool pause) {
    if (!IsActiveAndEnabled()) return;
    // At once: a game in the background may be ended without another frame.
    if (pause) playerController->SaveChanges();
    // A game in the background advances no frame: going away is recorded at once.
    if (pause && playerController->IsReady()) {
        WentAway();
        return;
    }
    // The gold of the time away is offered in the frame that comes back, once the player is there.
    const bool paid = !pause && playerController->IsReady();
    if (paid) PayTimeAway();
    // Waits for the player's profile, then records the moment of going away.
    GetScene().StartRoutine(*this, [this, pause, paid, waited = false]() mutable -> Wait {
        if (!waited) {
            waited = true;
            return Wait::Until([this] { return playerController->IsReady(); });
        }
        if (pause) {
            WentAway();
            return Wait::Finished();
        }
        if (!paid) PayTimeAway();
        if (sessionData) bonuses.OnApplicationPause(false, sessionData->IsStarted());
        return Wait::Finished();
    }, &GetScene().Clocks().Real());
}

void GameManager::WentAway() {
    if (!sessionData) return;
    sessionData->UpdateTime(context.deviceClock);
    SaveCurrentSession();
    bonuses.OnApplicationPause(true, sessionData->IsStarted());
}

void GameManager::PayTimeAway() {
    if (!sessionData || !sessionData->IsStarted()) return;
    ReceiveOfflineGold(sessionData->OfflineTime(context.deviceClock));
    // The time away is paid for: a crash from here on cannot pay it again.
    sessionData->UpdateTime(context.deviceClock);
    SaveCurrentSession();
}

void GameManager::ReceiveOfflineGold(float minute) { offlineGold.Receive(minute, WaveGold(CurrentWaveIndex())); }

void GameManager::OnApplicationQuit() {
    const auto batch = context.store.BatchFlushes();
    playerController->SaveChanges();
    if (!sessionData) return;
    sessionData->UpdateTime(context.deviceClock);
    SaveCurrentSession();
}

void GameManager::QuitGame() {
    const auto batch = context.store.BatchFlushes();
    playerController->SaveChanges();
    SaveCurrentSession();
    quitRequested = true;
}

Tavrel::Engine::Timeline& GameManager::OwnTimeline() {
    if (auto* timeline = Object().GetComponent<Tavrel::Engine::Timeline>()) return *timeline;
    return Object().AddComponent<Tavrel::Engine::Timeline>();
}

// ---- the heartbeats ----

void GameManager::SubscribeClockTicks() {
    if (!clockTicks.Empty()) return;
    clockTicks += time.OnRealTimeClockTick.Subscribe([this] { boosts.OnRealTimeClockTick(); });
    clockTicks += time.OnGameTimeClockTick.Subscribe([this] { OnGameTimeClockTick(); });
}

void GameManager::OnGameTimeClockTick() {
    playerController->CountDownSkills();
    if (!sessionData || !sessionData->IsStarted()) return;
    playerController->RegenMana();
    airDrops.OnGameTimeClockTick();
}

void GameManager::ReceiveBoostGold(const Big& amount) {
    playerController->ReceiveGold(amount);
    // A boost is claimed: its gold is written now, not with the kills.
    playerController->SaveChanges();
}

}  // namespace Tavrel::K590::Managers
