// The map and wave runner as the game that runs it uses it.
#pragma once

#include <cstdint>
#include <vector>

namespace Tavrel::K590::Data {
class SessionData;
class SessionPedestal;
}  // namespace Tavrel::K590::Data
namespace Tavrel::K590::Data::Tower {
class TowerData;
}
namespace Tavrel::K590::Tower {
class TowerController;
}

namespace Tavrel::K590::Map {

class Pedestal;

class IMapController {
public:
    virtual ~IMapController() = default;

    // Chooses or restores the session's pedestals and reports them back through UpdateMap.
    virtual void Initialize(Data::SessionData& session) = 0;
    // Every placed tower engages.
    virtual void ReadyTowers() = 0;
    virtual void StartWave(std::int32_t waveIndex) = 0;
    // Recolours the enemies with a colour scheme drawn at random.
    virtual void RandomizeEnemyColors() = 0;

    virtual void SelectPedestal(Pedestal* pedestal) = 0;
    virtual Pedestal* CurrentSelectedPedestal() const = 0;
    // Places a tower on the selected free pedestal, or takes it off.
    virtual void SpawnTower(Data::Tower::TowerData* towerData, Tower::TowerController* towerController) = 0;
    virtual void RemoveTower(Tower::TowerController* towerController) = 0;
    // Ends the run on the map: enemies back to their pools, towers off their pedestals, no pedestal
    // in play until the next Initialize.
    virtual void ResetMap() = 0;
    // The session's pedestals, as the session records them.
    virtual std::vector<const Data::SessionPedestal*> SessionPedestalRecords() const = 0;
};

}  // namespace Tavrel::K590::Map
