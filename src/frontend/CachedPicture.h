// A part of the screen kept in a texture and drawn into it again only when its draw data changes:
// the software renderer then copies its pixels instead of filling every shape, text and blend anew.
#pragma once

#include "frontend/PlatformBackend.h"

#include <imgui.h>

#include <cstdint>

namespace Tavrel::K590::Frontend {

class CachedPicture {
public:
    CachedPicture() = default;
    CachedPicture(const CachedPicture&) = delete;
    CachedPicture& operator=(const CachedPicture&) = delete;

    // Readies `layer` (made on ImGui's shared data) to draw the picture in screen pixels, clipped to min..max.
    static void Begin(ImDrawList& layer, ImVec2 min, ImVec2 max);
    // Moves `layer`, whose box of `width` x `height` lies at `origin`, into the texture's own pixels and
    // renders it there (from `clear` at alpha 0) when it differs from the last; false without a texture.
    bool Update(PlatformBackend& platform, ImDrawList& layer, ImVec2 origin, int width, int height, ImU32 clear);
    // Draws the screen's rectangle a..b from the texture, its box now lying at `origin`: as a plain
    // copy (`opaque`) or blended.
    void Copy(PlatformBackend& platform, ImDrawList& d, ImVec2 origin, ImVec2 a, ImVec2 b, bool opaque) const;
    void Release(PlatformBackend* platform);
    // No texture could be had: the picture is drawn directly from then on.
    bool Failed() const { return failed; }
    // How often the picture was drawn into its texture.
    std::uint64_t Redraws() const { return redraws; }

private:
    void* texture = nullptr;
    std::uint64_t key = 0;
    int width = 0;
    int height = 0;
    std::uint64_t redraws = 0;
    bool failed = false;
};

}  // namespace Tavrel::K590::Frontend
