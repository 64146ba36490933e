// The two forms in which the player takes the gold earned while away: as it stands, or twice over
// for gems. Either is written at once with what it paid, in one commit.
#pragma once

#include "game/common/numerics/Big.h"
#include "game/player/ProfileStore.h"
#include "game/player/Wallet.h"

namespace Tavrel::K590::Player {

class OfflineGold {
public:
    using Big = Tavrel::Common::Numerics::Big;

    OfflineGold(ProfileStore& profiles, Wallet& wallet) : profiles(profiles), wallet(wallet) {}
    OfflineGold(const OfflineGold&) = delete;
    OfflineGold& operator=(const OfflineGold&) = delete;

    // Receives `value` as gold.
    void Receive(const Big& value);
    // Pays `gem` gems, then receives twice `value` as gold; callers check the gems first.
    void Receive(const Big& value, float gem);

private:
    ProfileStore& profiles;
    Wallet& wallet;
};

}  // namespace Tavrel::K590::Player
