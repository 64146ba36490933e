#include "game/data/boosters/GoldBoostData.h"

#include "game/managers/GameManager.h"

namespace Tavrel::K590::Data::Boosters {

Tavrel::Common::Numerics::Big GoldBoostData::Amount(const Managers::GameManager& manager) const {
    return manager.CurrentWaveGoldDrop() * goldModifier;
}

std::string GoldBoostData::DisplayDescription(const Managers::GameManager& manager) const {
    return Format(description, Amount(manager).ToString());
}

void GoldBoostData::ApplyBoost(Managers::GameManager& manager) const { manager.ReceiveBoostGold(Amount(manager)); }

}  // namespace Tavrel::K590::Data::Boosters
