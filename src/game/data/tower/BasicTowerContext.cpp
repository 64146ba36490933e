// The self-contained tower context: summing player bonuses and recomputing its towers.
#include "game/data/tower/BasicTowerContext.h"

#include "game/data/tower/TowerData.h"

namespace Tavrel::K590::Data::Tower {

// Adds up player bonuses by kind and has the tracked towers recompute the statistic a bonus
// touches. Totals and modifiers are changed before the towers are called, so a recomputation that
// reads this context sees the new values.
void BasicTowerContext::ApplyPlayerBonus(PlayerBonusType type, float value) {
    totals[static_cast<std::size_t>(type)] += value;
    switch (type) {
        case PlayerBonusType::AttackSpeedModifier:
            modifiers.attackSpeedModifier += value;
            for (auto* tower : towers) tower->ComputeAttackInterval();
            break;
        case PlayerBonusType::RangeModifier:
            // Bonuses add up and do not compound: from 1, two of 0.2 give 1.4.
            modifiers.rangeModifier += value;
            for (auto* tower : towers) tower->ComputeAttackRange();
            break;
        case PlayerBonusType::CriticalChanceModifier:
            modifiers.criticalChanceModifier += value;
            for (auto* tower : towers) tower->ComputeCriticalChance();
            break;
        // No modifier field is needed, as GlobalDamageBonus() adds this kind's total itself.
        case PlayerBonusType::DamageModifier:
            for (auto* tower : towers) tower->ComputeDamage();
            break;
        default: break;
    }
}

// Replaces only the set part; with 0.5 received as bonuses, setting 2 gives 2.5.
void BasicTowerContext::SetGlobalDamageBonus(float value) {
    globalDamageBonus = value;
    for (auto* tower : towers) tower->ComputeDamage();
}

// Needed after changes through Modifiers() or SetTables(), which recompute nothing themselves.
void BasicTowerContext::ComputeAll() {
    for (auto* tower : towers) tower->ComputeStatistics();
}

}  // namespace Tavrel::K590::Data::Tower
