// The look of the game: its palette, the rarity colours and the sizes of touch targets. Sizes are
// in pixels of the 540 x 960 reference screen and scale with the window.
#pragma once

#include <imgui.h>

#include <cstdint>

namespace Tavrel::K590::Frontend::Theme {

// The reference screen the layout is drawn for.
inline constexpr float kReferenceWidth = 540.0f;
inline constexpr float kReferenceHeight = 960.0f;
// The smallest button a thumb hits reliably.
inline constexpr float kTouchTarget = 56.0f;

inline constexpr ImU32 kInk = IM_COL32(255, 255, 255, 255);
inline constexpr ImU32 kInkDim = IM_COL32(190, 200, 215, 255);
inline constexpr ImU32 kShadow = IM_COL32(0, 0, 0, 110);
inline constexpr ImU32 kPanel = IM_COL32(24, 30, 46, 230);
// The dark veil over the screen under a dialog.
inline constexpr ImU32 kVeil = IM_COL32(0, 0, 8, 150);
inline constexpr ImU32 kPanelEdge = IM_COL32(92, 110, 150, 255);
inline constexpr ImU32 kBar = IM_COL32(16, 20, 32, 215);
inline constexpr ImU32 kGold = IM_COL32(255, 200, 50, 255);
inline constexpr ImU32 kGoldDark = IM_COL32(196, 128, 20, 255);
inline constexpr ImU32 kGem = IM_COL32(80, 220, 255, 255);
inline constexpr ImU32 kMedal = IM_COL32(255, 150, 70, 255);
inline constexpr ImU32 kMana = IM_COL32(90, 140, 255, 255);
inline constexpr ImU32 kDanger = IM_COL32(235, 60, 60, 255);
inline constexpr ImU32 kGo = IM_COL32(70, 200, 90, 255);
inline constexpr ImU32 kGoDark = IM_COL32(30, 130, 55, 255);
inline constexpr ImU32 kAction = IM_COL32(70, 130, 235, 255);
inline constexpr ImU32 kActionDark = IM_COL32(35, 75, 170, 255);
inline constexpr ImU32 kDisabled = IM_COL32(110, 115, 125, 255);
inline constexpr ImU32 kDisabledDark = IM_COL32(70, 74, 82, 255);
// A price the player cannot pay yet, on a greyed button: a pale red that still reads on the grey.
inline constexpr ImU32 kShortfall = IM_COL32(255, 185, 175, 255);

inline constexpr ImU32 kGrass = IM_COL32(86, 150, 72, 255);
inline constexpr ImU32 kGrassDark = IM_COL32(66, 126, 58, 255);
inline constexpr ImU32 kGrassLight = IM_COL32(118, 178, 88, 255);
inline constexpr ImU32 kPath = IM_COL32(196, 162, 112, 255);
inline constexpr ImU32 kPathEdge = IM_COL32(140, 108, 70, 255);
inline constexpr ImU32 kAirPath = IM_COL32(200, 235, 255, 150);
inline constexpr ImU32 kStone = IM_COL32(150, 154, 166, 255);
inline constexpr ImU32 kStoneDark = IM_COL32(96, 100, 114, 255);
inline constexpr ImU32 kSelect = IM_COL32(255, 230, 90, 255);

// Common, Uncommon, Rare, Epic, Legendary, Mystical.
inline constexpr ImU32 kRarity[6] = {
    IM_COL32(170, 176, 186, 255), IM_COL32(90, 200, 90, 255),  IM_COL32(70, 150, 255, 255),
    IM_COL32(180, 90, 240, 255),  IM_COL32(255, 170, 40, 255), IM_COL32(255, 70, 120, 255),
};

inline ImU32 RarityColor(int rarity) { return kRarity[rarity < 0 ? 0 : (rarity > 5 ? 5 : rarity)]; }

// `color` with its alpha multiplied by `opacity` (0 to 1).
inline ImU32 Fade(ImU32 color, float opacity) {
    const auto alpha = static_cast<float>((color >> IM_COL32_A_SHIFT) & 0xFF) * (opacity < 0 ? 0 : (opacity > 1 ? 1 : opacity));
    return (color & ~IM_COL32_A_MASK) | (static_cast<ImU32>(alpha) << IM_COL32_A_SHIFT);
}

// `color` mixed towards white (amount > 0) or black (amount < 0).
inline ImU32 Shade(ImU32 color, float amount) {
    const auto channel = [&](int shift) {
        const float c = static_cast<float>((color >> shift) & 0xFF);
        const float target = amount > 0 ? 255.0f : 0.0f;
        const float t = amount > 0 ? amount : -amount;
        return static_cast<ImU32>(c + (target - c) * (t > 1 ? 1 : t));
    };
    return (channel(IM_COL32_R_SHIFT) << IM_COL32_R_SHIFT) | (channel(IM_COL32_G_SHIFT) << IM_COL32_G_SHIFT) |
           (channel(IM_COL32_B_SHIFT) << IM_COL32_B_SHIFT) | (color & IM_COL32_A_MASK);
}

}  // namespace Tavrel::K590::Frontend::Theme
