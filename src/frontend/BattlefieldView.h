// The mapping of the battlefield's world area onto its screen area: uniform scale, centred, the
// world's far side at the top of the screen.
#pragma once

#include "frontend/BattlefieldSnapshot.h"

namespace Tavrel::K590::Frontend {

struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
};

class BattlefieldView {
public:
    BattlefieldView(const BattlefieldSnapshot::Area& world, const BattlefieldSnapshot::Area& screen, float shakeX = 0.0f,
                    float shakeY = 0.0f);

    ScreenPoint ToScreen(WorldPoint point) const;
    WorldPoint ToWorld(ScreenPoint point) const;
    // Pixels per world unit; 0 when either area is empty.
    float Scale() const { return scale; }

private:
    float scale = 0.0f;
    float originX = 0.0f;
    float originY = 0.0f;
    float worldMinX = 0.0f;
    float worldMinZ = 0.0f;
};

}  // namespace Tavrel::K590::Frontend
