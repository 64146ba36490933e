// The one way the rest of the game reads and changes the player profile: it loads the profile (or
// makes a new one from the new player's settings), stores it with the gold and mana entries, pays
// and charges the currencies, adds and deploys towers, prices level-ups, rank-ups and evolutions
// against the purse, and holds the player-wide terms that every owned tower computes with. Kill gold
// and counters are written once a real second while they change; what is paid for, at once.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "game/GameContext.h"
#include "game/battle/ITowerCollection.h"
#include "game/common/numerics/Big.h"
#include "game/data/common/Upgrade.h"
#include "game/data/tower/ITowerContext.h"
#include "game/managers/IPlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tavrel::K590::Managers {

class GameManager;

class PlayerController : public Tavrel::Engine::Singleton<PlayerController>,
                         public IPlayerController,
                         public Data::Tower::ITowerContext,
                         public Interfaces::ITowerCollection {
public:
    using Big = Tavrel::Common::Numerics::Big;
    using TowerData = Data::Tower::TowerData;
    using TowerList = Player::PlayerData::TowerList;
    using AchievementType = Data::Achievements::AchievementType;

    static constexpr const char* TypeName = "PlayerController";
    static constexpr const char* PlayerDataKey = "Tavrel.K590.PlayerData";
    static constexpr const char* PlayerDataGoldKey = "Tavrel.K590.PlayerData.Gold";
    static constexpr const char* PlayerDataManaKey = "Tavrel.K590.PlayerData.Mana";
    // The achievement counters, written here between saves of the whole profile (which writes them
    // here too), so that the kills of a second cost a small write; newer than the profile's own.
    static constexpr const char* PlayerDataAchievementsKey = "Tavrel.K590.PlayerData.Achievements";
    // Real seconds from one write of the changes of kills and counters to the next.
    static constexpr double kChangesWriteInterval = 1.0;

    struct Setup {
        GameContext& context;
        Player::PlayerSettings settings;
        // The tables towers compute with; without them no tower can be created or loaded.
        Data::Tower::TowerTables tables;
        // Told when the damage or gold drop modifier changes; may be missing.
        GameManager* gameManager = nullptr;
    };

    explicit PlayerController(Setup setup);

    // --- Lifecycle and persistence ---------------------------------------------------------------
    // Loads the profile or makes a new one, deploys the towers standing on the session's pedestals
    // and becomes ready. The player-wide terms start again from their initial values first, so a
    // second call (a reset) counts no tower bonus twice; changes not yet written are written first.
    void Initialize(Data::SessionData& session) override;
    bool IsReady() const override { return isReady; }
    // False when there is no readable profile (an unreadable one is kept aside under its key + ".bad").
    bool LoadPlayerData();
    void CreateNewPlayer();
    // Each writes its entry (the profile with its counters record) and flushes, together with the
    // counters and gold that changed since their last write; false when there is no profile.
    bool SavePlayerData() override;
    bool SavePlayerGold();
    bool SavePlayerMana();
    // Writes the counters record and the gold entry, in one commit, if they changed since their last
    // write; false when nothing was waiting. Update does it once a real second.
    bool SaveChanges() override;
    // Kills or counters changed the counters or the purse since their last write.
    bool HasUnsavedChanges() const { return countersChanged || goldChanged; }
    // The stored gold, or none when the entry is missing or unreadable (then kept aside).
    std::optional<Big> LoadPlayerGold();
    // The stored mana, 0 when missing or unreadable (then kept aside).
    float LoadPlayerMana();

    Player::PlayerData* PlayerData() const { return playerData.get(); }
    const Player::PlayerSettings& Settings() const { return settings; }
    std::int32_t InitialLevel() const { return settings.initialLevel; }
    const Big& InitialGold() const { return settings.initialGold; }
    const Big& InitialGem() const { return settings.initialGem; }
    const Big& InitialMedal() const { return settings.initialMedal; }
    float InitialMana() const { return settings.initialMana; }
    float InitialManaRegen() const { return settings.initialManaRegen; }
    const std::vector<std::string>& InitialTowers() const { return settings.initialTowers; }

    // --- Currencies (never below zero) -------------------------------------------------------
    // Adds the gold (multiplied while Gamble runs) and counts the amount before the gamble as gold
    // earned; both wait for the next write of changes. A zero amount still goes through every step.
    void ReceiveGold(const Big& value) override;
    // Nothing for zero.
    void ReceiveGem(const Big& value) override;
    // Nothing for zero; the medal bonuses multiply the amount.
    void ReceiveMedal(const Big& value) override;
    // Nothing for zero or less; callers check IsEnoughGem first.
    void UseGem(float value) override;
    bool IsEnoughGem(float value) const override;
    bool IsEnoughMedal(const Big& value) const;
    void UpgradeTower(const Big& cost, std::int32_t times) override;
    void EnhanceTower(const Big& cost, std::int32_t times) override;
    // The gems come from the game manager's waves gained. Raises no change event: the main screen
    // is shown anew after a reset.
    void ResetData(std::int32_t waveIndex, bool isDouble, bool isKeepWave) override;

    // --- Towers --------------------------------------------------------------------------------
    void AddTower(const std::string& towerName) { AddTower(towerName, 1); }
    // `amount` copies: an owned kind gains that many evolution points, a new kind is created with them;
    // the profile is saved at once.
    void AddTower(const std::string& towerName, std::int32_t amount);
    // In one commit.
    void AddTowers(const std::vector<std::string>& towerNames);
    void EquipTower(TowerData* tower) override;
    void UnEquipTower(TowerData* tower) override;
    bool IsTowerDeployed(const TowerData* tower) const;
    // Whether the purse covers the tower's price at that step. False for a missing tower or a value
    // that is no step, as such a purchase buys nothing.
    bool CanUpgrade(const TowerData* tower, Data::Common::Upgrade upgrade = Data::Common::Upgrade::x1) const;
    bool CanEnhance(const TowerData* tower, Data::Common::Upgrade upgrade = Data::Common::Upgrade::x1) const;
    bool CanEvolve(const TowerData* tower) const;
    void EvolveTower(TowerData* tower);

    TowerData* operator[](std::string_view towerName) const;
    std::int32_t operator[](const TowerData* tower) const;
    const Player::PlayerAchievementData* operator[](AchievementType type) const;

    std::int32_t TotalTowers() const { return playerData ? playerData->TotalTowers() : 0; }
    const TowerList& OwnedTowers() const;
    const TowerList& ActiveTowers() const;
    const TowerList& DormantTowers() const;
    const TowerList& RarityTowers(Data::Tower::TowerRarity rarity) const;
    const TowerList& CommonTowers() const { return RarityTowers(Data::Tower::TowerRarity::Common); }
    const TowerList& UncommonTowers() const { return RarityTowers(Data::Tower::TowerRarity::Uncommon); }
    const TowerList& RareTowers() const { return RarityTowers(Data::Tower::TowerRarity::Rare); }
    const TowerList& EpicTowers() const { return RarityTowers(Data::Tower::TowerRarity::Epic); }
    const TowerList& LegendaryTowers() const { return RarityTowers(Data::Tower::TowerRarity::Legendary); }
    const TowerList& MysticalTowers() const { return RarityTowers(Data::Tower::TowerRarity::Mystical); }
    // Every tower kind of the catalogue is owned.
    bool IsFullTowers() const;
    std::int32_t ResetTime() const override { return playerData ? playerData->ResetTime() : 0; }
    void ComputeTowersDamage();

    // --- Modifiers: writing a different value recomputes what depends on it ----------------------
    float DamageModifier() const { return playerData ? playerData->DamageModifier() : 0.0f; }
    void SetDamageModifier(float value);
    float AttackSpeedModifier() const { return modifiers.attackSpeedModifier; }
    void SetAttackSpeedModifier(float value);
    float RangeModifier() const { return modifiers.rangeModifier; }
    void SetRangeModifier(float value);
    float CriticalChanceModifier() const { return modifiers.criticalChanceModifier; }
    void SetCriticalChanceModifier(float value);
    float CriticalDamageModifier() const { return modifiers.criticalDamageModifier; }
    void SetCriticalDamageModifier(float value);
    float GoldDropModifier() const { return playerData ? playerData->GoldDropModifier() : 0.0f; }
    void SetGoldDropModifier(float value);
    float MaxManaModifier() const { return playerData ? playerData->MaxManaModifier() : 0.0f; }
    void SetMaxManaModifier(float value);
    float MaxManaPercentageModifier() const { return playerData ? playerData->MaxManaPercentageModifier() : 0.0f; }
    void SetMaxManaPercentageModifier(float value);
    float ManaRegenModifier() const { return playerData ? playerData->ManaRegenModifier() : 0.0f; }
    void SetManaRegenModifier(float value);
    float MedalModifier() const { return playerData ? playerData->MedalModifier() : 0.0f; }
    void SetMedalModifier(float value);
    float GoldPurchaseModifier() const { return playerData ? playerData->GoldPurchaseModifier() : 0.0f; }
    void SetGoldPurchaseModifier(float value);

    // The effects of running player skills; the skills set them while they run.
    float GamblePercentage() const { return gamblePercentage; }
    void SetGamblePercentage(float value) { gamblePercentage = value; }
    float MoralePercentage() const { return modifiers.moralePercentage; }
    float OverclockPercentage() const { return modifiers.overclockPercentage; }
    float QuickenPercentage() const { return modifiers.quickenPercentage; }
    float RegenPercentage() const { return regenPercentage; }

    // IPlayerController's bonuses for the game manager.
    float GoldDropBonus() const override;
    float MedalBonus() const override;
    float DamageBonus() const override;
    void ComputeDamage(float globalDamageBonus) override;
    // Draws on the play stream every call: true when the draw falls within the skip-wave bonus (never
    // for a bonus of 0).
    bool CanSkipWave() override;

    // --- Display values ------------------------------------------------------------------------
    std::string PlayerLevelDisplayValue() const;
    std::string PlayerGoldDisplayValue() const;
    std::string PlayerGemDisplayValue() const;
    std::string PlayerMedalDisplayValue() const;
    std::string PlayerEpicVoucherDisplayValue() const;
    std::string PlayerLegendaryVoucherDisplayValue() const;
    std::string PlayerManaDisplayValue() const;
    std::string PlayerMaxManaDisplayValue() const;

    // --- Tutorial and achievements ---------------------------------------------------------------
    std::int32_t TutorialState() const override { return playerData ? playerData->TutorialState() : 0; }
    // Stores the state, saves the profile and raises OnTutorialStateChanged; a lower state is ignored.
    void SetTutorialState(std::int32_t value);
    bool IsFinishedTutorial() const { return TutorialState() > Player::PlayerData::kLastTutorialState; }
    // Counts; the count waits for the next write of changes.
    void UpdateAchievement(AchievementType type, const Big& amount) override;
    void UpdateAchievement(AchievementType type) { UpdateAchievement(type, Big::One); }

    // --- What the owned towers read ----------------------------------------------------------
    const Data::Tower::TowerTables& Tables() const override { return tables; }
    float GlobalDamageBonus() const override { return globalDamageBonus; }
    const Data::Tower::TowerModifiers& PlayerModifiers() const override { return modifiers; }
    void ApplyPlayerBonus(Data::Tower::PlayerBonusType type, float value) override;

    Tavrel::Engine::Event<> OnPlayerLevelChanged;
    Tavrel::Engine::Event<> OnPlayerGoldChanged;
    Tavrel::Engine::Event<> OnPlayerGemChanged;
    Tavrel::Engine::Event<> OnPlayerMedalChanged;
    Tavrel::Engine::Event<> OnPlayerManaChanged;
    Tavrel::Engine::Event<> OnPlayerEpicVoucherChanged;
    Tavrel::Engine::Event<> OnPlayerLegendaryVoucherChanged;
    Tavrel::Engine::Event<> OnPlayerReceiveAdditionalTower;

    // ITowerCollection: the map's view of the player's towers.
    TowerData* OwnedTower(const std::string& name) override { return (*this)[name]; }
    bool HasDormantTowers() const override { return !DormantTowers().empty(); }
    Tavrel::Engine::Event<>& OnReceiveAdditionalTower() override { return OnPlayerReceiveAdditionalTower; }
    Tavrel::Engine::Event<std::int32_t> OnTutorialStateChanged;

protected:
    void Update() override;

private:
    // Writes the profile and the gold entry as asked, and whatever waits, then flushes.
    bool Save(bool profile, bool gold);
    double RealTime() const { return GetScene().Clocks().Real().Time(); }
    void ResetModifiers();
    // Before a new profile replaces a missing or unreadable one: gold, mana and counter entries still
    // in the store belong to the lost profile and are kept aside rather than overwritten.
    void KeepEntriesAside();
    void RecomputeGlobalDamageBonus();

    GameContext& context;
    Player::PlayerSettings settings;
    Data::Tower::TowerTables tables;
    GameManager* gameManager;

    std::unique_ptr<Player::PlayerData> playerData;
    bool isReady = false;
    Data::Tower::TowerModifiers modifiers;
    float gamblePercentage = 0.0f;
    float regenPercentage = 1.0f;
    float globalDamageBonus = 1.0f;
    // Changed by kills and counters since their last write.
    bool countersChanged = false;
    bool goldChanged = false;
    // The real clock's moment from which the waiting changes may be written again.
    double nextChangesWrite = 0.0;
};

}  // namespace Tavrel::K590::Managers
