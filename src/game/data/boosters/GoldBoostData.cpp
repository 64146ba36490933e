// A gold boost's amount on the current wave, its description and its payment.
#include "game/data/boosters/GoldBoostData.h"

#include "game/data/boosters/IBoostReceiver.h"

namespace Tavrel::K590::Data::Boosters {

Tavrel::Common::Numerics::Big GoldBoostData::Amount(const IBoostReceiver& manager) const {
    return manager.CurrentWaveGoldDrop() * goldModifier;
}

std::string GoldBoostData::DescribeWith(const std::string& pattern, const IBoostReceiver& manager) const {
    return Format(pattern, Amount(manager).ToString());
}

void GoldBoostData::ApplyBoost(IBoostReceiver& manager) const { manager.ReceiveBoostGold(Amount(manager)); }

}  // namespace Tavrel::K590::Data::Boosters
