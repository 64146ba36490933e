// The player-wide terms every owned tower computes with: the modifiers that traits, enhancements and
// tower skills add to (attack speed, range, critical hits, damage, gold drop, mana, medals), the
// running skills' effects, and the global damage bonus with the running damage boost's share.
// Writing a different value recomputes what depends on it. The owned towers read it as their context.
#pragma once

#include "engine/core/Event.h"
#include "game/data/tower/ITowerContext.h"
#include "game/player/ProfileStore.h"

namespace Tavrel::K590::Player {

class PlayerWideModifiers final : public Data::Tower::ITowerContext {
public:
    PlayerWideModifiers(ProfileStore& profiles, const Data::Tower::TowerTables& tables) : profiles(profiles), tables(tables) {}
    PlayerWideModifiers(const PlayerWideModifiers&) = delete;
    PlayerWideModifiers& operator=(const PlayerWideModifiers&) = delete;

    // Back to the initial values before a profile's towers add their bonuses again; the running
    // skills' effects stay, as they are no tower bonuses.
    void Reset();

    float DamageModifier() const;
    void SetDamageModifier(float value);
    float AttackSpeedModifier() const { return modifiers.attackSpeedModifier; }
    void SetAttackSpeedModifier(float value);
    float RangeModifier() const { return modifiers.rangeModifier; }
    void SetRangeModifier(float value);
    float CriticalChanceModifier() const { return modifiers.criticalChanceModifier; }
    void SetCriticalChanceModifier(float value);
    float CriticalDamageModifier() const { return modifiers.criticalDamageModifier; }
    void SetCriticalDamageModifier(float value);
    float GoldDropModifier() const;
    void SetGoldDropModifier(float value);
    float MaxManaModifier() const;
    void SetMaxManaModifier(float value);
    float MaxManaPercentageModifier() const;
    void SetMaxManaPercentageModifier(float value);
    float ManaRegenModifier() const;
    void SetManaRegenModifier(float value);
    float MedalModifier() const;
    void SetMedalModifier(float value);
    float GoldPurchaseModifier() const;
    void SetGoldPurchaseModifier(float value);

    // The effects of running player skills; the skills set them while they run.
    float GamblePercentage() const { return gamblePercentage; }
    void SetGamblePercentage(float value) { gamblePercentage = value; }
    float MoralePercentage() const { return modifiers.moralePercentage; }
    float OverclockPercentage() const { return modifiers.overclockPercentage; }
    float QuickenPercentage() const { return modifiers.quickenPercentage; }
    float RegenPercentage() const { return regenPercentage; }
    // Each owned tower recomputes what the effect feeds: critical chance; damage; attack speed.
    void SetMoralePercentage(float value);
    void SetOverclockPercentage(float value);
    void SetQuickenPercentage(float value);
    void SetRegenPercentage(float value) { regenPercentage = value; }

    // The profile's gold drop bonus plus the gold drop modifier.
    float GoldDropBonus() const;
    // The profile's medal bonus plus the medal modifier.
    float MedalBonus() const;
    // The profile's damage boost bonus plus the damage modifier.
    float DamageBonus() const;
    // The running damage boost's share of the global damage bonus; every owned tower recomputes.
    void SetBoostDamageBonus(float value);

    // What the owned towers read.
    const Data::Tower::TowerTables& Tables() const override { return tables; }
    // 1 + the damage bonus + the running damage boost's share.
    float GlobalDamageBonus() const override { return globalDamageBonus; }
    const Data::Tower::TowerModifiers& PlayerModifiers() const override { return modifiers; }
    void ApplyPlayerBonus(Data::Tower::PlayerBonusType type, float value) override;

    // A trait or enhancement changed the game speed bonus by this much; the game's boosts hold it.
    Tavrel::Engine::Event<float> OnGameSpeedBonus;

    // Every owned tower's damage again, with the global damage bonus worked out anew.
    void RecomputeDamage();

private:

    ProfileStore& profiles;
    Data::Tower::TowerTables tables;
    Data::Tower::TowerModifiers modifiers;
    float gamblePercentage = 0.0f;
    float regenPercentage = 1.0f;
    float boostDamageBonus = 0.0f;
    float globalDamageBonus = 1.0f;
};

}  // namespace Tavrel::K590::Player
