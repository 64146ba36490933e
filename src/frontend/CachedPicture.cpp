/*
 * Hashes a layer's draw data and renders it into a texture only when the hash or the size changes.
 * Each frame the caller runs Begin, adds its shapes to the layer, then calls Update and, if that
 * returns true, Copy. A failed render is remembered and turns every later Update down. There is no
 * destructor to free the texture, so the owner must call Release.
 */
#include "frontend/CachedPicture.h"

#include <cstring>

namespace Tavrel::K590::Frontend {

void CachedPicture::Begin(ImDrawList& layer, ImVec2 min, ImVec2 max) {
    layer._ResetForNewFrame();
    layer.PushTextureID(ImGui::GetIO().Fonts->TexID);
    layer.PushClipRect(min, max);
}

// Changes the layer in place, so it must be filled afresh through Begin before each call. The
// early return leaves it in screen pixels.
bool CachedPicture::Update(PlatformBackend& platform, ImDrawList& layer, ImVec2 origin, int newWidth, int newHeight, ImU32 clear) {
    if (failed || newWidth <= 0 || newHeight <= 0) return false;
    std::uint64_t hash = 1469598103934665603ull ^ static_cast<std::uint64_t>(newWidth * 65536 + newHeight);
    const auto mix = [&hash](const void* data, std::size_t bytes) {
        const auto* at = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i + 8 <= bytes; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, at + i, 8);
            hash = (hash ^ word) * 1099511628211ull;
            hash ^= hash >> 29;
        }
        for (std::size_t i = bytes & ~std::size_t{7}; i < bytes; ++i) hash = (hash ^ at[i]) * 1099511628211ull;
    };
    // Done before the hashing, so that a picture that merely moved can keep its key: a vertex at
    // 110 with the origin at 100 counts as 10.
    for (ImDrawVert& vertex : layer.VtxBuffer) {
        vertex.pos.x -= origin.x;
        vertex.pos.y -= origin.y;
    }
    for (ImDrawCmd& command : layer.CmdBuffer) {
        command.ClipRect = ImVec4(command.ClipRect.x - origin.x, command.ClipRect.y - origin.y, command.ClipRect.z - origin.x,
                                  command.ClipRect.w - origin.y);
        mix(&command.ClipRect, sizeof(command.ClipRect));
        mix(&command.ElemCount, sizeof(command.ElemCount));
        mix(&command.TextureId, sizeof(command.TextureId));
    }
    mix(layer.VtxBuffer.Data, static_cast<std::size_t>(layer.VtxBuffer.Size) * sizeof(ImDrawVert));
    mix(layer.IdxBuffer.Data, static_cast<std::size_t>(layer.IdxBuffer.Size) * sizeof(ImDrawIdx));
    if (texture == nullptr || hash != key || newWidth != width || newHeight != height) {
        texture = platform.RenderToTexture(layer, newWidth, newHeight, false, clear & 0x00FFFFFFu, texture);
        key = hash;
        width = newWidth;
        height = newHeight;
        ++redraws;
        failed = texture == nullptr;
    }
    return !failed;
}

void CachedPicture::Copy(PlatformBackend& platform, ImDrawList& d, ImVec2 origin, ImVec2 a, ImVec2 b, bool opaque) const {
    if (texture == nullptr || b.x <= a.x || b.y <= a.y) return;
    const ImVec2 size(static_cast<float>(width), static_cast<float>(height));
    // A quarter pixel on (short of the picture's far edge, past which the renderer copies nothing):
    // the software renderer cuts the source rectangle down to whole pixels, and a corner a rounding
    // below its pixel would copy the picture shifted by one.
    const auto on = [](float pixel, float extent) { return (pixel + (pixel < extent - 0.5f ? 0.25f : 0.0f)) / extent; };
    // In a picture 200 wide, pixel 50 becomes 50.25 / 200 = 0.25125, while the far edge stays
    // exactly 1.
    const auto uv = [&](ImVec2 at) { return ImVec2(on(at.x - origin.x, size.x), on(at.y - origin.y, size.y)); };
    if (opaque) platform.SetOpaqueCopies(d, texture, true);
    d.AddImage(texture, a, b, uv(a), uv(b));
    // Switched back at once, so that what is added to the list later blends again.
    if (opaque) platform.SetOpaqueCopies(d, texture, false);
}

// A null platform only forgets the texture. The next Update then renders again whatever the key,
// unless an earlier failure still stands.
void CachedPicture::Release(PlatformBackend* platform) {
    if (platform != nullptr && texture != nullptr) platform->DestroyTexture(texture);
    texture = nullptr;
}

}  // namespace Tavrel::K590::Frontend
