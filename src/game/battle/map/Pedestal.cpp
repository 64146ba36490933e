#include "game/battle/map/Pedestal.h"

namespace Tavrel::K590::Map {

void Pedestal::Initialize() {
    towerName.clear();
    SetIsAvailable(true);
    Object().SetActive(true);
}

void Pedestal::Initialize(const Data::PedestalData& pedestalData) {
    towerName = pedestalData.TowerId();
    SetIsAvailable(pedestalData.IsAvailable());
    Object().SetActive(true);
}

void Pedestal::SetIsAvailable(bool value) {
    if (isAvailable == value) return;
    isAvailable = value;
    OnAvailabilityChanged.Raise(*this);
}

}  // namespace Tavrel::K590::Map
