// The player's towers as the map sees them: an owned tower by kind name, whether any owned tower is
// still waiting for a pedestal, and the news that a new one arrived.
#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Tavrel::K590::Data::Tower {
class TowerData;
}

namespace Tavrel::K590::Interfaces {

class ITowerCollection {
public:
    virtual ~ITowerCollection() = default;
    // The owned tower of that kind, or null.
    virtual Data::Tower::TowerData* OwnedTower(const std::string& name) = 0;
    // Whether some owned tower stands on no pedestal.
    virtual bool HasDormantTowers() const = 0;
    // Raised when the player receives a tower kind.
    virtual Tavrel::Engine::Event<>& OnReceiveAdditionalTower() = 0;
};

}  // namespace Tavrel::K590::Interfaces
