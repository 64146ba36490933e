// The cells of a scrolling list, each kept in a picture of its own: a cell that only scrolls is
// copied, and only a cell whose draw data changed is drawn into its texture again.
#pragma once

#include "frontend/CachedPicture.h"
#include "frontend/PlatformBackend.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tavrel::K590::Frontend {

class CellPictures {
public:
    CellPictures() = default;
    CellPictures(const CellPictures&) = delete;
    CellPictures& operator=(const CellPictures&) = delete;

    // The box of a cell drawn at min..max, on whole pixels so that its picture is copied one to one.
    static ImVec2 BoxMin(ImVec2 min);
    static ImVec2 BoxMax(ImVec2 max);
    // Keeps `layer`, cell `index` drawn at min..max (readied by CachedPicture::Begin on that box and
    // covering it wholly), as the cell's picture rendered from `clear`, and copies into `d` the rows of
    // it that show between the list's `top` and `bottom` once it is moved `up` (whole pixels) from
    // where it was drawn; false without a texture. A cell drawn at its place in the unscrolled list
    // keeps the same draw data while the list scrolls.
    bool Show(PlatformBackend& platform, std::size_t index, ImDrawList& layer, ImVec2 min, ImVec2 max, ImU32 clear, float up, float top, float bottom,
              ImDrawList& d);
    void Release(PlatformBackend* platform);
    // No texture could be had: the list is drawn directly from then on.
    bool Failed() const { return failed; }
    // How often any cell, or cell `index`, was drawn into its texture.
    std::uint64_t Redraws() const;
    std::uint64_t Redraws(std::size_t index) const;

private:
    std::vector<std::unique_ptr<CachedPicture>> pictures;
    bool failed = false;
};

}  // namespace Tavrel::K590::Frontend
