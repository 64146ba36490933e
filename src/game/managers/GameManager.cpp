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

GameManager::GameManager(GameContext& context_) : context(context_) {}

void GameManager::Start() {
    LoadSetting();
    ApplySetting(&settingData);
    Initialize();
    OnApplicationPause(false);
}

void GameManager::Update() {
    if (inputHeld) currentInactiveTime = 0.0f;
}

// ---- settings ----

void GameManager::LoadSetting() {
    Data::Common::SettingData loaded;
    Persistence::LoadStoredRecord(context.store, context.log, SettingKey, "settings",
                                  [&](const JsonReader& reader) { loaded = reader.Value().get<Data::Common::SettingData>(); });
    settingData = loaded;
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
    settingOutputs->SetTargetFrameRate(settingData.IsEnableLockFramerate() ? 0 : kUnlockedFrameRate);
}

void GameManager::SaveSetting() {
    context.store.SetString(SettingKey, Tavrel::Engine::DumpJson(Json(settingData)));
    context.store.Flush();
}

// ---- session ----

bool GameManager::LoadPreviousSession() {
    auto loaded = std::make_unique<Data::SessionData>();
    const auto result = Persistence::LoadStoredRecord(context.store, context.log, SessionSaveKey, "session",
                                                      [&](const JsonReader& reader) { Data::SessionData::ReadInto(reader, *loaded); });
    if (result.outcome != Persistence::RecordLoad::Loaded) return false;
    sessionData = std::move(loaded);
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
    if (playerController) playerController->Initialize(*sessionData);
    ComputeGlobalDamageBonus();
    if (mapController == nullptr) return;
    mapController->Initialize(*sessionData);
    if (sessionData->IsStarted()) StartGame();
    SubscribeClockTicks();
}

void GameManager::StartGame() {
    if (mapController) mapController->RandomizeEnemyColors();
    if (!sessionData->IsStarted()) {
        sessionData->StartSession();
        SaveCurrentSession();
    }
    if (mapController) mapController->ReadyTowers();
    goldDrop = WaveGold(sessionData->CurrentWave());
    CalculateKillGold();
    if (mapController) mapController->StartWave(sessionData->CurrentWave());
    currentTimeInWave = 0.0f;
    currentInactiveTime = 0.0f;
    ResetDamageBoostCounter();
    ResetSpeedBoostCounter();
}

void GameManager::UpdateMap(const std::vector<const Data::SessionPedestal*>& pedestals) {
    if (!sessionData) throw std::logic_error("No session data available");
    if (pedestals.empty()) return;
    sessionData->Update(pedestals);
    SaveCurrentSession();
}

void GameManager::SelectPedestal(Map::Pedestal* pedestal) {
    if (mapController == nullptr) return;
    const bool started = sessionData && sessionData->IsStarted();
    Map::Pedestal* selected = mapController->CurrentSelectedPedestal();
    if (started && selected != nullptr && selected->Tower() != nullptr && !selected->IsReady()) selected->ReadyTower();
    mapController->SelectPedestal(pedestal);
    if (!started) return;
    if (pedestal != nullptr && pedestal->Tower() != nullptr) {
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

void GameManager::SpawnTower(Data::Tower::TowerData* towerData, Tower::TowerController* towerController) {
    if (towerData == nullptr || mapController == nullptr || !sessionData) return;
    if (playerController) playerController->EquipTower(towerData);
    mapController->SpawnTower(towerData, towerController);
    sessionData->Update(mapController->SessionPedestalRecords());
    SaveCurrentSession();
}

void GameManager::RemoveTower() {
    if (mapController == nullptr || !sessionData) return;
    Map::Pedestal* selected = mapController->CurrentSelectedPedestal();
    if (selected == nullptr || selected->Tower() == nullptr) return;
    Tower::TowerController* tower = selected->Tower();
    if (playerController) playerController->UnEquipTower(tower->TowerData());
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

void GameManager::CalculateKillGold() { killGold = goldDrop * (GlobalGoldDropBonus() + 1.0f); }

void GameManager::KillEnemy(bool isBoss) {
    if (playerController == nullptr) return;
    // The kill's count and its gold are one write.
    const auto batch = context.store.BatchFlushes();
    playerController->UpdateAchievement(AchievementType::KillMonsters, Big::One);
    playerController->ReceiveGold(isBoss ? killGold * kBossKillGoldFactor : killGold);
}

void GameManager::LevelUpTower(Data::Tower::TowerData* towerData) {
    if (towerData == nullptr || playerController == nullptr) return;
    const auto upgrade = settingData.Upgrade();
    const std::int32_t steps = Data::Common::StepSize(upgrade);
    if (steps == 0) return;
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
    if (towerData == nullptr || playerController == nullptr) return;
    const auto upgrade = settingData.Upgrade();
    const std::int32_t steps = Data::Common::StepSize(upgrade);
    if (steps == 0) return;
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
    if (mapController) mapController->RandomizeEnemyColors();
    sessionData->SetWaveIndex(waveIndex);
    goldDrop = WaveGold(sessionData->CurrentWave());
    CalculateKillGold();
    SaveCurrentSession();
    if (mapController) mapController->StartWave(sessionData->CurrentWave());
    if (playerController) {
        playerController->UpdateAchievement(AchievementType::ClearWaves, Big(static_cast<float>(waveIndex - 1)));
    }
    currentTimeInWave = 0.0f;
    ResetDamageBoostCounter();
}

void GameManager::GoToNextWave() {
    const bool skip = playerController != nullptr && playerController->CanSkipWave();
    GoToWave(CurrentWaveIndex() + (skip ? 2 : 1));
    PlanGemBonus();
}

void GameManager::GoToPreviousWave() {
    medalBonus.DecreaseWave();
    PlanMedalBonus();
    GoToWave(CurrentWaveIndex() - 1);
}

void GameManager::ComputeGlobalDamageBonus() {
    const float profileBonus = playerController ? playerController->DamageBonus() : 0.0f;
    const float boostBonus = currentRunningDamageBoost ? currentRunningDamageBoost->DamageModifier() : 0.0f;
    globalTowerDamageBonus = profileBonus + boostBonus + 1.0f;
    if (playerController) playerController->ComputeDamage(globalTowerDamageBonus);
}

// ---- reset ----

std::int32_t GameManager::CurrentResetGem() const {
    return sessionData ? Player::ResetReward::Gems(sessionData->CurrentWave(), sessionData->LastResetWave()) : 0;
}

bool GameManager::ResetGame(bool isDouble, bool isKeepWave) {
    if (!sessionData || playerController == nullptr) return false;
    const std::int32_t waveIndex = sessionData->CurrentWave();
    const std::int32_t price = Player::ResetReward::GemPrice(waveIndex, isDouble, isKeepWave);
    // The dialog only offers what the purse covers; a call from elsewhere is held to the same rule.
    if (price > 0 && !playerController->IsEnoughGem(static_cast<float>(price))) return false;

    if (towerDetail != nullptr) {
        towerDetail = nullptr;
        OnTowerDetail.Raise(nullptr);
    }
    ToggleDeleteButton(false, nullptr);
    // The running boosts end at once; the next real-time tick brings back the base speed and damage.
    EndBoosts();
    if (mapController) mapController->ResetMap();
    playerController->ResetData(waveIndex, isDouble, isKeepWave);

    sessionData = isKeepWave ? std::make_unique<Data::SessionData>(waveIndex) : std::make_unique<Data::SessionData>();
    SaveCurrentSession();
    // The profile is read back, so every tower's bonuses count once, as at start-up.
    ResetGlobalGameSpeedBonus();
    playerController->Initialize(*sessionData);
    ComputeGlobalDamageBonus();
    if (mapController) mapController->Initialize(*sessionData);
    goldDrop = Big::Zero;
    killGold = Big::Zero;
    OnGameReset.Raise();
    playerController->UpdateAchievement(AchievementType::ResetWaves, Big::One);
    return true;
}

// ---- application hooks ----

void GameManager::OnApplicationPause(bool pause) {
    if (!IsActiveAndEnabled()) return;
    // Waits for the player's profile, then records the moment of going away.
    GetScene().StartRoutine(*this, [this, pause, waited = false]() mutable -> Wait {
        if (!waited) {
            waited = true;
            return Wait::Until([this] { return playerController != nullptr && playerController->IsReady(); });
        }
        if (pause && sessionData) {
            sessionData->UpdateTime(context.deviceClock);
            SaveCurrentSession();
        }
        if (sessionData) PauseBonuses(pause);
        return Wait::Finished();
    }, &GetScene().Clocks().Real());
}

void GameManager::OnApplicationQuit() {
    if (!sessionData) return;
    sessionData->UpdateTime(context.deviceClock);
    SaveCurrentSession();
}

void GameManager::QuitGame() {
    SaveCurrentSession();
    quitRequested = true;
}

}  // namespace Tavrel::K590::Managers
