// The map and wave runner as the game manager uses it.
#pragma once

#include <cstdint>

namespace Tavrel::K590::Data {
class SessionData;
}

namespace Tavrel::K590::Managers {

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
};

}  // namespace Tavrel::K590::Managers
