// The panels the screens share: a dialog's panel with its title band, the boxes the large dialogs lie
// in, and the drawing of a panel kept as a picture (its veil, its inside copied as it is, the bars
// and buttons under it drawn only round it).
#pragma once

#include "frontend/CachedPicture.h"
#include "frontend/PlatformBackend.h"
#include "frontend/ScreenLayout.h"
#include "frontend/Widgets.h"

#include <imgui.h>

#include <string_view>

namespace Tavrel::K590::Frontend {

// A dialog's panel with its title band.
void DrawPanel(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max, std::string_view title);

// A panel kept as a picture (the tower detail, the shop, the player menu): its box with the
// shadow, the layer it is drawn in (veil first), the layer of a scrolling list's cells over the
// panel's inside, and the showing of the panel with the veil round it (false: no texture, drawn
// directly from then on).
struct PictureBox {
    ImVec2 min;
    ImVec2 max;
};
PictureBox PanelBox(const Widgets& ui, ImVec2 min, ImVec2 max);
// Where the dialogs drawn over most of the screen lie (the tower detail, the shop), and the player menu.
PictureBox DialogArea(const Widgets& ui, const ScreenLayout& at);
PictureBox PlayerMenuArea(const Widgets& ui, const ScreenLayout& at);
// The inside of a panel's picture, copied as it is: nothing under it shows.
PictureBox OpaqueInside(const Widgets& ui, ImVec2 min, ImVec2 max);
// Adds `layer`'s shapes to `d` cut to what lies outside `covered`: what the panel hides is not filled.
void AddAround(ImDrawList& d, const ImDrawList& layer, const PictureBox& covered);
void BeginPanelPicture(ImDrawList& layer, const PictureBox& box);
void BeginListPicture(ImDrawList& layer, ImVec2 min, ImVec2 max);
void ShowPanelPicture(PlatformBackend& platform, CachedPicture& picture, const Widgets& ui, ImDrawList& d, ImDrawList& layer, const PictureBox& box,
                      ImVec2 min, ImVec2 max);

}  // namespace Tavrel::K590::Frontend
