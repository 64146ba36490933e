// What the map reports to the game that runs it: the player's taps on pedestals, the pedestals it
// built, the enemies killed and those that got through. The map knows the game only through this.
#pragma once

#include <vector>

namespace Tavrel::K590::Data {
class SessionPedestal;
}

namespace Tavrel::K590::Map {

class Pedestal;

class IMapHost {
public:
    virtual ~IMapHost() = default;

    // The player chose a pedestal (null deselects).
    virtual void SelectPedestal(Pedestal* pedestal) = 0;
    // A pedestal asks for the delete button, or to hide it.
    virtual void ToggleDeleteButton(bool show, Pedestal* pedestal) = 0;
    // The map has (re)built its pedestals.
    virtual void UpdateMap(const std::vector<const Data::SessionPedestal*>& pedestals) = 0;
    // An enemy died; a boss ends its wave.
    virtual void KillEnemy(bool isBoss) = 0;
    virtual void GoToNextWave() = 0;
    // The enemies got through: the run falls back a wave.
    virtual void GoToPreviousWave() = 0;
};

}  // namespace Tavrel::K590::Map
