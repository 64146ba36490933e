// What pays the player: the currencies a reward, a bonus or a kill hands over. Rewards and bonuses
// know only this; the player's purse is it.
#pragma once

#include "game/common/numerics/Big.h"

namespace Tavrel::K590::Data {

class IWallet {
public:
    virtual ~IWallet() = default;

    // Adds the gold; a zero amount still counts as gold earned. It waits, with the gold earned it
    // counts, for the player's next write of changes.
    virtual void ReceiveGold(const Tavrel::Common::Numerics::Big& amount) = 0;
    // Nothing for zero.
    virtual void ReceiveGem(const Tavrel::Common::Numerics::Big& amount) = 0;
    // Nothing for zero; the medal bonuses multiply the amount.
    virtual void ReceiveMedal(const Tavrel::Common::Numerics::Big& amount) = 0;
};

}  // namespace Tavrel::K590::Data
