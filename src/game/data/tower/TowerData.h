// One tower kind as the player owns it: its progression (level, grade, rank, traits), saved with the
// profile, and everything derived from it, the catalogue, the curves and the modifiers: damage per
// hit, critical damage, attack interval, range, damage per second and the next prices.
#pragma once

#include "engine/core/Event.h"
#include "engine/json/Json.h"
#include "engine/math/Vector3.h"
#include "game/common/numerics/Big.h"
#include "game/data/tower/BaseTowerData.h"
#include "game/data/tower/ITowerContext.h"
#include "game/data/tower/ITowerSkill.h"
#include "game/data/tower/TowerTrait.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tavrel::Engine {
class Random;
}

namespace Tavrel::K590::Data::Tower {

class TowerData {
public:
    using Big = Tavrel::Common::Numerics::Big;

    // The shortest attack interval, in seconds: however many speed bonuses stack, a tower never
    // fires faster (nor divides by a zero or negative interval).
    static constexpr float kMinimumAttackInterval = 0.05f;
    // The longest attack interval a kind may be authored with, in seconds.
    static constexpr float kMaximumAttackInterval = 60.0f;
    // The largest authored range and splash range. A tower reaches a quarter of its range in map
    // units, so this one reaches 60, the width of the map area.
    static constexpr std::int32_t kMaximumRange = 240;
    // The largest critical multiplier a kind may be authored with.
    static constexpr float kMaximumCriticalMultiplier = 1000.0f;
    // Ranks from which enhancements are granted, and up to which.
    static constexpr std::int32_t kFirstEnhancementRank = 25;
    static constexpr std::int32_t kLastEnhancementRank = 1500;
    // The highest level and rank a tower reaches: a purchase past them is refused, and every level
    // and rank sum stays far inside the 32-bit counters. The highest grade is the kind's last (one
    // more than the evolutions its catalogue entry prices).
    static constexpr std::int32_t kMaxLevel = 1'000'000;
    static constexpr std::int32_t kMaxRank = 100'000;

    TowerData() = default;
    TowerData(TowerData&&) = default;
    TowerData& operator=(TowerData&&) = default;

    // --- Progression -------------------------------------------------------------------------
    const BaseTowerData* BaseData() const { return baseTowerData; }
    const std::string& Name() const { return name; }
    std::int32_t Pieces() const { return pieces; }
    void SetPieces(std::int32_t value) { pieces = value; }
    std::int32_t Level() const { return level; }
    std::int32_t Grade() const { return grade; }
    // Stores the grade and raises OnGradeChanged on a change; recomputes nothing.
    void SetGrade(std::int32_t value);
    std::int32_t Rank() const { return rank; }
    std::int32_t Tier() const { return tier; }
    const std::vector<TowerTrait>& Traits() const { return traits; }
    // The ids of the skills whose effects act on this tower now.
    std::vector<std::string>& AffectedSkills() { return affectedSkills; }
    const std::vector<std::string>& AffectedSkills() const { return affectedSkills; }

    // --- From the catalogue ------------------------------------------------------------------
    TowerRarity Rarity() const { return baseTowerData ? baseTowerData->Rarity() : TowerRarity::Common; }
    TowerTypes Types() const { return baseTowerData ? baseTowerData->Types() : TowerTypes::None; }
    // The id of the kind's skill; empty without one.
    const std::string& Skill() const;
    const std::vector<BaseEnhancementData>& Enhancements() const;
    float SplashRange() const { return baseTowerData ? baseTowerData->SplashRange() : 0.0f; }
    Tavrel::Engine::Vector3 UIScale() const { return baseTowerData ? baseTowerData->UIScale() : Tavrel::Engine::Vector3{}; }
    bool CanSplashDamage() const { return baseTowerData && baseTowerData->CanSplash(); }
    // The kind's last grade; the tower's own grade without a kind (it cannot evolve then).
    std::int32_t MaxGrade() const { return baseTowerData ? baseTowerData->MaxGrade() : grade; }
    // Whether `increase` more levels, ranks or one more grade stay within the maximums; never for
    // an increase of zero or less.
    bool CanLevelUp(std::int32_t increase = 1) const { return increase > 0 && increase <= kMaxLevel - level; }
    bool CanRankUp(std::int32_t increase = 1) const { return increase > 0 && increase <= kMaxRank - rank; }
    bool CanGradeUp() const { return grade < MaxGrade(); }
    std::int32_t RequiredEvolutionPoints() const {
        return baseTowerData ? baseTowerData->GetEvolutionPointRequired(grade) : 0;
    }

    // --- Statistics --------------------------------------------------------------------------
    const std::string& DisplayName() const { return displayName; }
    // The kind's types in their colours, built on first request.
    const std::string& DisplayTypes() const;
    const Big& BaseDamage() const { return baseDamage; }
    // The damage of a normal hit, as last computed.
    const Big& Damage() const { return outputDamage; }
    // Stores the damage of a normal hit; raises OnDamageChanged on a change.
    void SetDamage(const Big& value);
    const Big& CriticalDamage() const { return outputCriticalDamage; }
    // The damage of one hit: rolls for a critical hit on `random` only when the chance is above 0.
    Big RollDamage(Tavrel::Engine::Random& random) const;
    // The same draw, telling whether it was a critical hit.
    Big RollDamage(Tavrel::Engine::Random& random, bool& critical) const;
    // The critical roll alone.
    bool IsDealCriticalDamage(Tavrel::Engine::Random& random) const;
    bool CanDealCriticalDamage() const { return criticalChance > 0.0f; }
    float CriticalChance() const { return criticalChance; }
    float CriticalMultiplier() const { return criticalMultiplier; }
    const Big& DPS() const { return damagePerSecond; }
    float AttackInterval() const { return attackInterval; }
    // Stores the interval (never below the minimum) and raises OnAttackIntervalChanged on a change.
    void SetAttackInterval(float value);
    float Range() const { return range; }
    void SetRange(float value);

    float OutputDamageModifierToBoss() const { return outputDamageBossModifier; }
    float OutputDamageModifierToNormal() const { return outputDamageCommonModifier; }
    float OutputDamageMaxHPModifier() const { return outputDamageMaxHPModifier; }
    float OutputDamageRemainingHPModifier() const { return outputDamageRemainingHPModifier; }

    // The prices that the purchases of 1, 10 and 100 steps charge.
    const Big& UpgradeCostX1() const { return upgradeCost; }
    Big UpgradeCostX10() const { return upgradeCost * 10.0f; }
    Big UpgradeCostX100() const { return upgradeCost * 100.0f; }
    const Big& EnhanceCostX1() const { return enhanceCost; }
    Big EnhanceCostX10() const { return enhanceCost * 10.0f; }
    Big EnhanceCostX100() const { return enhanceCost * 100.0f; }

    // --- Modifiers: writing a new value recomputes the statistic it feeds ----------------------
    float BaseDamageModifier() const { return baseDamageModifier; }
    void SetBaseDamageModifier(float value);
    float OutputDamageModifier() const { return outputDamageModifier; }
    void SetOutputDamageModifier(float value);
    float AttackSpeedModifier() const { return attackSpeedModifier; }
    void SetAttackSpeedModifier(float value);
    float RangeModifier() const { return rangeModifier; }
    void SetRangeModifier(float value);
    float RangeIncrease() const { return rangeIncrease; }
    void SetRangeIncrease(float value);
    float CriticalChanceModifier() const { return criticalChanceModifier; }
    void SetCriticalChanceModifier(float value);
    float CriticalMultiplierModifier() const { return criticalMultiplierModifier; }
    void SetCriticalMultiplierModifier(float value);

    // --- Operations --------------------------------------------------------------------------
    // Binds the record to its kind and to the game, and computes every statistic.
    void Initialize(const BaseTowerData* baseData, ITowerContext& context);
    // Applies the skill set-up, the held traits and the enhancements reached; run once after
    // Initialize, for a new tower or a loaded one.
    void InitializeBonus();

    // Level-ups draw their traits from `random`: every milestone passed grants its trait, in order.
    // An increase CanLevelUp refuses changes nothing.
    void LevelUp(Tavrel::Engine::Random& random, std::int32_t increase = 1);
    // Every enhancement rank passed is granted, in order. An increase CanRankUp refuses changes nothing.
    void RankUp(std::int32_t increase = 1);
    // Nothing at the kind's last grade.
    void GradeUp();
    void TierUp(std::int32_t increase = 1);

    // Grants a drawn trait: a new one is added and applied; one already held counts once more.
    void ApplyTowerTraits(const BaseTowerTraitData* trait);
    void AddNewTrait(const BaseTowerTraitData* trait);
    // Applies a held trait's whole bonus. A kind outside the enumeration throws std::invalid_argument.
    void ApplyTraitBonus(const TowerTrait* trait);
    // A kind outside the enumeration throws std::invalid_argument.
    void ApplyEnhanceBonus(const BaseEnhancementData* enhancement);
    // Grants the enhancements of the ranks above `previousRank` up to the current rank.
    void CheckForEnhancementBonus(std::int32_t previousRank);

    void ComputeBaseDamage();
    // Also refreshes the critical damage and the damage per second.
    void ComputeOutputDamage();
    void ComputeDPS();
    // Also refreshes the damage per second when the interval changes.
    void ComputeAttackInterval();
    void ComputeAttackRange();
    void ComputeCriticalChance();
    void ComputeCriticalMultiplier();
    void ComputeUpgradeCost();
    void ComputeEnhanceCost();
    void UpdateDisplayName();
    // Critical multiplier, output damage, damage per second.
    void ComputeDamage();
    // Every statistic again, as Initialize computes them (the display name aside): what a change of
    // the player-wide terms or of the global damage bonus asks of each owned tower.
    void ComputeStatistics();
    // What the tower was initialised with: its tables and where its player-wide bonuses go; null before.
    ITowerContext* Context() const { return context; }

    // --- Skill hooks -------------------------------------------------------------------------
    void SetSkill(std::unique_ptr<ITowerSkill> skill) { skillInstance = std::move(skill); }
    ITowerSkill* SkillInstance() const { return skillInstance.get(); }
    // Takes a new instance of the kind's skill from the tables' skill catalogue (nothing without one).
    void BindSkill();
    void InitializeSkill();
    void LevelUpSkill(std::int32_t increase);
    // `trigger` is the value of the skill framework's SkillActivationTrigger.
    bool CanTriggerSkill(std::int32_t trigger) const;

    // Sort order: higher rarity, then higher level, then higher rank, then the name later in text
    // order first. A missing other record sorts after this one.
    int CompareTo(const TowerData* other) const;

    Tavrel::Engine::Event<> OnLevelChanged;
    Tavrel::Engine::Event<> OnGradeChanged;
    Tavrel::Engine::Event<> OnRankChanged;
    Tavrel::Engine::Event<> OnDamageChanged;
    Tavrel::Engine::Event<> OnAttackIntervalChanged;
    Tavrel::Engine::Event<> OnRangeChanged;
    Tavrel::Engine::Event<> OnSplashRangeChanged;

private:
    friend void to_json(Tavrel::Engine::Json& json, const TowerData& tower);
    friend TowerData ReadTowerData(const Tavrel::Engine::JsonReader& reader, std::vector<std::string>& problems);

    const TowerModifiers& Player() const;
    const TowersDataBank* Bank() const;
    void ApplyTraitEffect(TowerTraitBonusType type, float bonus);
    void ApplyPlayerBonus(PlayerBonusType type, float value);
    void RefreshCriticalDamage() { outputCriticalDamage = outputDamage * criticalMultiplier; }
    static bool GrantsEnhancement(std::int32_t enhancementRank) {
        return enhancementRank >= kFirstEnhancementRank && enhancementRank <= kLastEnhancementRank;
    }

    // Saved with the profile.
    std::string name;
    std::int32_t pieces = 0;
    std::int32_t level = 1;
    std::int32_t grade = 1;
    std::int32_t rank = 0;
    std::int32_t tier = 1;
    std::vector<TowerTrait> traits;
    Big baseDamage = Big::One;

    // Rebuilt at run time.
    float baseDamageModifier = 1.0f;
    float outputDamageModifier = 1.0f;
    float outputDamageBossModifier = 1.0f;
    float outputDamageCommonModifier = 1.0f;
    float outputDamageMaxHPModifier = 0.0f;
    float outputDamageRemainingHPModifier = 0.0f;
    Big outputDamage = Big::One;
    Big outputCriticalDamage = Big::One;
    Big damagePerSecond = Big::One;
    float attackInterval = 1.0f;
    float attackSpeedModifier = 2.0f;
    float range = 1.0f;
    float rangeIncrease = 0.0f;
    float rangeModifier = 1.0f;
    float criticalChance = 0.0f;
    float criticalChanceModifier = 0.0f;
    float criticalMultiplier = 0.0f;
    float criticalMultiplierModifier = 0.0f;
    Big upgradeCost = Big::Zero;
    Big enhanceCost = Big::Zero;
    const BaseTowerData* baseTowerData = nullptr;
    std::string displayName;
    mutable std::string displayTypes;
    std::vector<std::string> affectedSkills;

    ITowerContext* context = nullptr;
    std::unique_ptr<ITowerSkill> skillInstance;
};

// The saved form: {"name", "pieces", "level", "grade", "rank", "traits", "baseDamage"} in that order.
void to_json(Tavrel::Engine::Json& json, const TowerData& tower);
// Reads the saved form over the defaults (missing members keep them); a level or grade below 1 or a
// negative rank is an error naming its path. Negative pieces are named in `problems` and go on as 0.
// The grade's upper bound, the kind's last grade, is held once the kind is known (the profile's
// rebuild of its towers).
TowerData ReadTowerData(const Tavrel::Engine::JsonReader& reader, std::vector<std::string>& problems);

}  // namespace Tavrel::K590::Data::Tower
