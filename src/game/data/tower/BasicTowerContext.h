// A self-contained ITowerContext: the tables, a global damage bonus and player-wide modifiers held
// in plain fields, and the player bonuses the towers send summed up by kind. It serves the data
// checker, tests and benchmarks, where there is no player controller.
#pragma once

#include "game/data/tower/ITowerContext.h"

#include <array>
#include <vector>

namespace Tavrel::K590::Data::Tower {

class TowerData;

class BasicTowerContext final : public ITowerContext {
public:
    BasicTowerContext() = default;
    explicit BasicTowerContext(const TowerTables& tables) : tables(tables) {}

    const TowerTables& Tables() const override { return tables; }
    // The set bonus plus every DamageModifier bonus received.
    float GlobalDamageBonus() const override { return globalDamageBonus + Total(PlayerBonusType::DamageModifier); }
    const TowerModifiers& PlayerModifiers() const override { return modifiers; }
    // Sums the bonus; the player-wide tower terms and the damage bonus also recompute every tracked tower.
    void ApplyPlayerBonus(PlayerBonusType type, float value) override;

    void SetTables(const TowerTables& value) { tables = value; }
    void SetGlobalDamageBonus(float value);
    TowerModifiers& Modifiers() { return modifiers; }
    float Total(PlayerBonusType type) const { return totals[static_cast<std::size_t>(type)]; }

    // Towers that follow the player-wide terms (they must outlive this context or be untracked).
    void Track(TowerData& tower) { towers.push_back(&tower); }
    void Untrack() { towers.clear(); }
    // Every tracked tower recomputes every statistic.
    void ComputeAll();

private:
    TowerTables tables;
    float globalDamageBonus = 1.0f;
    TowerModifiers modifiers;
    std::array<float, 12> totals{};
    std::vector<TowerData*> towers;
};

}  // namespace Tavrel::K590::Data::Tower
