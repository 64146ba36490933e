// The panels the screens share: the panel with its title band, the boxes of the large dialogs, and
// the panel kept as a picture with the veil round it and the screen under it drawn only round it.
#include "frontend/Panels.h"

#include "frontend/Theme.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tavrel::K590::Frontend {

void DrawPanel(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max, std::string_view title) {
    ui.Panel(d, min, max, Theme::kPanel, Theme::kPanelEdge, 22.0f);
    d.AddRectFilled(min, ImVec2(max.x, min.y + ui.S(64.0f)), IM_COL32(44, 56, 90, 255), ui.S(22.0f), ImDrawFlags_RoundCornersTop);
    ui.Label(d, title, ImVec2((min.x + max.x) * 0.5f, min.y + ui.S(32.0f)), 30.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
}

PictureBox PanelBox(const Widgets& ui, ImVec2 min, ImVec2 max) {
    // The panel with its shadow, on whole pixels so that it is copied one to one.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    return {ImVec2(std::floor(std::max(0.0f, min.x - ui.S(4.0f))), std::floor(std::max(0.0f, min.y - ui.S(4.0f)))),
            ImVec2(std::ceil(std::min(display.x, max.x + ui.S(8.0f))), std::ceil(std::min(display.y, max.y + ui.S(10.0f))))};
}

PictureBox DialogArea(const Widgets& ui, const ScreenLayout& at) {
    return {ImVec2(at.left + ui.S(16.0f), at.top + at.barHeight + ui.S(8.0f)), ImVec2(at.right - ui.S(16.0f), at.bottom - ui.S(16.0f))};
}

PictureBox PlayerMenuArea(const Widgets& ui, const ScreenLayout& at) {
    return {ImVec2(at.left + ui.S(12.0f), at.top + at.barHeight + ui.S(6.0f)), ImVec2(at.right - ui.S(12.0f), at.bottom - ui.S(10.0f))};
}

PictureBox OpaqueInside(const Widgets& ui, ImVec2 min, ImVec2 max) {
    // Short of the rounded corners and the edge on each side.
    const float edge = std::ceil(ui.S(24.0f));
    return {ImVec2(std::ceil(min.x + ui.S(3.0f)), std::ceil(min.y + edge)), ImVec2(std::floor(max.x - ui.S(3.0f)), std::floor(max.y - edge))};
}

void AddAround(ImDrawList& d, const ImDrawList& layer, const PictureBox& covered) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Above the panel, below it, and the two sides between.
    const ImVec4 regions[] = {ImVec4(0.0f, 0.0f, display.x, covered.min.y), ImVec4(0.0f, covered.max.y, display.x, display.y),
                              ImVec4(0.0f, covered.min.y, covered.min.x, covered.max.y), ImVec4(covered.max.x, covered.min.y, display.x, covered.max.y)};
    // Where each of the layer's vertices went among the command's copies, -1 for none yet.
    std::vector<int> moved(static_cast<std::size_t>(layer.VtxBuffer.Size), -1);
    std::vector<std::size_t> taken;
    std::vector<ImDrawVert> vertices;
    std::vector<ImDrawIdx> indices;
    for (const ImVec4& region : regions) {
        for (const ImDrawCmd& command : layer.CmdBuffer) {
            const ImVec4 clip(std::max(region.x, command.ClipRect.x), std::max(region.y, command.ClipRect.y), std::min(region.z, command.ClipRect.z),
                              std::min(region.w, command.ClipRect.w));
            if (command.UserCallback != nullptr || command.ElemCount == 0 || clip.z <= clip.x || clip.w <= clip.y) continue;
            // Only the triangles that reach into the region, on copies of their vertices: the
            // renderer sets up no triangle the panel hides, and still finds its rectangles.
            for (const std::size_t at : taken) moved[at] = -1;
            taken.clear();
            vertices.clear();
            indices.clear();
            for (unsigned int i = 0; i + 2 < command.ElemCount; i += 3) {
                const ImDrawIdx* corner = layer.IdxBuffer.Data + command.IdxOffset + i;
                const ImVec2& a = layer.VtxBuffer[static_cast<int>(command.VtxOffset + corner[0])].pos;
                const ImVec2& b = layer.VtxBuffer[static_cast<int>(command.VtxOffset + corner[1])].pos;
                const ImVec2& c = layer.VtxBuffer[static_cast<int>(command.VtxOffset + corner[2])].pos;
                if (std::max({a.x, b.x, c.x}) <= clip.x || std::min({a.x, b.x, c.x}) >= clip.z || std::max({a.y, b.y, c.y}) <= clip.y ||
                    std::min({a.y, b.y, c.y}) >= clip.w) {
                    continue;
                }
                for (int k = 0; k < 3; ++k) {
                    const auto at = static_cast<std::size_t>(command.VtxOffset + corner[k]);
                    if (moved[at] < 0) {
                        moved[at] = static_cast<int>(vertices.size());
                        taken.push_back(at);
                        vertices.push_back(layer.VtxBuffer[static_cast<int>(at)]);
                    }
                    indices.push_back(static_cast<ImDrawIdx>(moved[at]));
                }
            }
            if (indices.empty()) continue;
            d.PushClipRect(ImVec2(clip.x, clip.y), ImVec2(clip.z, clip.w));
            d.PushTextureID(command.TextureId);
            d.PrimReserve(static_cast<int>(indices.size()), static_cast<int>(vertices.size()));
            std::copy(vertices.begin(), vertices.end(), d._VtxWritePtr);
            d._VtxWritePtr += vertices.size();
            for (const ImDrawIdx index : indices) *d._IdxWritePtr++ = static_cast<ImDrawIdx>(d._VtxCurrentIdx + index);
            d._VtxCurrentIdx += static_cast<unsigned int>(vertices.size());
            d.PopTextureID();
            d.PopClipRect();
        }
    }
}

void BeginPanelPicture(ImDrawList& layer, const PictureBox& box) {
    CachedPicture::Begin(layer, ImVec2(0.0f, 0.0f), ImGui::GetIO().DisplaySize);
    layer.AddRectFilled(box.min, box.max, Theme::kVeil);
}

void BeginListPicture(ImDrawList& layer, ImVec2 min, ImVec2 max) {
    CachedPicture::Begin(layer, min, max);
    // The panel's inside under the cells, blended as in the panel's picture: the two copies meet without a seam.
    layer.AddRectFilled(min, max, Theme::kVeil);
    layer.AddRectFilled(min, max, Theme::kPanel);
}

void ShowPanelPicture(PlatformBackend& platform, CachedPicture& picture, const Widgets& ui, ImDrawList& d, ImDrawList& layer, const PictureBox& box,
                      ImVec2 min, ImVec2 max) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // The veil round the box, then the box.
    d.AddRectFilled(ImVec2(0.0f, 0.0f), ImVec2(display.x, box.min.y), Theme::kVeil);
    d.AddRectFilled(ImVec2(0.0f, box.max.y), display, Theme::kVeil);
    d.AddRectFilled(ImVec2(0.0f, box.min.y), ImVec2(box.min.x, box.max.y), Theme::kVeil);
    d.AddRectFilled(ImVec2(box.max.x, box.min.y), ImVec2(display.x, box.max.y), Theme::kVeil);
    if (!picture.Update(platform, layer, box.min, static_cast<int>(box.max.x - box.min.x), static_cast<int>(box.max.y - box.min.y), Theme::kVeil)) {
        d.AddRectFilled(box.min, box.max, Theme::kVeil);
        return;
    }
    // The panel's inside is copied as it is (the battle showing through it, 4 % under the veil, is
    // not worth the blending of most of the screen); its rounded edges and shadow are blended.
    const PictureBox inside = OpaqueInside(ui, min, max);
    const ImVec2 innerMin = inside.min;
    const ImVec2 innerMax = inside.max;
    picture.Copy(platform, d, box.min, innerMin, innerMax, true);
    picture.Copy(platform, d, box.min, box.min, ImVec2(box.max.x, innerMin.y), false);
    picture.Copy(platform, d, box.min, ImVec2(box.min.x, innerMax.y), box.max, false);
    picture.Copy(platform, d, box.min, ImVec2(box.min.x, innerMin.y), ImVec2(innerMin.x, innerMax.y), false);
    picture.Copy(platform, d, box.min, ImVec2(innerMax.x, innerMin.y), ImVec2(box.max.x, innerMax.y), false);
}

}  // namespace Tavrel::K590::Frontend
