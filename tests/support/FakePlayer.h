// A player controller double: it is ready at once, keeps the gold it is paid and the counters it is
// told, records what it is paid for towers and how often it is told to save, and answers the
// skip-wave draw as the test says. Gems and medals from the bonuses are kept as they are paid,
// without the medal bonus.
#pragma once

#include "game/battle/SessionData.h"
#include "game/managers/IPlayerController.h"

#include <utility>
#include <vector>

namespace K590Test {

// Turns each controller call into plain public fields, so a test sets the answers it wants
// beforehand, such as skipWave, resetTime or goldDropBonus, and reads the counters, lists and
// balances afterwards. Gold and medals only come in through the receiving methods, while gems can
// also be spent through UseGem.
struct FakePlayer : Tavrel::K590::Managers::IPlayerController {
    using Big = Tavrel::Common::Numerics::Big;
    using AchievementType = Tavrel::K590::Data::Achievements::AchievementType;

    void Initialize(Tavrel::K590::Data::SessionData&) override { ready = true; }
    bool IsReady() const override { return ready; }
    void ReceiveGold(const Big& amount) override { gold += amount; }
    // Only logs the cost; gold is not lowered, so a test checks spending through payments and not
    // through the balance.
    void UpgradeTower(const Big& cost, std::int32_t times) override { payments.push_back({"gold", cost, times}); }
    void EnhanceTower(const Big& cost, std::int32_t times) override { payments.push_back({"medal", cost, times}); }
    bool SavePlayerData() override {
        ++saves;
        return true;
    }
    bool SaveChanges() override {
        ++changeSaves;
        return true;
    }
    void UpdateAchievement(AchievementType type, const Big& amount) override { counted.push_back({type, amount}); }
    bool CanSkipWave() override { return skipWave; }
    void ResetData(std::int32_t waveIndex, std::int32_t resetGem, bool isDouble, bool isKeepWave) override {
        // Logs the request and nothing more: gold, gems and the counters keep their values across
        // a reset.
        resets.push_back({waveIndex, resetGem, isDouble, isKeepWave});
    }
    // A net count that ignores which tower is meant, so equipping one tower twice gives 2.
    void EquipTower(Tavrel::K590::Data::Tower::TowerData*) override { ++equipped; }
    void UnEquipTower(Tavrel::K590::Data::Tower::TowerData*) override { --equipped; }
    void UpdateTowersStatus(const Tavrel::K590::Data::SessionData&) override { ++statusUpdates; }
    float GoldDropBonus() const override { return goldDropBonus; }
    float MedalBonus() const override { return 0.0f; }
    float DamageBonus() const override { return 0.5f; }
    void SetBoostDamageBonus(float bonus) override { boostDamageBonusSeen = bonus; }
    // With no boost set this is 0.5 + 0 + 1 = 1.5; after a boost of 0.25 it is 1.75.
    float GlobalDamageBonus() const override { return DamageBonus() + boostDamageBonusSeen + 1.0f; }
    Tavrel::Engine::Event<float>& OnGameSpeedBonus() override { return gameSpeedBonus; }
    std::int32_t TutorialState() const override { return tutorialState; }
    void ReceiveGem(const Big& amount) override { gem += amount; }
    void ReceiveMedal(const Big& amount) override { medal += amount; }
    void UseGem(float amount) override {
        // Zero and negative amounts change nothing. The balance is not checked here, so callers
        // ask IsEnoughGem first.
        if (amount > 0.0f) gem = gem - Big(amount);
    }
    bool IsEnoughGem(float amount) const override { return gem >= Big(amount); }
    std::int32_t ResetTime() const override { return resetTime; }
    void ReceiveOfflineGold(const Big& value) override { gold += value; }
    void ReceiveOfflineGold(const Big& value, float gemPrice) override {
        // For a value of 100 and a price of 5, gems drop by 5 and gold grows by 200.
        UseGem(gemPrice);
        gold += value * 2.0f;
    }
    float OfflineGoldBonus() const override { return offlineGoldBonus; }

    int Kills() const {
        int kills = 0;
        // Counts reports, not their amounts: one KillMonsters entry with an amount of 3 adds 1.
        for (const auto& [type, amount] : counted) kills += type == AchievementType::KillMonsters ? 1 : 0;
        return kills;
    }

    struct Payment {
        // Points at a string literal, so it needs no owner; compare its text, not the pointer.
        const char* currency;
        Big cost;
        std::int32_t times;
    };

    // Filled by position in ResetData, so the fields must keep that method's parameter order;
    // swapping the two bools would still compile and mix them up.
    struct Reset {
        std::int32_t waveIndex;
        std::int32_t resetGem;
        bool isDouble;
        bool isKeepWave;
    };

    bool ready = false;
    std::vector<Reset> resets;
    std::vector<Payment> payments;
    int saves = 0;
    int changeSaves = 0;
    Big gold;
    std::vector<std::pair<AchievementType, Big>> counted;
    bool skipWave = false;
    int equipped = 0;
    int statusUpdates = 0;
    float goldDropBonus = 0.0f;
    float boostDamageBonusSeen = 0.0f;
    Tavrel::Engine::Event<float> gameSpeedBonus;
    Big gem;
    Big medal;
    std::int32_t resetTime = 0;
    std::int32_t tutorialState = 18;
    float offlineGoldBonus = 0.0f;
};

}  // namespace K590Test
