// The settings of a window drawn by SDL's software renderer under the dummy video and audio
// drivers, for tests that read back what a few draw calls put on the screen.
#pragma once

#include "frontend/PlatformBackend.h"

#include <cstdlib>

namespace K590Test {

inline Tavrel::K590::Frontend::WindowSettings HeadlessSoftwareWindow() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Tavrel::K590::Frontend::WindowSettings settings;
    settings.software = true;
    return settings;
}

}  // namespace K590Test
