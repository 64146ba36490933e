// Where a frame's regions go, in pixels, as the screen lays them out anew each frame: the window, the
// safe area inside it (left to bottom), the screen's scale, and the heights of the top bar and of the
// band of buttons at the bottom. Every screen places its panels and buttons from it.
#pragma once

namespace Tavrel::K590::Frontend {

struct ScreenLayout {
    float width = 0.0f;
    float height = 0.0f;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float centerX = 0.0f;
    float scale = 1.0f;
    float barHeight = 0.0f;
    float bottomBand = 0.0f;
};

}  // namespace Tavrel::K590::Frontend
