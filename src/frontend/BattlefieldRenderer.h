// Draws a battlefield snapshot: grass, the ground path and the air route, pedestals, towers by rarity
// and grade, enemies with their colour schemes and hit-point bars, projectiles, beams and impacts,
// then the day-night tint, the vignette and the boss warning over it all.
#pragma once

#include "frontend/BattlefieldSnapshot.h"
#include "frontend/FontSet.h"

#include <imgui.h>

namespace Tavrel::K590::Frontend {

class BattlefieldRenderer {
public:
    explicit BattlefieldRenderer(const FontSet& fonts) : fonts(fonts) {}

    void Draw(ImDrawList& drawList, const BattlefieldSnapshot& snapshot) const;

private:
    const FontSet& fonts;
};

}  // namespace Tavrel::K590::Frontend
