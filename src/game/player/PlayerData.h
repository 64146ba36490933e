// The player profile: what the player owns and has earned across runs (currencies, owned tower
// kinds with their evolution points, skills and skill slots, achievement counters, permanent
// upgrade bonuses, resets, tutorial progress) and the look-ups rebuilt from it after loading (towers
// by name, rarity and deployment, achievements by type, the modifiers the towers' bonuses add up).
// Gold and mana are kept here but stored under their own keys, and the counters in a record of their
// own as well; see ProfileStore.
#pragma once

#include "engine/json/Json.h"
#include "game/common/numerics/Big.h"
#include "game/data/achievements/AchievementType.h"
#include "game/data/tower/TowerData.h"
#include "game/data/tower/TowerRarity.h"
#include "game/player/EvolutionPoint.h"
#include "game/player/PlayerAchievementData.h"
#include "game/player/SkillData.h"
#include "game/player/SkillSlot.h"

#include <array>
#include <deque>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tavrel::K590::Data {
class SessionData;
}

namespace Tavrel::K590::Player {

class PlayerData {
public:
    using Big = Tavrel::Common::Numerics::Big;
    using TowerData = Data::Tower::TowerData;
    using AchievementType = Data::Achievements::AchievementType;
    using TowerList = std::vector<TowerData*>;

    static constexpr std::int32_t kFirstTutorialState = 1;
    // The tutorial is done once the state passes this.
    static constexpr std::int32_t kLastTutorialState = 17;
    static constexpr float kBaseMaxMana = 100.0f;
    static constexpr float kDefaultManaRegen = 0.2f;
    static constexpr std::size_t kSkillSlotCount = 3;

    // The ranges a stored profile's numbers must lie in. A number outside its range (or not a finite
    // number) is not used: the field keeps its default, and the profile's text is kept aside.
    // Currencies (gold, gems, medals, vouchers) and evolution points: 0 or more.
    static constexpr std::int32_t kMaxTutorialState = 1'000;
    static constexpr std::int32_t kMaxPlayerLevel = 1'000'000;
    // The base maximum of mana, and the stored mana itself (which the maximum then caps).
    static constexpr float kMaxStoredMana = 1e6f;
    static constexpr float kMaxManaRegen = 1e4f;
    // The bonuses are fractions (0.1 is 10 %): 0 to 1,000; the skip-wave chance 0 to 1.
    static constexpr float kMaxBonus = 1000.0f;

    // A new profile, at the tutorial's first state. The mana is kept as given, even above the maximum,
    // until the next change clamps it.
    PlayerData(const Big& gold, const Big& gem, const Big& medal, std::int32_t level, float mana, float manaRegen,
               const std::string& initialSkill);
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // --- Currencies and mana (never below zero) -------------------------------------------------
    std::int32_t Level() const { return level; }
    const Big& Gold() const { return gold; }
    void SetGold(const Big& value) { gold = NotNegative(value); }
    const Big& Gem() const { return gem; }
    void SetGem(const Big& value) { gem = NotNegative(value); }
    const Big& Medal() const { return medal; }
    void SetMedal(const Big& value) { medal = NotNegative(value); }
    const Big& EpicVoucher() const { return epicVoucher; }
    void SetEpicVoucher(const Big& value) { epicVoucher = NotNegative(value); }
    const Big& LegendaryVoucher() const { return legendaryVoucher; }
    void SetLegendaryVoucher(const Big& value) { legendaryVoucher = NotNegative(value); }

    float Mana() const { return mana; }
    // Clamped to 0 ... MaxMana().
    void SetMana(float value);
    // The base maximum with the towers' shares: maxManaModifier + maxMana × (1 + maxManaPercentageModifier).
    float MaxMana() const { return maxManaModifier + maxMana * (1.0f + maxManaPercentageModifier); }
    float BaseMaxMana() const { return maxMana; }
    void SetMaxMana(float value) { maxMana = value < 0.0f ? 0.0f : value; }
    float ManaRegen() const { return manaRegen + manaRegenModifier; }
    float BaseManaRegen() const { return manaRegen; }
    void SetManaRegen(float value) { manaRegen = value < 0.0f ? 0.0f : value; }

    std::int32_t ResetTime() const { return resetTime; }
    void SetResetTime(std::int32_t value) { resetTime = value; }
    std::int32_t TutorialState() const { return tutorialState; }
    void SetTutorialState(std::int32_t value) { tutorialState = value; }

    // --- Permanent upgrade bonuses ------------------------------------------------------------
    float MedalBonus() const { return medalBonus; }
    void SetMedalBonus(float value) { medalBonus = value; }
    float SkipWaveBonus() const { return skipWaveBonus; }
    void SetSkipWaveBonus(float value) { skipWaveBonus = value; }
    float SkillCoolDownBonus() const { return skillCoolDownBonus; }
    void SetSkillCoolDownBonus(float value) { skillCoolDownBonus = value; }
    float SkillDurationBonus() const { return skillDurationBonus; }
    void SetSkillDurationBonus(float value) { skillDurationBonus = value; }
    float SkillEffectBonus() const { return skillEffectBonus; }
    void SetSkillEffectBonus(float value) { skillEffectBonus = value; }
    float OfflineGoldBonus() const { return offlineGoldBonus; }
    void SetOfflineGoldBonus(float value) { offlineGoldBonus = value; }
    float DamageBoostBonus() const { return damageBoostBonus; }
    void SetDamageBoostBonus(float value) { damageBoostBonus = value; }
    float GoldBoostBonus() const { return goldBoostBonus; }
    void SetGoldBoostBonus(float value) { goldBoostBonus = value; }
    float ResetWaveBonus() const { return resetWaveBonus; }

    // --- Modifiers the towers' bonuses add up (rebuilt on every load) ---------------------------
    float MaxManaPercentageModifier() const { return maxManaPercentageModifier; }
    void SetMaxManaPercentageModifier(float value) { maxManaPercentageModifier = value; }
    float MaxManaModifier() const { return maxManaModifier; }
    void SetMaxManaModifier(float value) { maxManaModifier = value; }
    float ManaRegenModifier() const { return manaRegenModifier; }
    void SetManaRegenModifier(float value) { manaRegenModifier = value; }
    float MedalModifier() const { return medalModifier; }
    void SetMedalModifier(float value) { medalModifier = value; }
    float DamageModifier() const { return damageModifier; }
    void SetDamageModifier(float value) { damageModifier = value; }
    float GoldDropModifier() const { return goldDropModifier; }
    void SetGoldDropModifier(float value) { goldDropModifier = value; }
    float GoldPurchaseModifier() const { return goldPurchaseModifier; }
    void SetGoldPurchaseModifier(float value) { goldPurchaseModifier = value; }

    // --- Towers -------------------------------------------------------------------------------
    std::int32_t TotalTowers() const { return static_cast<std::int32_t>(ownedTowers.size()); }
    // In order of acquisition.
    const TowerList& OwnedTowers() const { return ownedTowers; }
    const TowerList& Towers() const { return ownedTowers; }
    const TowerList& ActiveTowers() const { return activeTowers; }
    const TowerList& DormantTowers() const { return dormantTowers; }
    const TowerList& RarityTowers(Data::Tower::TowerRarity rarity) const;
    const TowerList& CommonTowers() const { return RarityTowers(Data::Tower::TowerRarity::Common); }
    const TowerList& UncommonTowers() const { return RarityTowers(Data::Tower::TowerRarity::Uncommon); }
    const TowerList& RareTowers() const { return RarityTowers(Data::Tower::TowerRarity::Rare); }
    const TowerList& EpicTowers() const { return RarityTowers(Data::Tower::TowerRarity::Epic); }
    const TowerList& LegendaryTowers() const { return RarityTowers(Data::Tower::TowerRarity::Legendary); }
    const TowerList& MysticalTowers() const { return RarityTowers(Data::Tower::TowerRarity::Mystical); }
    const std::vector<EvolutionPoint>& OwnedEvolutionPoints() const { return ownedEvolutionPoints; }

    // The owned tower of that kind, or none.
    TowerData* operator[](std::string_view towerName) const;
    // The evolution points held for that tower's kind; 0 for a missing tower or a kind without any.
    std::int32_t operator[](const TowerData* tower) const;

    // Registers a newly created tower: by name, last of the owned and dormant towers and of its
    // rarity. A rarity outside the enumeration throws std::invalid_argument.
    TowerData* AddTower(std::unique_ptr<TowerData> tower);
    // Adds `amount` points to an owned kind, creating its record on the first; false for a kind not owned.
    bool AddEvolutionPoint(const std::string& towerName, std::int32_t amount = 1);
    // Spends the points the tower's next grade asks and raises its grade; false, changing nothing,
    // for a missing tower or too few points.
    bool TryGradeUp(TowerData* tower);

    // Deployment: a tower placed on a pedestal is active, any other dormant.
    void EquipTower(TowerData* tower);
    void UnEquipTower(TowerData* tower);
    bool IsTowerDeployed(const TowerData* tower) const;
    // Towers standing on the session's pedestals move from dormant to active, and every other tower
    // is dormant: one whose pedestal the session no longer has can be placed again.
    void UpdateTowersStatus(const Data::SessionData* session);

    // Every owned tower recomputes what a change of a player-wide term feeds.
    void ComputeDamage();
    void ComputeAttackInterval();
    void ComputeAttackRange();
    void ComputeCriticalChance();

    // --- Rebuilding after loading, in this order ----------------------------------------------
    // Binds every stored tower to its kind and `context`, then applies all their bonuses. A stored
    // tower of a kind the catalogue lacks, or a second one of the same kind, is left out and named in
    // `problems`; so is a second evolution point record of one kind.
    void InitializeTowers(Data::Tower::ITowerContext& context, std::vector<std::string>& problems);
    // Each owned skill takes its own instance of its definition (none for an id the game lacks).
    void InitializeSkills(const std::function<std::unique_ptr<SkillData::PlayerSkill>(const std::string& skillId)>& definition);
    // Open slots take the owned skill of their id again.
    void InitializeSlots();
    // Counters by type; a second counter of one type is left out and named in `problems`, and every
    // type the profile lacks gains a fresh counter.
    void InitializeAchievements(std::vector<std::string>& problems);

    // --- Skills and achievements --------------------------------------------------------------
    const std::vector<std::unique_ptr<SkillData>>& Skills() const { return skills; }
    // The owned skill of that id, or none.
    const SkillData* GetSkill(std::string_view skillId) const;
    SkillData* GetSkill(std::string_view skillId);
    // A skill owned from now on, last in order of acquisition.
    SkillData& AddSkill(std::unique_ptr<SkillData> skill);
    std::vector<SkillSlot>& SkillSlots() { return skillSlots; }
    const std::vector<SkillSlot>& SkillSlots() const { return skillSlots; }

    const std::map<AchievementType, PlayerAchievementData*>& Achievements() const { return achievements; }
    // The counter of that type, or none.
    const PlayerAchievementData* Achievement(AchievementType type) const;
    // ClearWaves takes `amount` as its new count; every other type adds it. Nothing for a type
    // without a counter.
    void CountAchievement(AchievementType type, const Big& amount = Big::One);
    // Nothing for a type the profile has no counter of.
    void ClaimAchievement(AchievementType type, const Big& milestone);
    // The counters as saved: the profile's "achievementData", and the record of its own that the
    // counters are written to between saves of the whole profile.
    Tavrel::Engine::Json AchievementsJson() const;
    // Takes the counters of such a record (newer than the profile's own), before
    // InitializeAchievements. A broken record is a JsonError and changes nothing.
    void ReadAchievements(const Tavrel::Engine::JsonReader& record);

private:
    friend void to_json(Tavrel::Engine::Json& json, const PlayerData& player);
    friend std::unique_ptr<PlayerData> ReadPlayerData(const Tavrel::Engine::JsonReader& reader,
                                                      std::vector<std::string>& problems);

    // The defaults a stored profile is read over: no towers, skills, counters; three locked slots.
    PlayerData();

    static Big NotNegative(const Big& value) { return value.IsNegative() ? Big::Zero : value; }
    static std::vector<SkillSlot> LockedSlots();
    void AddAchievement(AchievementType type);
    void RegisterTower(TowerData* tower);

    // Saved, in this order.
    std::int32_t tutorialState = kFirstTutorialState;
    std::int32_t level = 1;
    Big gem = Big::Zero;
    Big medal = Big::Zero;
    float maxMana = kBaseMaxMana;
    float manaRegen = kDefaultManaRegen;
    Big epicVoucher = Big::Zero;
    Big legendaryVoucher = Big::Zero;
    std::vector<std::unique_ptr<TowerData>> ownedTowerRecords;
    std::vector<EvolutionPoint> ownedEvolutionPoints;
    std::vector<std::unique_ptr<SkillData>> skills;
    std::vector<SkillSlot> skillSlots;
    std::int32_t resetTime = 0;
    // A deque, so that the counters stay where the look-up by type points while more are added.
    std::deque<PlayerAchievementData> achievementData;
    float medalBonus = 0.0f;
    float skipWaveBonus = 0.0f;
    float skillCoolDownBonus = 0.0f;
    float skillDurationBonus = 0.0f;
    float skillEffectBonus = 0.0f;
    float offlineGoldBonus = 0.0f;
    float damageBoostBonus = 0.0f;
    float goldBoostBonus = 0.0f;
    float resetWaveBonus = 0.0f;

    // Stored under their own keys.
    Big gold = Big::Zero;
    float mana = 0.0f;

    // Rebuilt.
    float maxManaPercentageModifier = 0.0f;
    float maxManaModifier = 0.0f;
    float manaRegenModifier = 0.0f;
    float medalModifier = 0.0f;
    float damageModifier = 0.0f;
    float goldDropModifier = 0.0f;
    float goldPurchaseModifier = 0.0f;
    TowerList ownedTowers;
    std::unordered_map<std::string, TowerData*> towers;
    std::unordered_map<std::string, std::size_t> evolutionPoints;
    TowerList activeTowers;
    TowerList dormantTowers;
    std::array<TowerList, Data::Tower::kTowerRarityCount> rarityTowers;
    std::map<AchievementType, PlayerAchievementData*> achievements;
};

// The 23 saved members in their order; gold and mana are not among them.
void to_json(Tavrel::Engine::Json& json, const PlayerData& player);
// Reads a stored profile over the defaults (missing members keep them). A member of the wrong kind
// is a JsonError; a broken element of a list is left out and named in `problems`, as are slots past
// the third (missing slots are added locked). Negative currencies read as zero.
std::unique_ptr<PlayerData> ReadPlayerData(const Tavrel::Engine::JsonReader& reader, std::vector<std::string>& problems);

}  // namespace Tavrel::K590::Player
