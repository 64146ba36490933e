// The player-wide terms and what recomputes when one changes.
#include "game/player/PlayerWideModifiers.h"

#include <stdexcept>
#include <string>

namespace Tavrel::K590::Player {

using Data::Tower::PlayerBonusType;

// Holds the player-wide bonus terms in two places: attack speed, range, critical hits and the
// running skills' percentages live here in the modifiers, while damage, gold, mana and medal terms
// live in the current profile. Bonuses enter through ApplyPlayerBonus, which adds to the present
// value and passes the sum to the matching setter. Setters for terms the towers compute with store
// first and then have the profile recompute the affected stat. The profile is looked up on every
// call and may be absent: terms held here are still stored, those held by the profile read as 0
// and writes to them are dropped.
void PlayerWideModifiers::Reset() {
    const float morale = modifiers.moralePercentage;
    const float overclock = modifiers.overclockPercentage;
    const float quicken = modifiers.quickenPercentage;
    // Clears every other field of the struct at once, so a running effect added to it later must
    // be saved and restored here as well. No tower stat is recomputed by this.
    modifiers = Data::Tower::TowerModifiers{};
    modifiers.moralePercentage = morale;
    modifiers.overclockPercentage = overclock;
    modifiers.quickenPercentage = quicken;
}

void PlayerWideModifiers::SetMoralePercentage(float value) {
    // Stored before the recompute, because the towers read it back through PlayerModifiers().
    // Unlike the modifier setters below, the three percentage setters recompute even when the
    // value is unchanged.
    modifiers.moralePercentage = value;
    if (auto* profile = profiles.Profile()) profile->ComputeCriticalChance();
}

void PlayerWideModifiers::SetOverclockPercentage(float value) {
    modifiers.overclockPercentage = value;
    if (auto* profile = profiles.Profile()) profile->ComputeDamage();
}

void PlayerWideModifiers::SetQuickenPercentage(float value) {
    modifiers.quickenPercentage = value;
    if (auto* profile = profiles.Profile()) profile->ComputeAttackInterval();
}

void PlayerWideModifiers::RecomputeDamage() {
    // Must be up to date before ComputeDamage runs, since towers read it through
    // GlobalDamageBonus(). The shares add up rather than multiply: a profile boost of 0.5, a
    // damage modifier of 0.25 and a running boost of 1.0 give 2.75. With no profile it is 1 plus
    // the running boost.
    globalDamageBonus = DamageBonus() + boostDamageBonus + 1.0f;
    if (auto* profile = profiles.Profile()) profile->ComputeDamage();
}

void PlayerWideModifiers::SetBoostDamageBonus(float value) {
    // Replaces the earlier share instead of adding to it, so passing 0 ends the boost.
    boostDamageBonus = value;
    RecomputeDamage();
}

float PlayerWideModifiers::DamageModifier() const {
    const auto* profile = profiles.Profile();
    return profile ? profile->DamageModifier() : 0.0f;
}

void PlayerWideModifiers::SetDamageModifier(float value) {
    auto* profile = profiles.Profile();
    // An equal value returns early, which spares every owned tower a recompute.
    if (!profile || value == profile->DamageModifier()) return;
    // The profile has to hold the new value first: RecomputeDamage reads it back through
    // DamageBonus().
    profile->SetDamageModifier(value);
    RecomputeDamage();
}

void PlayerWideModifiers::SetAttackSpeedModifier(float value) {
    if (value == modifiers.attackSpeedModifier) return;
    // Kept even without a profile, so towers computed later still pick it up.
    modifiers.attackSpeedModifier = value;
    if (auto* profile = profiles.Profile()) profile->ComputeAttackInterval();
}

void PlayerWideModifiers::SetRangeModifier(float value) {
    if (value == modifiers.rangeModifier) return;
    modifiers.rangeModifier = value;
    if (auto* profile = profiles.Profile()) profile->ComputeAttackRange();
}

void PlayerWideModifiers::SetCriticalChanceModifier(float value) {
    if (value == modifiers.criticalChanceModifier) return;
    modifiers.criticalChanceModifier = value;
    if (auto* profile = profiles.Profile()) profile->ComputeCriticalChance();
}

void PlayerWideModifiers::SetCriticalDamageModifier(float value) {
    if (value == modifiers.criticalDamageModifier) return;
    modifiers.criticalDamageModifier = value;
    // Critical damage feeds the damage computation, so this recomputes damage and not critical
    // chance. The global damage bonus does not depend on it and stays as it is.
    if (auto* profile = profiles.Profile()) profile->ComputeDamage();
}

// The terms the profile keeps: 0 until there is one.
float PlayerWideModifiers::GoldDropModifier() const {
    const auto* profile = profiles.Profile();
    return profile ? profile->GoldDropModifier() : 0.0f;
}
float PlayerWideModifiers::MaxManaModifier() const {
    const auto* profile = profiles.Profile();
    return profile ? profile->MaxManaModifier() : 0.0f;
}
float PlayerWideModifiers::MaxManaPercentageModifier() const {
    const auto* profile = profiles.Profile();
    return profile ? profile->MaxManaPercentageModifier() : 0.0f;
}
float PlayerWideModifiers::ManaRegenModifier() const {
    const auto* profile = profiles.Profile();
    return profile ? profile->ManaRegenModifier() : 0.0f;
}
float PlayerWideModifiers::MedalModifier() const {
    const auto* profile = profiles.Profile();
    return profile ? profile->MedalModifier() : 0.0f;
}
float PlayerWideModifiers::GoldPurchaseModifier() const {
    const auto* profile = profiles.Profile();
    return profile ? profile->GoldPurchaseModifier() : 0.0f;
}

void PlayerWideModifiers::SetGoldDropModifier(float value) {
    // The profile owns this term and the five after it, so they are handed on without a comparison
    // and no tower recompute is started from here.
    if (auto* profile = profiles.Profile()) profile->SetGoldDropModifier(value);
}
void PlayerWideModifiers::SetMaxManaModifier(float value) {
    if (auto* profile = profiles.Profile()) profile->SetMaxManaModifier(value);
}
void PlayerWideModifiers::SetMaxManaPercentageModifier(float value) {
    if (auto* profile = profiles.Profile()) profile->SetMaxManaPercentageModifier(value);
}
void PlayerWideModifiers::SetManaRegenModifier(float value) {
    if (auto* profile = profiles.Profile()) profile->SetManaRegenModifier(value);
}
void PlayerWideModifiers::SetMedalModifier(float value) {
    if (auto* profile = profiles.Profile()) profile->SetMedalModifier(value);
}
void PlayerWideModifiers::SetGoldPurchaseModifier(float value) {
    if (auto* profile = profiles.Profile()) profile->SetGoldPurchaseModifier(value);
}

float PlayerWideModifiers::GoldDropBonus() const {
    const auto* profile = profiles.Profile();
    // A plain sum with no 1 added, unlike the global damage bonus: 0.5 from the boost and 0.25
    // from the modifier give 0.75.
    return profile ? profile->GoldBoostBonus() + profile->GoldDropModifier() : 0.0f;
}

float PlayerWideModifiers::MedalBonus() const {
    const auto* profile = profiles.Profile();
    return profile ? profile->MedalBonus() + profile->MedalModifier() : 0.0f;
}

float PlayerWideModifiers::DamageBonus() const {
    const auto* profile = profiles.Profile();
    // Leaves out the running boost's share, which RecomputeDamage adds on top.
    return profile ? profile->DamageBoostBonus() + profile->DamageModifier() : 0.0f;
}

// The value is a change, not a new total: 0.25 applied to a modifier of 0.5 gives 0.75, and a
// negative value takes a bonus away again. Applying the same bonus twice counts it twice.
void PlayerWideModifiers::ApplyPlayerBonus(PlayerBonusType type, float value) {
    switch (type) {
        case PlayerBonusType::DamageModifier: SetDamageModifier(DamageModifier() + value); return;
        case PlayerBonusType::AttackSpeedModifier: SetAttackSpeedModifier(AttackSpeedModifier() + value); return;
        case PlayerBonusType::RangeModifier: SetRangeModifier(RangeModifier() + value); return;
        case PlayerBonusType::CriticalChanceModifier: SetCriticalChanceModifier(CriticalChanceModifier() + value); return;
        case PlayerBonusType::CriticalDamageModifier: SetCriticalDamageModifier(CriticalDamageModifier() + value); return;
        // Separate from MaxManaModifier below: the two are kept as different terms in the profile
        // and are not combined here.
        case PlayerBonusType::MaxManaPercentageModifier:
            SetMaxManaPercentageModifier(MaxManaPercentageModifier() + value);
            return;
        case PlayerBonusType::MaxManaModifier: SetMaxManaModifier(MaxManaModifier() + value); return;
        case PlayerBonusType::ManaRegenModifier: SetManaRegenModifier(ManaRegenModifier() + value); return;
        case PlayerBonusType::MedalModifier: SetMedalModifier(MedalModifier() + value); return;
        case PlayerBonusType::GoldDropModifier: SetGoldDropModifier(GoldDropModifier() + value); return;
        case PlayerBonusType::GoldPurchaseModifier: SetGoldPurchaseModifier(GoldPurchaseModifier() + value); return;
        // The game's boosts hold it; the speed follows on their next real-time tick.
        case PlayerBonusType::GameSpeedBonus: OnGameSpeedBonus.Raise(value); return;
    }
    // Every case above returns, so this is reached only by a value without a case, such as a
    // number cast to the enum. Throwing keeps such a bonus from being lost silently.
    throw std::invalid_argument("Not supported player bonus type = " + std::to_string(static_cast<std::int32_t>(type)));
}

}  // namespace Tavrel::K590::Player
