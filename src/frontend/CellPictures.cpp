/*
 * Draws each list cell from a texture of its own, widening the cell's box to whole pixels and
 * copying only the rows that fall inside the list. Show makes the picture on first use, updates it
 * from the layer and then copies it; once a picture reports failure, later calls return false at
 * once, even after Release.
 */
#include "frontend/CellPictures.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::K590::Frontend {

ImVec2 CellPictures::BoxMin(ImVec2 min) { return ImVec2(std::floor(min.x), std::floor(min.y)); }

ImVec2 CellPictures::BoxMax(ImVec2 max) { return ImVec2(std::ceil(max.x), std::ceil(max.y)); }

bool CellPictures::Show(PlatformBackend& platform, std::size_t index, ImDrawList& layer, ImVec2 min, ImVec2 max, ImU32 clear, float up, float top,
                        float bottom, ImDrawList& d) {
    if (failed) return false;
    if (index >= pictures.size()) pictures.resize(index + 1);
    if (!pictures[index]) pictures[index] = std::make_unique<CachedPicture>();
    CachedPicture& picture = *pictures[index];
    const ImVec2 origin = BoxMin(min);
    const ImVec2 end = BoxMax(max);
    if (!picture.Update(platform, layer, origin, static_cast<int>(end.x - origin.x), static_cast<int>(end.y - origin.y), clear)) {
        failed = picture.Failed();
        return false;
    }
    // Down to the row the next cell starts on, which copies its own picture over a shared last row.
    const ImVec2 shown(origin.x, origin.y - up);
    const ImVec2 a(origin.x, std::max(shown.y, top));
    // Rounded down, not up: cells meeting at 54.4 both cover row 54, so the upper one stops before
    // it and the next, floored to 54, fills it.
    const ImVec2 b(end.x, std::min(std::floor(max.y) - up, bottom));
    picture.Copy(platform, d, shown, a, b, true);
    return true;
}

void CellPictures::Release(PlatformBackend* platform) {
    for (auto& picture : pictures) {
        if (picture) picture->Release(platform);
    }
    pictures.clear();
}

std::uint64_t CellPictures::Redraws() const {
    std::uint64_t sum = 0;
    for (const auto& picture : pictures) sum += picture ? picture->Redraws() : 0;
    return sum;
}

std::uint64_t CellPictures::Redraws(std::size_t index) const {
    return index < pictures.size() && pictures[index] ? pictures[index]->Redraws() : 0;
}

}  // namespace Tavrel::K590::Frontend
