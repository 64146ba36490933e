// Blending a rectangle of one colour as a copy of a texture of that colour, or as a filled
// rectangle where the backend keeps no such texture.
#include "frontend/FlatFill.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::K590::Frontend {

FlatFill::~FlatFill() {
    if (platform != nullptr) platform->DestroyTexture(texture);
}

void FlatFill::Reserve(ImVec2 largest) {
    if (platform == nullptr || failed) return;
    // A pixel to spare: the copy's far corner stays inside the texture (see Draw).
    const int needWidth = static_cast<int>(std::ceil(std::max(0.0f, largest.x))) + 1;
    const int needHeight = static_cast<int>(std::ceil(std::max(0.0f, largest.y))) + 1;
    if (texture != nullptr && needWidth <= width && needHeight <= height) return;
    // This frame has drawn nothing from the old texture yet, so it can go.
    platform->DestroyTexture(texture);
    width = std::max(width, needWidth);
    height = std::max(height, needHeight);
    texture = platform->CreatePlainTexture(width, height, color);
    failed = texture == nullptr;
}

void FlatFill::Draw(ImDrawList& d, ImVec2 min, ImVec2 max, ImU32 tint) const {
    // The pixels a filled rectangle covers: its corner and size cut down to whole pixels.
    const float x = std::trunc(min.x);
    const float y = std::trunc(min.y);
    const float w = std::trunc(max.x - min.x);
    const float h = std::trunc(max.y - min.y);
    const auto alpha = static_cast<int>((tint >> IM_COL32_A_SHIFT) & 0xFF);
    if (w <= 0.0f || h <= 0.0f || alpha == 0) return;
    if (texture == nullptr || (tint & 0x00FFFFFFu) != color || w >= static_cast<float>(width) || h >= static_cast<float>(height)) {
        d.AddRectFilled(min, max, tint);
        return;
    }
    // Exactly as many pixels of the texture as of the screen, so that it is copied and not scaled; a
    // quarter pixel on, as the renderer cuts the source rectangle down to whole pixels.
    const ImVec2 size(static_cast<float>(width), static_cast<float>(height));
    d.AddImage(texture, ImVec2(x, y), ImVec2(x + w, y + h), ImVec2(0.25f / size.x, 0.25f / size.y),
               ImVec2((w + 0.25f) / size.x, (h + 0.25f) / size.y), IM_COL32(255, 255, 255, alpha));
}

}  // namespace Tavrel::K590::Frontend
