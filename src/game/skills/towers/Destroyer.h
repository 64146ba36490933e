// Destroyer: the player-wide critical chance rises by `critChance` and the critical damage by
// `critDamage` for the rest of the game. Each grows with the grade by its own step, in force as well.
#pragma once

#include "game/skills/towers/StatSkill.h"

#include <memory>

namespace Tavrel::K590::Data::Skills::Towers {

class Destroyer : public StatSkill {
public:
    Destroyer() = default;

    const char* KindName() const override { return "Destroyer"; }
    float CritChance() const { return critChance; }
    void SetCritChance(float value) { critChance = value; }
    float CritChanceIncrease() const { return critChanceIncrease; }
    void SetCritChanceIncrease(float value) { critChanceIncrease = value; }
    float CritDamage() const { return critDamage; }
    void SetCritDamage(float value) { critDamage = value; }
    float CritDamageIncrease() const { return critDamageIncrease; }
    void SetCritDamageIncrease(float value) { critDamageIncrease = value; }
    std::string Description() const override { return Describe({critChance * 100.0f, critDamage * 100.0f, Cooldown()}); }
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<Destroyer>(*this); }

protected:
    void Grow(std::int32_t levels) override;
    bool Apply(TowerController& owner) override;
    void Adjust(std::int32_t levels) override;
    // Adds the two amounts to the player-wide critical terms; false without a player.
    bool Change(float chance, float damage) const;

private:
    float critChance = 0.0f;
    float critChanceIncrease = 1.0f;
    float critDamage = 0.0f;
    float critDamageIncrease = 1.0f;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
