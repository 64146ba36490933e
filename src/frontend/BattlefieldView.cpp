// Maps the battlefield's ground plane onto the screen and back: one uniform scale, the world centred
// in the screen area and moved by the camera shake.
#include "frontend/BattlefieldView.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::K590::Frontend {

BattlefieldView::BattlefieldView(const BattlefieldSnapshot::Area& world, const BattlefieldSnapshot::Area& screen, float shakeX,
                                 float shakeY) {
    const float worldWidth = world.maxX - world.minX;
    const float worldHeight = world.maxY - world.minY;
    const float screenWidth = screen.maxX - screen.minX;
    const float screenHeight = screen.maxY - screen.minY;
    if (!(worldWidth > 0.0f && worldHeight > 0.0f && screenWidth > 0.0f && screenHeight > 0.0f)) return;
    scale = std::min(screenWidth / worldWidth, screenHeight / worldHeight);
    worldMinX = world.minX;
    worldMinZ = world.minY;
    originX = screen.minX + (screenWidth - worldWidth * scale) * 0.5f + shakeX;
    // The screen's y grows downwards while the world's z grows away from the viewer.
    originY = screen.maxY - (screenHeight - worldHeight * scale) * 0.5f + shakeY;
}

ScreenPoint BattlefieldView::ToScreen(WorldPoint point) const {
    return {originX + (point.x - worldMinX) * scale, originY - (point.z - worldMinZ) * scale};
}

WorldPoint BattlefieldView::ToWorld(ScreenPoint point) const {
    if (scale <= 0.0f) return {};
    return {worldMinX + (point.x - originX) / scale, worldMinZ + (originY - point.y) / scale};
}

}  // namespace Tavrel::K590::Frontend
