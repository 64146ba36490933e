// Where a boost goes when merchandise, a crate or a skill hands it out: the game's running boosts
// and its purse for the gold boost. The boost definitions know only this; the game manager is it.
#pragma once

#include "game/common/numerics/Big.h"

namespace Tavrel::K590::Data::Boosters {

class SpeedBoostData;
class DamageBoostData;

class IBoostReceiver {
public:
    virtual ~IBoostReceiver() = default;

    virtual void UseSpeedBoost(const SpeedBoostData* boost, bool isTripleDuration) = 0;
    virtual void UseDamageBoost(const DamageBoostData* boost, bool isTripleDuration) = 0;
    virtual void ReceiveBoostGold(const Tavrel::Common::Numerics::Big& amount) = 0;
    // The base gold of one kill on the current wave.
    virtual Tavrel::Common::Numerics::Big CurrentWaveGoldDrop() const = 0;
};

}  // namespace Tavrel::K590::Data::Boosters
