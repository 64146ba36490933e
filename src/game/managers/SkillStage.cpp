// The profile's skill upgrades and the switches, with Gamble's gold boost indicator.
#include "game/managers/SkillStage.h"

namespace Tavrel::K590::Managers {

Data::Skills::Player::PlayerSkillBonuses SkillStage::Bonuses() const {
    const auto* profile = setup.profiles.Profile();
    if (!profile) return {};
    return {profile->SkillCoolDownBonus(), profile->SkillDurationBonus(), profile->SkillEffectBonus()};
}

void SkillStage::SwitchEffect(Data::Skills::Player::PlayerEffect effect, bool active, float percentage) {
    setup.skills.Switch(effect, active, percentage);
    // The gold boost's indicator shows while the gamble runs.
    if (effect == Data::Skills::Player::PlayerEffect::Gamble && active) setup.boosts.UseGoldBoost();
}

}  // namespace Tavrel::K590::Managers
