// The owned tower's statistics, its progression steps, the bonuses of its traits and enhancements,
// its sort order and its saved form.
#include "game/data/tower/TowerData.h"

#include "engine/random/Random.h"
#include "game/data/colors/TowerRarityColor.h"
#include "game/data/colors/TowerTypeColor.h"
#include "game/data/tower/DamageData.h"
#include "game/data/tower/EnhanceCostData.h"
#include "game/data/tower/ITowerSkillSource.h"
#include "game/data/tower/LevelUpCostData.h"
#include "game/data/tower/TowersDataBank.h"
#include "game/persistence/StoredRecord.h"

#include <limits>
#include <stdexcept>

namespace Tavrel::K590::Data::Tower {

namespace {

// Player(), Skill() and Enhancements() return references, so a tower without a context or kind
// needs these long-lived objects to refer to. A local temporary would dangle.
const TowerModifiers kNeutralModifiers{};
const std::string kEmptyText;
const std::vector<BaseEnhancementData> kNoEnhancements;

// Built on first use and kept for the rest of the run, so a tower without tables still gets a
// colour scheme by reference.
const Colors::TowerRarityColor& DefaultRarityColors() {
    static const Colors::TowerRarityColor colors;
    return colors;
}

const Colors::TowerTypeColor& DefaultTypeColors() {
    static const Colors::TowerTypeColor colors;
    return colors;
}

}  // namespace

const TowerModifiers& TowerData::Player() const { return context ? context->PlayerModifiers() : kNeutralModifiers; }

const TowersDataBank* TowerData::Bank() const { return context ? context->Tables().towersDataBank : nullptr; }

const std::string& TowerData::Skill() const { return baseTowerData ? baseTowerData->Skill() : kEmptyText; }

const std::vector<BaseEnhancementData>& TowerData::Enhancements() const {
    return baseTowerData ? baseTowerData->Enhancements() : kNoEnhancements;
}

// The tier is not moved along: Initialize derives it from the grade, so a grade stored here
// reaches the tier, the damage and the skill when Initialize next runs.
void TowerData::SetGrade(std::int32_t value) {
    if (value == grade) return;
    grade = value;
    OnGradeChanged.Raise();
}

const std::string& TowerData::DisplayTypes() const {
    // An empty string marks the text as not built yet. Once built it is kept, so a later change of
    // the colour scheme does not show in it.
    if (displayTypes.empty()) {
        const auto* colors = context ? context->Tables().towerTypeColors : nullptr;
        displayTypes = (colors ? *colors : DefaultTypeColors()).ConstructDisplayString(Types());
    }
    return displayTypes;
}

// Stores the value alone. Critical damage and damage per second follow in ComputeOutputDamage,
// which also overwrites whatever was set here.
void TowerData::SetDamage(const Big& value) {
    if (value == outputDamage) return;
    outputDamage = value;
    OnDamageChanged.Raise();
}

bool TowerData::IsDealCriticalDamage(Tavrel::Engine::Random& random) const {
    // Returning before the draw leaves the random sequence untouched for towers that cannot deal
    // critical hits, which matters wherever a sequence has to be repeatable.
    if (criticalChance <= 0.0f) return false;
    return random.Value() <= criticalChance;
}

TowerData::Big TowerData::RollDamage(Tavrel::Engine::Random& random) const {
    bool critical = false;
    return RollDamage(random, critical);
}

TowerData::Big TowerData::RollDamage(Tavrel::Engine::Random& random, bool& critical) const {
    critical = IsDealCriticalDamage(random);
    return critical ? outputCriticalDamage : outputDamage;
}

void TowerData::SetAttackInterval(float value) {
    // Also catches NaN.
    if (!(value >= kMinimumAttackInterval)) value = kMinimumAttackInterval;
    // Compared after the clamp, so requests of 0.03 and then 0.01 both end at 0.05 and the event
    // is raised for the first at most.
    if (value == attackInterval) return;
    attackInterval = value;
    OnAttackIntervalChanged.Raise();
}

void TowerData::SetRange(float value) {
    if (value == range) return;
    range = value;
    OnRangeChanged.Raise();
}

// --- Modifiers ----------------------------------------------------------------------------------

void TowerData::SetBaseDamageModifier(float value) {
    if (value == baseDamageModifier) return;
    baseDamageModifier = value;
    // The base modifier enters in the output formula, not in baseDamage, so baseDamage stays free
    // of bonuses and need not be computed again.
    ComputeOutputDamage();
}

void TowerData::SetOutputDamageModifier(float value) {
    if (value == outputDamageModifier) return;
    outputDamageModifier = value;
    ComputeOutputDamage();
}

void TowerData::SetAttackSpeedModifier(float value) {
    // Lower is faster here: the modifier starts at 2 and speed bonuses are subtracted from it,
    // because ComputeAttackInterval multiplies by half of it.
    if (value == attackSpeedModifier) return;
    attackSpeedModifier = value;
    ComputeAttackInterval();
}

void TowerData::SetRangeModifier(float value) {
    if (value == rangeModifier) return;
    rangeModifier = value;
    ComputeAttackRange();
}

void TowerData::SetRangeIncrease(float value) {
    if (value == rangeIncrease) return;
    rangeIncrease = value;
    ComputeAttackRange();
}

void TowerData::SetCriticalChanceModifier(float value) {
    if (value == criticalChanceModifier) return;
    criticalChanceModifier = value;
    ComputeCriticalChance();
}

void TowerData::SetCriticalMultiplierModifier(float value) {
    if (value == criticalMultiplierModifier) return;
    criticalMultiplierModifier = value;
    ComputeCriticalMultiplier();
}

// --- Statistics ---------------------------------------------------------------------------------

void TowerData::ComputeBaseDamage() {
    // Without a kind or a damage table the last value stays, which for a loaded tower is the saved
    // base damage.
    if (!baseTowerData || !context || !context->Tables().towerDamageData) return;
    baseDamage = context->Tables().towerDamageData->GetBaseDamage(level, rank, tier, baseTowerData->Damage());
}

void TowerData::ComputeOutputDamage() {
    if (!baseTowerData) return;
    // A bonus of 1 stands in without a context, as the factor that changes nothing.
    const float globalBonus = context ? context->GlobalDamageBonus() : 1.0f;
    SetDamage(DamageData::GetOutputDamage(baseDamage, baseDamageModifier, outputDamageModifier, globalBonus,
                                          Player().overclockPercentage));
    // Critical damage and damage per second both derive from outputDamage, so they are refreshed
    // after SetDamage has stored it.
    RefreshCriticalDamage();
    ComputeDPS();
}

void TowerData::ComputeDPS() {
    if (!baseTowerData) return;
    // The division relies on SetAttackInterval holding the interval at 0.05 or more. A hit of 100
    // every 0.5 seconds gives 200; critical hits are not counted in.
    damagePerSecond = outputDamage / attackInterval;
}

void TowerData::ComputeAttackInterval() {
    if (!baseTowerData) return;
    const auto& player = Player();
    // The tower's and the player's speed bonuses add up before the halving, then quickenPercentage
    // divides. A kind at 2 s with modifier 1.8, a player term of 0.3 and quicken 1.5 gives 2 ×
    // (1.5 × 0.5) / 1.5 = 1 s. With no bonuses the factor is 2 × 0.5 = 1, the authored interval.
    const float interval =
        baseTowerData->AttackInterval() * ((attackSpeedModifier - player.attackSpeedModifier) * 0.5f) / player.quickenPercentage;
    const float before = attackInterval;
    SetAttackInterval(interval);
    // Compares what was stored, not what was asked for: a request clamped to the interval already
    // held leaves the damage per second valid.
    if (attackInterval != before) ComputeDPS();
}

void TowerData::ComputeAttackRange() {
    if (!baseTowerData) return;
    // The flat increase is added before both multipliers, so they scale it too: range 40 with
    // increase 10 and modifier 1.2 gives 60 when the player's modifier is 1.
    SetRange((static_cast<float>(baseTowerData->Range()) + rangeIncrease) * rangeModifier * Player().rangeModifier);
}

void TowerData::ComputeCriticalChance() {
    if (!baseTowerData) return;
    // All four terms are added, none multiplies another, and the sum is not clamped. A kind's 0.05
    // with a 0.1 bonus gives 0.15.
    const auto& player = Player();
    criticalChance =
        baseTowerData->CriticalChance() + criticalChanceModifier + player.criticalChanceModifier + player.moralePercentage;
    RefreshCriticalDamage();
}

void TowerData::ComputeCriticalMultiplier() {
    if (!baseTowerData) return;
    // Bonuses add to the authored multiplier instead of scaling it: 2 with a bonus of 0.5 is 2.5,
    // so a normal hit of 100 becomes a critical hit of 250.
    criticalMultiplier = baseTowerData->CriticalMultiplier() + criticalMultiplierModifier + Player().criticalDamageModifier;
    RefreshCriticalDamage();
}

void TowerData::ComputeUpgradeCost() {
    if (!baseTowerData || !context || !context->Tables().towerLevelUpCost) return;
    // The price depends on level and tier, not on rank, so each operation that moves either of
    // those two has to call this again.
    upgradeCost = context->Tables().towerLevelUpCost->ComputeUpgradeCostForLevel(level, tier, baseTowerData->UpgradeCost());
}

void TowerData::ComputeEnhanceCost() {
    if (!baseTowerData || !context || !context->Tables().towerEnhanceCost) return;
    const auto& costs = *context->Tables().towerEnhanceCost;
    // Rank is the one tower value that enters this price, so RankUp refreshes it while level,
    // grade and tier changes leave it alone.
    enhanceCost = costs.ComputeEnhanceCostForRank(rank, costs.GetBaseEnhanceCost());
}

void TowerData::UpdateDisplayName() {
    const auto* colors = context ? context->Tables().towerRarityColors : nullptr;
    displayName = (colors ? *colors : DefaultRarityColors()).ConstructDisplayString(this);
}

void TowerData::ComputeDamage() {
    ComputeCriticalMultiplier();
    ComputeOutputDamage();
    ComputeDPS();
}

// Order matters: the base damage must be ready before the output damage that is built on it, and
// the interval before the damage per second. The modifiers themselves are read, not reset, so this
// can run any number of times.
void TowerData::ComputeStatistics() {
    ComputeAttackInterval();
    ComputeAttackRange();
    ComputeCriticalChance();
    ComputeCriticalMultiplier();
    ComputeBaseDamage();
    ComputeOutputDamage();
    ComputeUpgradeCost();
    ComputeEnhanceCost();
}

// --- Operations ---------------------------------------------------------------------------------

void TowerData::Initialize(const BaseTowerData* baseData, ITowerContext& context_) {
    // The context is set first because BindSkill and the computations below reach their tables and
    // the player's modifiers through it.
    context = &context_;
    baseTowerData = baseData;
    if (!baseTowerData) return;
    name = baseTowerData->Name();
    BindSkill();
    // The tier starts again from rarity plus grade: a Mystical tower (5) at grade 2 stands at 7.
    // Tiers gained from TierUp enhancements are dropped here and come back through
    // InitializeBonus.
    tier = static_cast<std::int32_t>(baseTowerData->Rarity()) + grade;
    ComputeAttackInterval();
    ComputeCriticalChance();
    ComputeCriticalMultiplier();
    UpdateDisplayName();
    ComputeAttackRange();
    ComputeCriticalChance();
    ComputeCriticalMultiplier();
    ComputeBaseDamage();
    ComputeOutputDamage();
    ComputeDPS();
    ComputeUpgradeCost();
    ComputeEnhanceCost();
}

// Bonuses are added onto the current modifiers, which Initialize does not reset, so a second run
// on the same record would count each of them twice, the player-wide ones included.
void TowerData::InitializeBonus() {
    if (!baseTowerData) return;
    // Set up before the enhancements, so that a SkillCooldown enhancement acts on a skill already
    // initialised at the tower's grade.
    InitializeSkill();
    for (const auto& trait : traits) ApplyTraitBonus(&trait);
    if (rank < kFirstEnhancementRank) return;
    for (const auto& enhancement : baseTowerData->Enhancements()) {
        // Stopping at the first rank above the tower's own relies on the kind listing its
        // enhancements in ascending rank.
        if (enhancement.Rank() > rank) break;
        if (GrantsEnhancement(enhancement.Rank())) ApplyEnhanceBonus(&enhancement);
    }
}

void TowerData::LevelUp(Tavrel::Engine::Random& random, std::int32_t increase) {
    if (!CanLevelUp(increase)) return;
    const std::int32_t previous = level;
    level += increase;
    if (const auto* bank = Bank()) {
        // Starts at the first multiple of 25 above the old level, so a milestone already reached
        // is not granted again. From 20 to 80 it grants 25, 50 and 75; from 25 to 26 the first
        // candidate is 50 and nothing is granted.
        for (std::int32_t milestone = (previous / 25 + 1) * 25; milestone <= level; milestone += 25) {
            ApplyTowerTraits(bank->GetTrait(milestone, random));
        }
    }
    // Runs after the traits, so the final figures hold both the new level and the new modifiers,
    // and listeners of OnLevelChanged find them complete.
    ComputeBaseDamage();
    ComputeOutputDamage();
    ComputeDPS();
    ComputeUpgradeCost();
    OnLevelChanged.Raise();
}

void TowerData::RankUp(std::int32_t increase) {
    if (!CanRankUp(increase)) return;
    const std::int32_t previous = rank;
    rank += increase;
    // Needs the new rank already stored, since it grants from just above `previous` up to `rank`.
    // It also comes before the computations because a TierUp enhancement changes the tier they
    // use.
    CheckForEnhancementBonus(previous);
    ComputeBaseDamage();
    ComputeOutputDamage();
    ComputeDPS();
    ComputeEnhanceCost();
    UpdateDisplayName();
    OnRankChanged.Raise();
}

void TowerData::CheckForEnhancementBonus(std::int32_t previousRank) {
    if (!baseTowerData) return;
    for (const auto& enhancement : baseTowerData->Enhancements()) {
        if (enhancement.Rank() > rank) break;
        // Strictly above the previous rank: going from 25 to 60 grants 50 but not 25 again, and
        // from 20 to 60 grants both.
        if (enhancement.Rank() > previousRank && GrantsEnhancement(enhancement.Rank())) ApplyEnhanceBonus(&enhancement);
    }
}

void TowerData::GradeUp() {
    if (!CanGradeUp()) return;
    ++grade;
    // Moved by one instead of derived again from rarity and grade, so tiers gained from
    // enhancements are kept.
    ++tier;
    ComputeBaseDamage();
    ComputeOutputDamage();
    ComputeDPS();
    ComputeUpgradeCost();
    // The live skill instance is raised by the same step as the grade; after a reload
    // InitializeSkill hands it the whole grade instead.
    LevelUpSkill(1);
    OnGradeChanged.Raise();
}

// The added tiers are not saved. They last until Initialize sets the tier again, so a lasting gain
// has to come from something InitializeBonus applies anew.
void TowerData::TierUp(std::int32_t increase) {
    tier += increase;
    ComputeBaseDamage();
    ComputeOutputDamage();
    ComputeDPS();
    ComputeUpgradeCost();
}

// Traits are matched by name, which keeps one entry per trait however often it is drawn. Null, as
// when a draw yields nothing, is ignored.
void TowerData::ApplyTowerTraits(const BaseTowerTraitData* trait) {
    if (!trait) return;
    for (auto& held : traits) {
        if (held.TraitName() == trait->Name()) {
            // Counted once more, so that a reload (value × times) gives the same bonus.
            held.SetTimes(held.Times() + 1.0f);
            // Adds this one grant, not the whole bonus. With value 0.1 held twice, 0.2 is already
            // active and becomes 0.3; ApplyTraitBonus would add another 0.3 on top.
            ApplyTraitEffect(trait->Type(), trait->Value());
            return;
        }
    }
    AddNewTrait(trait);
}

// Does not look for an entry of the same name; ApplyTowerTraits does that first. The pointer to
// the new element is used at once, before the vector can grow and move it.
void TowerData::AddNewTrait(const BaseTowerTraitData* trait) {
    if (!trait) return;
    traits.emplace_back(trait);
    ApplyTraitBonus(&traits.back());
}

void TowerData::ApplyTraitBonus(const TowerTrait* trait) {
    if (!trait || trait->Times() <= 0.0f) return;
    const auto* data = trait->BaseData(Bank());
    // A trait the bank does not know stays in the list, and so in the save, but has no effect.
    if (!data) return;
    ApplyTraitEffect(data->Type(), trait->Bonus(Bank()));
}

// Each kind adds its bonus to one modifier: the tower's own through a setter, which recomputes the
// statistic, or the player's through the context. The range modifier, for example, goes from 1 to
// 1.1 with a bonus of 0.1.
void TowerData::ApplyTraitEffect(TowerTraitBonusType type, float bonus) {
    switch (type) {
        case TowerTraitBonusType::None: return;
        case TowerTraitBonusType::BaseRange: SetRangeModifier(rangeModifier + bonus); return;
        case TowerTraitBonusType::BonusDamage: SetOutputDamageModifier(outputDamageModifier + bonus); return;
        case TowerTraitBonusType::CriticalChance: SetCriticalChanceModifier(criticalChanceModifier + bonus); return;
        case TowerTraitBonusType::CriticalDamage: SetCriticalMultiplierModifier(criticalMultiplierModifier + bonus); return;
        case TowerTraitBonusType::BaseDamageForAll: ApplyPlayerBonus(PlayerBonusType::DamageModifier, bonus); return;
        case TowerTraitBonusType::MaxMana: ApplyPlayerBonus(PlayerBonusType::MaxManaModifier, bonus); return;
        case TowerTraitBonusType::ManaRegen: ApplyPlayerBonus(PlayerBonusType::ManaRegenModifier, bonus); return;
        case TowerTraitBonusType::BaseDamage: SetBaseDamageModifier(baseDamageModifier + bonus); return;
        case TowerTraitBonusType::GoldDrop: ApplyPlayerBonus(PlayerBonusType::GoldDropModifier, bonus); return;
        case TowerTraitBonusType::ResetMedal: ApplyPlayerBonus(PlayerBonusType::MedalModifier, bonus); return;
        case TowerTraitBonusType::ChestGoldDrop: ApplyPlayerBonus(PlayerBonusType::GoldPurchaseModifier, bonus); return;
    }
    throw std::invalid_argument("Not supported tower trait type = " + std::to_string(static_cast<std::int32_t>(type)));
}

void TowerData::ApplyPlayerBonus(PlayerBonusType type, float value) {
    // Without a context a player-wide bonus has nowhere to go and is dropped.
    if (context) context->ApplyPlayerBonus(type, value);
}

void TowerData::ApplyEnhanceBonus(const BaseEnhancementData* enhancement) {
    if (!enhancement) return;
    const float value = enhancement->Value();
    const auto type = enhancement->GetEnhancementType();
    switch (type) {
        case EnhancementType::None:
        // These kinds are described but have no effect yet.
        case EnhancementType::BaseDamageByWave:
        case EnhancementType::PoisonDamage:
        case EnhancementType::OutputDamagePerKill:
        case EnhancementType::MultiHit:
        case EnhancementType::ManaRegen:
        case EnhancementType::SplashRange:
        case EnhancementType::SkillDuration: return;
        // Modifiers that depend on the target are just summed here. They are not part of
        // outputDamage, so nothing is recomputed; they are read through their own accessors.
        case EnhancementType::NormalEnemyDamage: outputDamageCommonModifier += value; return;
        case EnhancementType::BossEnemyDamage: outputDamageBossModifier += value; return;
        case EnhancementType::BaseDamage: SetBaseDamageModifier(baseDamageModifier + value); return;
        case EnhancementType::OutputDamageAll: ApplyPlayerBonus(PlayerBonusType::DamageModifier, value); return;
        case EnhancementType::MaxHPDamage: outputDamageMaxHPModifier += value; return;
        case EnhancementType::RemainHPDamage: outputDamageRemainingHPModifier += value; return;
        // Raises the tier without the grade, so the skill level and the evolution points required
        // stay as they are.
        case EnhancementType::TierUp: TierUp(1); return;
        // Subtracted, since a lower modifier means a shorter interval: 0.2 takes it from 2 to 1.8,
        // which is 0.9 of the authored interval when the player adds nothing.
        case EnhancementType::AttackSpeed: SetAttackSpeedModifier(attackSpeedModifier - value); return;
        case EnhancementType::AttackSpeedAll: ApplyPlayerBonus(PlayerBonusType::AttackSpeedModifier, value); return;
        // Adds flat range before the multipliers, unlike the BaseRange trait, which raises the
        // multiplier itself.
        case EnhancementType::Range: SetRangeIncrease(rangeIncrease + value); return;
        case EnhancementType::RangeAll: ApplyPlayerBonus(PlayerBonusType::RangeModifier, value); return;
        case EnhancementType::CriticalChance: SetCriticalChanceModifier(criticalChanceModifier + value); return;
        case EnhancementType::CriticalChanceAll: ApplyPlayerBonus(PlayerBonusType::CriticalChanceModifier, value); return;
        // Goes to the percentage modifier, whereas the MaxMana trait feeds MaxManaModifier with
        // points.
        case EnhancementType::MaxMana: ApplyPlayerBonus(PlayerBonusType::MaxManaPercentageModifier, value); return;
        case EnhancementType::Medal: ApplyPlayerBonus(PlayerBonusType::MedalModifier, value); return;
        case EnhancementType::GoldDrop: ApplyPlayerBonus(PlayerBonusType::GoldDropModifier, value); return;
        case EnhancementType::GameSpeed: ApplyPlayerBonus(PlayerBonusType::GameSpeedBonus, value); return;
        case EnhancementType::CriticalDamage: SetCriticalMultiplierModifier(criticalMultiplierModifier + value); return;
        case EnhancementType::SkillCooldown:
            // The reduction lives in the current skill instance. When BindSkill replaces that
            // instance it is gone until the enhancements are applied again.
            if (skillInstance) skillInstance->DecreaseCooldown(value);
            return;
    }
    throw std::invalid_argument(std::to_string(static_cast<std::int32_t>(type)) + " is not supported");
}

// --- Skill hooks --------------------------------------------------------------------------------

void TowerData::BindSkill() {
    // A fresh instance every time, so initialising the tower again never adds the grade twice.
    const auto* skills = context ? context->Tables().towerSkills : nullptr;
    if (skills == nullptr || !baseTowerData || !baseTowerData->HasSkill()) return;
    if (auto skill = skills->CreateSkill(baseTowerData->Skill())) SetSkill(std::move(skill));
}

void TowerData::InitializeSkill() {
    if (skillInstance) skillInstance->Initialize(grade);
}

void TowerData::LevelUpSkill(std::int32_t increase) {
    if (skillInstance) skillInstance->LevelUp(increase);
}

bool TowerData::CanTriggerSkill(std::int32_t trigger) const {
    // A skill waiting for a different trigger is turned down without being asked whether it is
    // ready.
    if (!skillInstance || skillInstance->Trigger() != trigger) return false;
    return skillInstance->CanTrigger();
}

// --- Order and saved form -----------------------------------------------------------------------

int TowerData::CompareTo(const TowerData* other) const {
    if (!other) return 1;
    // Gives -1, 0 or 1 without subtracting, so it cannot overflow. The calls below pass the other
    // tower's value first, which makes the order descending: level 30 against 20 compares (20, 30)
    // and yields -1, placing this tower first.
    const auto compare = [](auto a, auto b) { return (a > b) - (a < b); };
    const auto mine = static_cast<std::int32_t>(Rarity());
    const auto theirs = static_cast<std::int32_t>(other->Rarity());
    if (mine != theirs) return compare(theirs, mine);
    if (level != other->level) return compare(other->level, level);
    if (rank != other->rank) return compare(other->rank, rank);
    return compare(other->name.compare(name), 0);
}

// Tier, modifiers and the other statistics are left out because Initialize and InitializeBonus
// rebuild them from the grade, the traits and the rank.
void to_json(Tavrel::Engine::Json& json, const TowerData& tower) {
    json = Tavrel::Engine::Json::object();
    json["name"] = tower.name;
    json["pieces"] = tower.pieces;
    json["level"] = tower.level;
    json["grade"] = tower.grade;
    json["rank"] = tower.rank;
    auto traits = Tavrel::Engine::Json::array();
    for (const auto& trait : tower.traits) {
        Tavrel::Engine::Json item;
        to_json(item, trait);
        traits.push_back(std::move(item));
    }
    json["traits"] = std::move(traits);
    Tavrel::Engine::Json damage;
    to_json(damage, tower.baseDamage);
    json["baseDamage"] = std::move(damage);
}

// The result is not bound to a kind yet: its tier and statistics are defaults until Initialize
// runs, and the traits read here take effect in InitializeBonus.
TowerData ReadTowerData(const Tavrel::Engine::JsonReader& reader, std::vector<std::string>& problems) {
    reader.ExpectObject();
    TowerData tower;
    tower.name = reader.GetString("name", tower.name);
    tower.pieces = Persistence::NumberInRange(reader, "pieces", tower.pieces, 0, std::numeric_limits<std::int32_t>::max(), problems);
    tower.level = reader.GetInt("level", tower.level);
    // The upper bounds on level and rank also keep the room left that CanLevelUp and CanRankUp
    // compute from going negative.
    if (tower.level < 1 || tower.level > TowerData::kMaxLevel) reader["level"].Fail("must be from 1 to " + std::to_string(TowerData::kMaxLevel));
    tower.grade = reader.GetInt("grade", tower.grade);
    if (tower.grade < 1) reader["grade"].Fail("must be at least 1");
    tower.rank = reader.GetInt("rank", tower.rank);
    if (tower.rank < 0 || tower.rank > TowerData::kMaxRank) reader["rank"].Fail("must be from 0 to " + std::to_string(TowerData::kMaxRank));
    if (const auto traits = reader.Find("traits")) {
        for (const auto& element : traits->Elements()) tower.traits.push_back(ReadTowerTrait(element));
    }
    // Initialize replaces this value whenever the damage table is present, so it counts only for a
    // tower that has no table to compute from.
    if (const auto damage = reader.Find("baseDamage")) tower.baseDamage = Tavrel::Common::Numerics::ReadBig(*damage);
    return tower;
}

}  // namespace Tavrel::K590::Data::Tower
