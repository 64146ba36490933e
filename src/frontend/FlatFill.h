// A rectangle of one colour blended over what is drawn, copied from a texture of that colour with
// no alpha of its own: the software renderer blends such a copy about two and a half times as fast
// as it fills the rectangle. Where the backend has no such texture the rectangle is filled.
#pragma once

#include "frontend/PlatformBackend.h"

#include <imgui.h>

namespace Tavrel::K590::Frontend {

class FlatFill {
public:
    // `color` as 0xAABBGGRR; its alpha is left out, each rectangle brings its own.
    FlatFill(PlatformBackend* platform, ImU32 color) : platform(platform), color(color & 0x00FFFFFFu) {}
    ~FlatFill();
    FlatFill(const FlatFill&) = delete;
    FlatFill& operator=(const FlatFill&) = delete;

    // Readies the texture for rectangles of up to `largest` pixels this frame, before the first of them.
    void Reserve(ImVec2 largest);
    // Blends min..max, cut to whole pixels as a filled rectangle is, in `color` at its alpha; a colour
    // other than the texture's is filled.
    void Draw(ImDrawList& d, ImVec2 min, ImVec2 max, ImU32 color) const;

private:
    PlatformBackend* platform;
    ImU32 color;
    void* texture = nullptr;
    int width = 0;
    int height = 0;
    bool failed = false;
};

}  // namespace Tavrel::K590::Frontend
