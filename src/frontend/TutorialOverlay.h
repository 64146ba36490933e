// The tutorial dialog in the window: the screen darkened round a hole over the target button, a
// ring and a pointing hand at the hole, the hint's text in a box on the roomier side, and the
// tutorial button over the hole, which alone takes taps while the hint shows.
#pragma once

#include "frontend/CachedPicture.h"
#include "frontend/FlatFill.h"
#include "frontend/PlatformBackend.h"
#include "frontend/TapTargets.h"
#include "frontend/Widgets.h"

#include <imgui.h>

#include <string_view>

namespace Tavrel::K590::Frontend {

// The name the tutorial button goes by among the tap targets (and in scripts).
inline constexpr const char* kTutorialButton = "tutorial";

class TutorialOverlay {
public:
    // The darkening is copied from a texture of its colour, and the hint's box from a picture, where
    // `platform` keeps textures (may be null).
    explicit TutorialOverlay(PlatformBackend* platform) : platform(platform), darkening(platform, kDarkening) {}
    ~TutorialOverlay() { box.Release(platform); }
    TutorialOverlay(const TutorialOverlay&) = delete;
    TutorialOverlay& operator=(const TutorialOverlay&) = delete;

    // Draws the hint over `hole` (where the target was drawn) on a screen of `display` pixels, `time`
    // real seconds into the game (for the hand's bob); true on the frame the tutorial button is tapped.
    bool Draw(Widgets& ui, ImDrawList& d, const TapTarget& hole, std::string_view hint, ImVec2 display, float time);

private:
    static constexpr ImU32 kDarkening = IM_COL32(0, 0, 8, 185);
    PlatformBackend* platform;
    FlatFill darkening;
    CachedPicture box;
};

}  // namespace Tavrel::K590::Frontend
