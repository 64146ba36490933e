// Reading and raising the profile's nine upgrade bonuses.
#include "game/player/Upgrades.h"

namespace Tavrel::K590::Player {

// Maps each upgrade kind to its bonus in the profile and applies purchases to it. Bonus is the
// single read path: CanUpgrade tests its value against the limits, and Upgrade adds one step to it
// and stores the sum through the matching setter. A new kind therefore needs a case in both
// switches.
float Upgrades::Bonus(UpgradeKind kind) const {
    const auto* profile = profiles.Profile();
    if (!profile) return 0.0f;
    switch (kind) {
        case UpgradeKind::DamageBoostUpgrade: return profile->DamageBoostBonus();
        case UpgradeKind::GoldBoostUpgrade: return profile->GoldBoostBonus();
        case UpgradeKind::MedalUpgrade: return profile->MedalBonus();
        case UpgradeKind::OfflineGoldUpgrade: return profile->OfflineGoldBonus();
        case UpgradeKind::ResetWaveUpgrade: return profile->ResetWaveBonus();
        case UpgradeKind::SkillCooldownUpgrade: return profile->SkillCoolDownBonus();
        case UpgradeKind::SkillDurationUpgrade: return profile->SkillDurationBonus();
        case UpgradeKind::SkillEffectUpgrade: return profile->SkillEffectBonus();
        case UpgradeKind::SkipWaveUpgrade: return profile->SkipWaveBonus();
    }
    return 0.0f;
}

bool Upgrades::CanUpgrade(const BaseUpgrade& upgrade) const {
    // The profile is tested first because Bonus answers 0 without one, which would look like an
    // upgrade not yet bought.
    if (!profiles.Profile() || upgrade.Kind() == UpgradeKind::ResetWaveUpgrade) return false;
    const float bonus = Bonus(upgrade.Kind());
    if (upgrade.IsAtCap(bonus)) return false;
    // The profile reads a skip-wave chance up to 1 and every other bonus up to kMaxBonus.
    const float limit = upgrade.Kind() == UpgradeKind::SkipWaveUpgrade ? 1.0f : PlayerData::kMaxBonus;
    // The whole step must fit; nothing is clamped. For skip-wave, 0.75 plus a step of 0.25 gives
    // 1.0 and passes, while 0.875 plus 0.25 gives 1.125 and is refused.
    return bonus + upgrade.IncreasedPercentage() <= limit;
}

bool Upgrades::Upgrade(const BaseUpgrade& upgrade) {
    if (!CanUpgrade(upgrade)) return false;
    // Safe to dereference, since CanUpgrade has just returned false for a missing profile.
    auto& profile = *profiles.Profile();
    // The setters take the new total, not the increase: 0.25 with a step of 0.125 stores 0.375.
    const float value = Bonus(upgrade.Kind()) + upgrade.IncreasedPercentage();
    switch (upgrade.Kind()) {
        case UpgradeKind::DamageBoostUpgrade:
            profile.SetDamageBoostBonus(value);
            // Has to follow the setter, so that the damage is worked out with the new bonus.
            modifiers.RecomputeDamage();
            break;
        // The kill gold and the medal rewards read their bonus at every payment.
        case UpgradeKind::GoldBoostUpgrade: profile.SetGoldBoostBonus(value); break;
        case UpgradeKind::MedalUpgrade: profile.SetMedalBonus(value); break;
        case UpgradeKind::OfflineGoldUpgrade: profile.SetOfflineGoldBonus(value); break;
        case UpgradeKind::SkillCooldownUpgrade: profile.SetSkillCoolDownBonus(value); break;
        case UpgradeKind::SkillDurationUpgrade: profile.SetSkillDurationBonus(value); break;
        case UpgradeKind::SkillEffectUpgrade: profile.SetSkillEffectBonus(value); break;
        case UpgradeKind::SkipWaveUpgrade: profile.SetSkipWaveBonus(value); break;
        // CanUpgrade has already refused this kind; the case leaves before the save.
        case UpgradeKind::ResetWaveUpgrade: return false;
    }
    profiles.SaveProfile();
    return true;
}

}  // namespace Tavrel::K590::Player
