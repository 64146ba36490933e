// The permanent upgrades as they meet the profile: the bonus each kind raises, the level read from
// it, and one purchase applied (the price is settled by whoever sells it, in the same commit).
#pragma once

#include "game/data/upgradeable/BaseUpgrade.h"
#include "game/player/PlayerWideModifiers.h"
#include "game/player/ProfileStore.h"

namespace Tavrel::K590::Player {

class Upgrades {
public:
    using BaseUpgrade = Data::Upgradeable::BaseUpgrade;
    using UpgradeKind = Data::Upgradeable::UpgradeKind;

    Upgrades(ProfileStore& profiles, PlayerWideModifiers& modifiers) : profiles(profiles), modifiers(modifiers) {}
    Upgrades(const Upgrades&) = delete;
    Upgrades& operator=(const Upgrades&) = delete;

    // The profile bonus the kind raises (0 before a profile is loaded).
    float Bonus(UpgradeKind kind) const;
    std::int32_t Level(const BaseUpgrade& upgrade) const { return upgrade.CurrentLevel(Bonus(upgrade.Kind())); }
    // Below its level cap and the profile's range of the bonus; a reset-wave upgrade raises no rule,
    // so it is never delivered.
    bool CanUpgrade(const BaseUpgrade& upgrade) const;
    // One purchase: the bonus grows by the upgrade's step, what it feeds is recomputed, the profile
    // saved. False (nothing changed) when CanUpgrade says no.
    bool Upgrade(const BaseUpgrade& upgrade);

private:
    ProfileStore& profiles;
    PlayerWideModifiers& modifiers;
};

}  // namespace Tavrel::K590::Player
