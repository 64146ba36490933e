// The player controller: loading, creating and storing the profile, the currencies, the towers,
// the player-wide modifiers, display values, tutorial progress and achievement counts.
#include "game/managers/PlayerController.h"

#include "game/battle/SessionData.h"
#include "game/data/tower/TowersDataBank.h"
#include "game/managers/GameManager.h"
#include "game/persistence/StoredRecord.h"
#include "game/player/ResetReward.h"

#include <cmath>
#include <stdexcept>

namespace Tavrel::K590::Managers {

using Tavrel::Engine::Json;
using Tavrel::Engine::JsonReader;
using Data::Common::Upgrade;
using Data::Tower::PlayerBonusType;
using Persistence::RecordLoad;

namespace {

const PlayerController::TowerList kNoTowers;

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += (text.empty() ? "" : "; ") + line;
    return text;
}

}  // namespace

PlayerController::PlayerController(Setup setup)
    : context(setup.context), settings(std::move(setup.settings)), tables(setup.tables), gameManager(setup.gameManager) {}

// --- Lifecycle and persistence -----------------------------------------------------------------------

void PlayerController::ResetModifiers() {
    const float morale = modifiers.moralePercentage;
    const float overclock = modifiers.overclockPercentage;
    const float quicken = modifiers.quickenPercentage;
    modifiers = Data::Tower::TowerModifiers{};
    // Running skills are not tower bonuses: their effects stay.
    modifiers.moralePercentage = morale;
    modifiers.overclockPercentage = overclock;
    modifiers.quickenPercentage = quicken;
}

void PlayerController::Initialize(Data::SessionData& session) {
    isReady = false;
    ResetModifiers();
    if (!LoadPlayerData()) {
        KeepEntriesAside();
        CreateNewPlayer();
    }
    playerData->UpdateTowersStatus(&session);
    isReady = true;
}

bool PlayerController::LoadPlayerData() {
    std::unique_ptr<Player::PlayerData> loaded;
    std::vector<std::string> problems;
    const auto result = Persistence::LoadStoredRecord(
        context.store, context.log, PlayerDataKey, "player profile",
        [&](const JsonReader& reader) { loaded = Player::ReadPlayerData(reader, problems); });
    if (result.outcome != RecordLoad::Loaded) return false;

    // Current before its towers are bound: their bonuses reach the profile through this controller.
    playerData = std::move(loaded);
    try {
        playerData->InitializeTowers(*this, problems);
        playerData->InitializeSkills();
        playerData->InitializeSlots();
        playerData->InitializeAchievements(problems);
    } catch (const std::exception& error) {
        // A profile whose towers cannot be rebuilt is kept aside like unreadable text; the bonuses
        // it had begun to add are dropped with it.
        const auto keptAs =
            Persistence::KeepUnreadable(context.store, PlayerDataKey, context.store.GetString(PlayerDataKey).value_or(""));
        context.log.Warning("could not rebuild the stored player profile (" + std::string(error.what()) + "); kept it as \"" +
                            keptAs + "\" and started afresh");
        playerData.reset();
        ResetModifiers();
        return false;
    }
    if (!problems.empty()) {
        // What was left out is lost from the next save on, so the whole text is kept as it was.
        const auto keptAs =
            Persistence::KeepUnreadable(context.store, PlayerDataKey, context.store.GetString(PlayerDataKey).value_or(""));
        context.log.Warning("the stored player profile has parts that cannot be used: " + Join(problems) +
                            "; kept the whole text as \"" + keptAs + "\" and went on without them");
        SavePlayerData();
    }

    const auto gold = LoadPlayerGold();
    const auto storedMana = context.store.GetFloat(PlayerDataManaKey);
    const bool manaUnreadable = context.store.HasKey(PlayerDataManaKey) && !(storedMana && std::isfinite(*storedMana));
    playerData->SetMana(LoadPlayerMana());
    // Kept aside by the load; the entry now holds what the game goes on with.
    if (manaUnreadable) SavePlayerMana();
    playerData->SetGold(gold.value_or(Big::Zero));
    if (!gold) {
        // The profile is worth more than the gold: keep it, start the purse at 0 and store that.
        context.log.Warning("the player profile has no readable gold entry; went on with 0 gold");
        SavePlayerGold();
    }
    return true;
}

std::optional<PlayerController::Big> PlayerController::LoadPlayerGold() {
    std::optional<Big> gold;
    Persistence::LoadStoredRecord(context.store, context.log, PlayerDataGoldKey, "gold",
                                  [&](const JsonReader& reader) { gold = Tavrel::Common::Numerics::ReadBig(reader); });
    return gold;
}

float PlayerController::LoadPlayerMana() {
    if (!context.store.HasKey(PlayerDataManaKey)) return 0.0f;
    const auto mana = context.store.GetFloat(PlayerDataManaKey);
    if (mana && std::isfinite(*mana)) return *mana;
    const std::string text = mana ? std::to_string(*mana) : context.store.GetString(PlayerDataManaKey).value_or("");
    const auto keptAs = Persistence::KeepUnreadable(context.store, PlayerDataManaKey, text);
    context.log.Warning("the stored mana is not a number; kept it as \"" + keptAs + "\" and went on with 0 mana");
    return 0.0f;
}

void PlayerController::KeepEntriesAside() {
    for (const char* key : {PlayerDataGoldKey, PlayerDataManaKey}) {
        if (!context.store.HasKey(key)) continue;
        const auto text = context.store.GetString(key);
        const auto number = context.store.GetFloat(key);
        const auto keptAs =
            Persistence::KeepUnreadable(context.store, key, text ? *text : std::to_string(number.value_or(0.0f)));
        context.log.Warning("a new player profile replaces one that could not be read; kept its \"" + std::string(key) +
                            "\" as \"" + keptAs + "\"");
    }
}

void PlayerController::CreateNewPlayer() {
    playerData = std::make_unique<Player::PlayerData>(settings.initialGold, settings.initialGem, settings.initialMedal,
                                                      settings.initialLevel, settings.initialMana,
                                                      settings.initialManaRegen, settings.initialSkill,
                                                      Player::PlayerData::kFirstTutorialState);
    for (const auto& name : settings.initialTowers) AddTower(name);
    SavePlayerData();
    SavePlayerGold();
    SavePlayerMana();
}

bool PlayerController::SavePlayerData() {
    if (!playerData) return false;
    context.store.SetString(PlayerDataKey, playerData->SavedText());
    context.store.Flush();
    return true;
}

bool PlayerController::SavePlayerGold() {
    if (!playerData) return false;
    context.store.SetString(PlayerDataGoldKey, Tavrel::Engine::DumpJson(Json(playerData->Gold())));
    context.store.Flush();
    return true;
}

bool PlayerController::SavePlayerMana() {
    if (!playerData) return false;
    context.store.SetFloat(PlayerDataManaKey, playerData->Mana());
    context.store.Flush();
    return true;
}

// --- Currencies -------------------------------------------------------------------------------------

void PlayerController::ReceiveGold(const Big& value) {
    if (!playerData) return;
    const Big amount = gamblePercentage > 0.0f ? value * gamblePercentage : value;
    playerData->SetGold(playerData->Gold() + amount);
    OnPlayerGoldChanged.Raise();
    SavePlayerGold();
    UpdateAchievement(AchievementType::GoldEarned, value);
}

void PlayerController::ReceiveGem(const Big& value) {
    if (!playerData || value.IsZero()) return;
    playerData->SetGem(playerData->Gem() + value);
    OnPlayerGemChanged.Raise();
    SavePlayerData();
}

void PlayerController::ReceiveMedal(const Big& value) {
    if (!playerData || value.IsZero()) return;
    playerData->SetMedal(playerData->Medal() + value * (1.0f + MedalBonus()));
    OnPlayerMedalChanged.Raise();
    SavePlayerData();
}

void PlayerController::UseGem(float value) {
    if (!playerData || !(value > 0.0f)) return;
    playerData->SetGem(playerData->Gem() - Big(value));
    OnPlayerGemChanged.Raise();
    SavePlayerData();
}

bool PlayerController::IsEnoughGem(float value) const { return playerData && playerData->Gem() >= Big(value); }

void PlayerController::ResetData(std::int32_t waveIndex, bool isDouble, bool isKeepWave) {
    if (!playerData) return;
    using Player::ResetReward;
    const Big medals = ResetReward::Medals(waveIndex, MedalBonus());
    const std::int32_t resetGem = gameManager ? gameManager->CurrentResetGem() : 0;
    // One write: the reward, the emptied purse and the refilled mana land together or not at all.
    const auto batch = context.store.BatchFlushes();
    playerData->SetMedal(playerData->Medal() + medals);
    Big gems = playerData->Gem() + Big(static_cast<float>(resetGem));
    if (isDouble || isKeepWave) {
        gems = gems - Big(static_cast<float>(ResetReward::GemPrice(waveIndex, isDouble, isKeepWave)));
        if (isDouble) playerData->SetMedal(playerData->Medal() + medals);
    }
    playerData->SetGem(gems);
    playerData->SetGold(Big::Zero);
    playerData->SetResetTime(playerData->ResetTime() + 1);
    SavePlayerGold();
    playerData->SetMana(playerData->MaxMana());
    // The profile is read back right after a reset, mana entry included, so the full bar is stored.
    SavePlayerMana();
    SavePlayerData();
}

bool PlayerController::IsEnoughMedal(const Big& value) const { return playerData && playerData->Medal() >= value; }

void PlayerController::UpgradeTower(const Big& cost, std::int32_t times) {
    if (!playerData || cost <= Big::Zero) return;
    playerData->SetGold(playerData->Gold() - cost);
    OnPlayerGoldChanged.Raise();
    SavePlayerGold();
    SavePlayerData();
    UpdateAchievement(AchievementType::UpgradeTowers, Big(static_cast<float>(times)));
}

void PlayerController::EnhanceTower(const Big& cost, std::int32_t times) {
    if (!playerData || cost <= Big::Zero) return;
    playerData->SetMedal(playerData->Medal() - cost);
    OnPlayerMedalChanged.Raise();
    SavePlayerData();
    UpdateAchievement(AchievementType::EnhanceTowers, Big(static_cast<float>(times)));
}

// --- Towers -----------------------------------------------------------------------------------------

void PlayerController::AddTower(const std::string& towerName, std::int32_t amount) {
    if (!playerData || towerName.empty() || amount <= 0) return;
    if (playerData->AddEvolutionPoint(towerName, amount)) return;
    const auto* kind = tables.towersDataBank ? (*tables.towersDataBank)[towerName] : nullptr;
    if (!kind) {
        context.log.Warning("no tower kind is named \"" + towerName + "\"; nothing was added");
        return;
    }
    auto* tower = playerData->AddTower(std::make_unique<TowerData>(kind->CreateTower(*this)));
    playerData->AddEvolutionPoint(towerName, amount);
    tower->InitializeBonus();
    OnPlayerReceiveAdditionalTower.Raise();
    UpdateAchievement(AchievementType::CollectTowers, Big::One);
}

void PlayerController::AddTowers(const std::vector<std::string>& towerNames) {
    for (const auto& name : towerNames) AddTower(name);
}

void PlayerController::EquipTower(TowerData* tower) {
    if (playerData) playerData->EquipTower(tower);
}

void PlayerController::UnEquipTower(TowerData* tower) {
    if (playerData) playerData->UnEquipTower(tower);
}

bool PlayerController::IsTowerDeployed(const TowerData* tower) const {
    return playerData && playerData->IsTowerDeployed(tower);
}

bool PlayerController::CanUpgrade(const TowerData* tower, Upgrade upgrade) const {
    if (!tower || !playerData) return false;
    switch (upgrade) {
        case Upgrade::x1: return tower->UpgradeCostX1() <= playerData->Gold();
        case Upgrade::x10: return tower->UpgradeCostX10() <= playerData->Gold();
        case Upgrade::x100: return tower->UpgradeCostX100() <= playerData->Gold();
    }
    return false;
}

bool PlayerController::CanEnhance(const TowerData* tower, Upgrade upgrade) const {
    if (!tower || !playerData) return false;
    switch (upgrade) {
        case Upgrade::x1: return tower->EnhanceCostX1() <= playerData->Medal();
        case Upgrade::x10: return tower->EnhanceCostX10() <= playerData->Medal();
        case Upgrade::x100: return tower->EnhanceCostX100() <= playerData->Medal();
    }
    return false;
}

bool PlayerController::CanEvolve(const TowerData* tower) const {
    return tower && playerData && (*playerData)[tower] >= tower->RequiredEvolutionPoints();
}

void PlayerController::EvolveTower(TowerData* tower) {
    if (!tower || !playerData) return;
    if (playerData->TryGradeUp(tower)) UpdateAchievement(AchievementType::EvolutionTowers, Big::One);
}

PlayerController::TowerData* PlayerController::operator[](std::string_view towerName) const {
    return playerData ? (*playerData)[towerName] : nullptr;
}

std::int32_t PlayerController::operator[](const TowerData* tower) const { return playerData ? (*playerData)[tower] : 0; }

const Player::PlayerAchievementData* PlayerController::operator[](AchievementType type) const {
    return playerData ? playerData->Achievement(type) : nullptr;
}

const PlayerController::TowerList& PlayerController::OwnedTowers() const {
    return playerData ? playerData->OwnedTowers() : kNoTowers;
}

const PlayerController::TowerList& PlayerController::ActiveTowers() const {
    return playerData ? playerData->ActiveTowers() : kNoTowers;
}

const PlayerController::TowerList& PlayerController::DormantTowers() const {
    return playerData ? playerData->DormantTowers() : kNoTowers;
}

const PlayerController::TowerList& PlayerController::RarityTowers(Data::Tower::TowerRarity rarity) const {
    return playerData ? playerData->RarityTowers(rarity) : kNoTowers;
}

bool PlayerController::IsFullTowers() const {
    return tables.towersDataBank && TotalTowers() == tables.towersDataBank->TotalTowers();
}

void PlayerController::ComputeTowersDamage() {
    if (playerData) playerData->ComputeDamage();
}

// --- Modifiers --------------------------------------------------------------------------------------

void PlayerController::RecomputeGlobalDamageBonus() {
    if (gameManager) {
        gameManager->ComputeGlobalDamageBonus();
    } else {
        ComputeDamage(DamageBonus() + 1.0f);
    }
}

void PlayerController::SetDamageModifier(float value) {
    if (!playerData || value == playerData->DamageModifier()) return;
    playerData->SetDamageModifier(value);
    RecomputeGlobalDamageBonus();
}

void PlayerController::SetAttackSpeedModifier(float value) {
    if (value == modifiers.attackSpeedModifier) return;
    modifiers.attackSpeedModifier = value;
    if (playerData) playerData->ComputeAttackInterval();
}

void PlayerController::SetRangeModifier(float value) {
    if (value == modifiers.rangeModifier) return;
    modifiers.rangeModifier = value;
    if (playerData) playerData->ComputeAttackRange();
}

void PlayerController::SetCriticalChanceModifier(float value) {
    if (value == modifiers.criticalChanceModifier) return;
    modifiers.criticalChanceModifier = value;
    if (playerData) playerData->ComputeCriticalChance();
}

void PlayerController::SetCriticalDamageModifier(float value) {
    if (value == modifiers.criticalDamageModifier) return;
    modifiers.criticalDamageModifier = value;
    if (playerData) playerData->ComputeDamage();
}

void PlayerController::SetGoldDropModifier(float value) {
    if (!playerData || value == playerData->GoldDropModifier()) return;
    playerData->SetGoldDropModifier(value);
    if (gameManager) gameManager->CalculateKillGold();
}

void PlayerController::SetMaxManaModifier(float value) {
    if (playerData) playerData->SetMaxManaModifier(value);
}

void PlayerController::SetMaxManaPercentageModifier(float value) {
    if (playerData) playerData->SetMaxManaPercentageModifier(value);
}

void PlayerController::SetManaRegenModifier(float value) {
    if (playerData) playerData->SetManaRegenModifier(value);
}

void PlayerController::SetMedalModifier(float value) {
    if (playerData) playerData->SetMedalModifier(value);
}

void PlayerController::SetGoldPurchaseModifier(float value) {
    if (playerData) playerData->SetGoldPurchaseModifier(value);
}

void PlayerController::ApplyPlayerBonus(PlayerBonusType type, float value) {
    switch (type) {
        case PlayerBonusType::DamageModifier: SetDamageModifier(DamageModifier() + value); return;
        case PlayerBonusType::AttackSpeedModifier: SetAttackSpeedModifier(AttackSpeedModifier() + value); return;
        case PlayerBonusType::RangeModifier: SetRangeModifier(RangeModifier() + value); return;
        case PlayerBonusType::CriticalChanceModifier: SetCriticalChanceModifier(CriticalChanceModifier() + value); return;
        case PlayerBonusType::MaxManaPercentageModifier:
            SetMaxManaPercentageModifier(MaxManaPercentageModifier() + value);
            return;
        case PlayerBonusType::MaxManaModifier: SetMaxManaModifier(MaxManaModifier() + value); return;
        case PlayerBonusType::ManaRegenModifier: SetManaRegenModifier(ManaRegenModifier() + value); return;
        case PlayerBonusType::MedalModifier: SetMedalModifier(MedalModifier() + value); return;
        case PlayerBonusType::GoldDropModifier: SetGoldDropModifier(GoldDropModifier() + value); return;
        case PlayerBonusType::GoldPurchaseModifier: SetGoldPurchaseModifier(GoldPurchaseModifier() + value); return;
        // The game manager's; the speed follows on its next real-time tick.
        case PlayerBonusType::GameSpeedBonus:
            if (gameManager) gameManager->SetGlobalGameSpeedBonus(gameManager->GlobalGameSpeedBonus() + value);
            return;
    }
    throw std::invalid_argument("Not supported player bonus type = " + std::to_string(static_cast<std::int32_t>(type)));
}

float PlayerController::GoldDropBonus() const {
    return playerData ? playerData->GoldBoostBonus() + playerData->GoldDropModifier() : 0.0f;
}

float PlayerController::MedalBonus() const {
    return playerData ? playerData->MedalBonus() + playerData->MedalModifier() : 0.0f;
}

float PlayerController::DamageBonus() const {
    return playerData ? playerData->DamageBoostBonus() + playerData->DamageModifier() : 0.0f;
}

void PlayerController::ComputeDamage(float bonus) {
    globalDamageBonus = bonus;
    if (playerData) playerData->ComputeDamage();
}

bool PlayerController::CanSkipWave() {
    const float chance = playerData ? playerData->SkipWaveBonus() : 0.0f;
    const float draw = context.random.play.Value();
    return chance > 0.0f && draw <= chance;
}

// --- Display values ---------------------------------------------------------------------------------

std::string PlayerController::PlayerLevelDisplayValue() const {
    return std::to_string(playerData ? playerData->Level() : 0);
}

std::string PlayerController::PlayerGoldDisplayValue() const {
    return (playerData ? playerData->Gold() : Big::Zero).ToString(true);
}

std::string PlayerController::PlayerGemDisplayValue() const { return (playerData ? playerData->Gem() : Big::Zero).ToString(); }

std::string PlayerController::PlayerMedalDisplayValue() const {
    return (playerData ? playerData->Medal() : Big::Zero).ToString();
}

std::string PlayerController::PlayerEpicVoucherDisplayValue() const {
    return (playerData ? playerData->EpicVoucher() : Big::Zero).ToString();
}

std::string PlayerController::PlayerLegendaryVoucherDisplayValue() const {
    return (playerData ? playerData->LegendaryVoucher() : Big::Zero).ToString();
}

std::string PlayerController::PlayerManaDisplayValue() const {
    return std::to_string(static_cast<long long>(std::floor(playerData ? playerData->Mana() : 0.0f)));
}

std::string PlayerController::PlayerMaxManaDisplayValue() const {
    return std::to_string(static_cast<long long>(std::floor(playerData ? playerData->MaxMana() : 0.0f)));
}

// --- Tutorial and achievements -----------------------------------------------------------------------

void PlayerController::SetTutorialState(std::int32_t value) {
    // The tutorial never goes back a step.
    if (!playerData || value < playerData->TutorialState()) return;
    playerData->SetTutorialState(value);
    SavePlayerData();
    OnTutorialStateChanged.Raise(value);
}

void PlayerController::UpdateAchievement(AchievementType type, const Big& amount) {
    if (!playerData) return;
    playerData->CountAchievement(type, amount);
    SavePlayerData();
}

}  // namespace Tavrel::K590::Managers
