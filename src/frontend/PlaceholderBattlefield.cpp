// The made-up battlefield shown while no map is loaded: its road, its air route and twelve free
// pedestals in a 10 x 16 world.
#include "frontend/PlaceholderBattlefield.h"

namespace Tavrel::K590::Frontend {

BattlefieldSnapshot PlaceholderBattlefield(const BattlefieldSnapshot::Area& screen) {
    BattlefieldSnapshot snapshot;
    snapshot.world = {0.0f, 0.0f, 10.0f, 16.0f};
    snapshot.screen = screen;
    // From the gate at the top down to the keep at the bottom.
    snapshot.groundPath = {{1.5f, 15.2f}, {1.5f, 12.5f}, {8.5f, 12.5f}, {8.5f, 8.5f}, {1.5f, 8.5f},
                           {1.5f, 4.5f},  {8.5f, 4.5f},  {8.5f, 1.8f},  {5.0f, 1.8f}, {5.0f, 0.9f}};
    // The flyers come in over the top right corner and fly straight down between the pedestals.
    snapshot.airPath = {{9.6f, 15.8f}, {5.0f, 12.0f}, {5.0f, 0.9f}};
    const WorldPoint pedestals[] = {{3.5f, 14.0f}, {6.5f, 14.0f}, {3.5f, 10.5f}, {6.5f, 10.5f}, {3.5f, 6.5f}, {6.5f, 6.5f},
                                    {3.2f, 2.8f},  {6.5f, 2.9f},  {0.8f, 10.5f}, {9.2f, 6.5f}, {0.8f, 2.6f}, {9.2f, 14.0f}};
    for (const WorldPoint& position : pedestals) snapshot.pedestals.push_back({position, BattlefieldSnapshot::PedestalState::Free, 0.0f});
    return snapshot;
}

}  // namespace Tavrel::K590::Frontend
