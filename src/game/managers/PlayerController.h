// The player as the rest of the game meets it: it loads the profile (or makes a new one from the new
// player's settings) when a session starts and keeps it written, and holds the five parts that work
// on it: the profile's storage, the player-wide modifiers, the purse, the tower roster and the skills;
// receiving bought merchandise is a sixth part it forwards to, the permanent upgrades a seventh, and
// the offline gold is taken through a small part of its own.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "game/common/GameContext.h"
#include "game/common/numerics/Big.h"
#include "game/managers/IPlayerController.h"
#include "game/player/MerchandiseReceiver.h"
#include "game/player/OfflineGold.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerWideModifiers.h"
#include "game/player/PlayerSettings.h"
#include "game/player/ProfileStore.h"
#include "game/player/SkillDeck.h"
#include "game/player/TowerRoster.h"
#include "game/player/Upgrades.h"
#include "game/player/Wallet.h"

#include <string>
#include <vector>

namespace Tavrel::K590::Managers {

class PlayerController : public Tavrel::Engine::Singleton<PlayerController>, public IPlayerController {
public:
    using Big = Tavrel::Common::Numerics::Big;
    using TowerData = Data::Tower::TowerData;
    using TowerList = Player::PlayerData::TowerList;
    using AchievementType = Data::Achievements::AchievementType;

    static constexpr const char* TypeName = "PlayerController";
    static constexpr const char* PlayerDataKey = Player::ProfileStore::PlayerDataKey;
    static constexpr const char* PlayerDataGoldKey = Player::ProfileStore::PlayerDataGoldKey;
    static constexpr const char* PlayerDataManaKey = Player::ProfileStore::PlayerDataManaKey;
    static constexpr const char* PlayerDataAchievementsKey = Player::ProfileStore::PlayerDataAchievementsKey;
    static constexpr double kChangesWriteInterval = Player::ProfileStore::kChangesWriteInterval;

    struct Setup {
        GameContext& context;
        Player::PlayerSettings settings;
        // The tables towers compute with; without them no tower can be created or loaded.
        Data::Tower::TowerTables tables;
    };

    explicit PlayerController(Setup setup);

    // The parts that work on the profile.
    Player::ProfileStore& Profile() { return profiles; }
    Player::PlayerWideModifiers& Modifiers() { return modifiers; }
    const Player::PlayerWideModifiers& Modifiers() const { return modifiers; }
    Player::Wallet& Wallet() { return wallet; }
    const Player::Wallet& Wallet() const { return wallet; }
    Player::TowerRoster& Towers() { return towers; }
    const Player::TowerRoster& Towers() const { return towers; }
    Player::MerchandiseReceiver& Merchandise() { return receiver; }
    Player::Upgrades& Upgrades() { return upgrades; }
    const Player::Upgrades& Upgrades() const { return upgrades; }
    // One purchase of a permanent upgrade, already paid for; false at its cap.
    bool Upgrade(const Data::Upgradeable::BaseUpgrade& upgrade) { return upgrades.Upgrade(upgrade); }

    // --- Receiving merchandise, forwarded ----------------------------------------------------------
    std::string ReceiveSummonPack(Data::Summon::SummonPackData& pack) { return receiver.ReceiveSummonPack(pack); }
    bool ReceiveMerchandise(const Data::Shop::MerchandiseGem& gem) { return receiver.ReceiveMerchandise(gem); }
    bool ReceiveMerchandise(Data::Shop::MerchandiseData& merchandise, Data::Boosters::IBoostReceiver& boosts) {
        return receiver.ReceiveMerchandise(merchandise, boosts);
    }
    std::string ReceiveCrate(Data::Shop::MerchandiseCrate& crate) { return receiver.ReceiveCrate(crate); }
    std::string ReceiveAd(Data::Shop::MerchandiseAd& merchandiseAd) { return receiver.ReceiveAd(merchandiseAd); }
    std::string ReceiveTower(const Data::Shop::MerchandiseTower& tower) { return receiver.ReceiveTower(tower); }
    bool IsEnoughEpicVoucher(float requiredAmount) const { return wallet.IsEnoughEpicVoucher(requiredAmount); }
    bool IsEnoughLegendaryVoucher(float requiredAmount) const { return wallet.IsEnoughLegendaryVoucher(requiredAmount); }

    // The skill slots, the skills' use and countdowns, the mana and the skills' switches.
    Player::SkillDeck& Skills() { return skills; }
    const Player::SkillDeck& Skills() const { return skills; }

    // --- Lifecycle and persistence ---------------------------------------------------------------
    // Loads the profile or makes a new one, deploys the towers standing on the session's pedestals
    // and becomes ready. The player-wide terms start again from their initial values first, so a
    // second call (a reset) counts no tower bonus twice; changes not yet written are written first.
    void Initialize(Data::SessionData& session) override;
    bool IsReady() const override { return isReady; }
    // False when there is no readable profile (an unreadable one is kept aside under its key + ".bad").
    bool LoadPlayerData();
    void CreateNewPlayer();
    bool SavePlayerData() override { return profiles.SaveProfile(); }
    bool SaveChanges() override { return profiles.SaveChanges(); }
    // Kills or counters changed the counters or the purse since their last write.
    bool HasUnsavedChanges() const { return profiles.HasUnsavedChanges(); }

    // Null before the first Initialize.
    Player::PlayerData* PlayerData() const { return profiles.Profile(); }
    const Player::PlayerSettings& Settings() const { return settings; }

    // --- What the game manager asks (IPlayerController), forwarded to the parts -----------------
    void ReceiveGold(const Big& value) override { wallet.ReceiveGold(value); }
    void ReceiveGem(const Big& value) override { wallet.ReceiveGem(value); }
    void ReceiveMedal(const Big& value) override { wallet.ReceiveMedal(value); }
    void UseGem(float value) override { wallet.UseGem(value); }
    bool IsEnoughGem(float value) const override { return wallet.IsEnoughGem(value); }
    void UpgradeTower(const Big& cost, std::int32_t times) override { wallet.UpgradeTower(cost, times); }
    void EnhanceTower(const Big& cost, std::int32_t times) override { wallet.EnhanceTower(cost, times); }
    void ResetData(std::int32_t waveIndex, std::int32_t resetGem, bool isDouble, bool isKeepWave) override {
        wallet.ResetData(waveIndex, resetGem, isDouble, isKeepWave);
    }
    void EquipTower(TowerData* tower) override { towers.EquipTower(tower); }
    void UnEquipTower(TowerData* tower) override { towers.UnEquipTower(tower); }
    void UpdateTowersStatus(const Data::SessionData& session) override {
        if (auto* profile = PlayerData()) profile->UpdateTowersStatus(&session);
    }
    float GoldDropBonus() const override { return modifiers.GoldDropBonus(); }
    float MedalBonus() const override { return modifiers.MedalBonus(); }
    float DamageBonus() const override { return modifiers.DamageBonus(); }
    float GlobalDamageBonus() const override { return modifiers.GlobalDamageBonus(); }
    void SetBoostDamageBonus(float value) override { modifiers.SetBoostDamageBonus(value); }
    Tavrel::Engine::Event<float>& OnGameSpeedBonus() override { return modifiers.OnGameSpeedBonus; }
    std::int32_t ResetTime() const override;
    void ReceiveOfflineGold(const Big& value) override { offlineGold.Receive(value); }
    void ReceiveOfflineGold(const Big& value, float gem) override { offlineGold.Receive(value, gem); }
    float OfflineGoldBonus() const override;
    void RegenMana() override { skills.RegenMana(); }
    void CountDownSkills() override { skills.CountDown(); }
    void EndSkills() override { skills.EndSkills(); }
    // Draws on the play stream every call: true when the draw falls within the skip-wave bonus (never
    // for a bonus of 0).
    bool CanSkipWave() override;

    // --- Tutorial and achievements ---------------------------------------------------------------
    std::int32_t TutorialState() const override;
    // Stores the state, saves the profile and raises OnTutorialStateChanged; a lower state is ignored.
    void SetTutorialState(std::int32_t value);
    bool IsFinishedTutorial() const { return TutorialState() > Player::PlayerData::kLastTutorialState; }
    // Counts; the count waits for the next write of changes.
    void UpdateAchievement(AchievementType type, const Big& amount) override { profiles.CountAchievement(type, amount); }
    void UpdateAchievement(AchievementType type) { UpdateAchievement(type, Big::One); }
    const Player::PlayerAchievementData* operator[](AchievementType type) const;

    Tavrel::Engine::Event<> OnPlayerLevelChanged;
    Tavrel::Engine::Event<> OnPlayerManaChanged;
    Tavrel::Engine::Event<std::int32_t> OnTutorialStateChanged;

protected:
    // Writes what kills and counters changed, once a real second.
    void Update() override { profiles.SaveChangesWhenDue(); }

private:
    GameContext& context;
    Player::PlayerSettings settings;
    Player::ProfileStore profiles;
    Player::PlayerWideModifiers modifiers;
    Player::Wallet wallet;
    Player::TowerRoster towers;
    Player::Upgrades upgrades{profiles, modifiers};
    Player::MerchandiseReceiver receiver;
    Player::OfflineGold offlineGold{profiles, wallet};
    Player::SkillDeck skills;
    bool isReady = false;
};

}  // namespace Tavrel::K590::Managers
