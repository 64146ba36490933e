// The boost indicators and the bodies of the boost dialogs, drawn from their view-models; each kind
// has its mark (chevrons for speed, a blade for damage, a coin for gold) and its colour.
#include "frontend/BoostViews.h"

#include "frontend/SpriteGlyphs.h"
#include "frontend/Theme.h"

#include <cmath>

namespace Tavrel::K590::Frontend {

namespace {

// The kind's mark: two chevrons for speed, a blade for damage, a coin for gold.
void BoostGlyph(ImDrawList& d, int kind, ImVec2 c, float r) {
    // Draws around the centre c at a size set by r. Any kind other than 1 and 2 falls through to
    // the blade.
    if (kind == 2) {
        DrawSpriteGlyph(d, "coin", c, r * 2.0f);
        return;
    }
    if (kind == 1) {
        // Each chevron is 0.6 r wide: the first runs from -0.7 r to -0.1 r, and the second begins
        // there and ends at 0.5 r, so the two follow each other without overlapping.
        for (float x : {-0.45f, 0.15f}) {
            const ImVec2 points[3] = {ImVec2(c.x + (x - 0.25f) * r, c.y - 0.6f * r), ImVec2(c.x + (x + 0.35f) * r, c.y),
                                      ImVec2(c.x + (x - 0.25f) * r, c.y + 0.6f * r)};
            d.AddPolyline(points, 3, Theme::kInk, 0, r * 0.28f);
        }
        return;
    }
    // The long stroke is the blade, rising to the right; the short one crosses it at a right angle
    // near the lower end as its guard.
    d.AddLine(ImVec2(c.x - 0.55f * r, c.y + 0.55f * r), ImVec2(c.x + 0.6f * r, c.y - 0.6f * r), Theme::kInk, r * 0.3f);
    d.AddLine(ImVec2(c.x - 0.5f * r, c.y + 0.05f * r), ImVec2(c.x - 0.05f * r, c.y + 0.5f * r), Theme::kInk, r * 0.26f);
}

// Uses the same numbers as BoostGlyph: 0 damage, 1 speed, 2 gold. The two must change together, or
// a mark would appear in another kind's colour.
ImU32 KindColor(int kind) { return kind == 0 ? Theme::kDanger : kind == 1 ? Theme::kGem : Theme::kGold; }

}  // namespace

void DrawBoostIndicators(const Widgets& ui, ImDrawList& d, const UI::Main::MainMenu& menu, ImVec2 topLeft) {
    // The position in this array is the kind handed to KindColor and BoostGlyph, so the order must
    // stay damage, speed, gold.
    const UI::Main::Status::BasePlayerBoost* icons[3] = {&menu.DamageBoostIcon(), &menu.SpeedBoostIcon(), &menu.GoldBoostIcon()};
    float x = topLeft.x;
    for (int kind = 0; kind < 3; ++kind) {
        const auto& icon = *icons[kind];
        if (!icon.IsShown()) continue;
        const ImVec2 min(x, topLeft.y);
        const ImVec2 max(x + ui.S(118.0f), topLeft.y + ui.S(36.0f));
        // The time's background pulses towards the highlight colour once a real second.
        const auto& h = icon.highlightColor;
        // The components are expected within 0 to 1: IM_COL32 only shifts them into place, and a
        // larger value would spill into the next channel.
        const ImU32 glow = IM_COL32(static_cast<int>(h.r * 255.0f), static_cast<int>(h.g * 255.0f), static_cast<int>(h.b * 255.0f), 255);
        d.AddRectFilled(min, max, IM_COL32(0, 0, 0, 150), ui.S(18.0f));
        d.AddRectFilled(min, max, Theme::Fade(glow, 0.28f * icon.HighlightAmount()), ui.S(18.0f));
        d.AddRect(min, max, Theme::Fade(KindColor(kind), 0.8f), ui.S(18.0f), 0, ui.S(2.0f));
        const ImVec2 badge(min.x + ui.S(18.0f), (min.y + max.y) * 0.5f);
        d.AddCircleFilled(badge, ui.S(14.0f), KindColor(kind), 20);
        BoostGlyph(d, kind, badge, ui.S(10.0f));
        ui.Label(d, icon.TimeText(), ImVec2(min.x + ui.S(38.0f), badge.y), 16.0f, Theme::kInk, true, ImVec2(0.0f, 0.5f));
        // Moves on only after a shown indicator, so hidden ones leave no hole: with speed and gold
        // running, speed sits at 0 and gold at 118 + 8 = 126 units.
        x = max.x + ui.S(8.0f);
    }
}

// Lays the text and the two triple buttons out from the box's top and the start button from its
// bottom. A tap calls `tapped` before the dialog's own action, and each triple button returns at
// once, so one frame runs at most one action.
void DrawBoostDialog(Widgets& ui, ImDrawList& d, UI::Main::BaseBoostDialog& dialog, bool speed, ImVec2 min, ImVec2 max,
                     const std::function<void()>& tapped) {
    const float centerX = (min.x + max.x) * 0.5f;
    const ImU32 color = speed ? Theme::kGem : Theme::kDanger;
    const ImVec2 badge(centerX, min.y + ui.S(112.0f));
    d.AddCircleFilled(badge, ui.S(34.0f), Theme::Shade(color, -0.3f), 32);
    d.AddCircleFilled(badge, ui.S(30.0f), color, 32);
    BoostGlyph(d, speed ? 1 : 0, badge, ui.S(22.0f));
    ui.Label(d, dialog.DescriptionText(), ImVec2(centerX, min.y + ui.S(170.0f)), 18.0f, Theme::kInk, false, ImVec2(0.5f, 0.5f));
    ui.Label(d, dialog.TimeText(), ImVec2(centerX, min.y + ui.S(206.0f)), 30.0f, Theme::kGold, true, ImVec2(0.5f, 0.5f));

    const float gap = ui.S(16.0f);
    // Takes off two margins of 24 and the gap: a box 440 wide gives (440 - 48 - 16) / 2 = 188 for
    // each button.
    const float half = (max.x - min.x - ui.S(48.0f) - gap) * 0.5f;
    const ImVec2 gemMin(min.x + ui.S(24.0f), min.y + ui.S(240.0f));
    const ImVec2 adMin(gemMin.x + half + gap, gemMin.y);
    const float buttonHeight = ui.S(62.0f);
    if (ui.Button(d, "boost-gem", gemMin, ImVec2(gemMin.x + half, gemMin.y + buttonHeight), "x3  <sprite name=gem> 1",
                  {Theme::kAction, Theme::kActionDark}, dialog.IsGemInteractable(), 22.0f)) {
        tapped();
        dialog.TripleByGem();
        return;
    }
    if (ui.Button(d, "boost-ad", adMin, ImVec2(adMin.x + half, adMin.y + buttonHeight), dialog.VideoLabel(), {Theme::kGold, Theme::kGoldDark},
                  dialog.IsAdInteractable(), 22.0f)) {
        tapped();
        dialog.TripleByAd();
        return;
    }
    // The plain start shows after two seconds, so the better offers are seen first.
    if (dialog.IsStartVisible()) {
        // The triple buttons end 240 + 62 = 302 units below the top and this one starts 88 above
        // the bottom, so the box must be at least 390 high to keep them apart.
        const ImVec2 startMin(centerX - ui.S(120.0f), max.y - ui.S(88.0f));
        if (ui.Button(d, "boost-start", startMin, ImVec2(startMin.x + ui.S(240.0f), startMin.y + ui.S(66.0f)), dialog.StartLabel(),
                      {Theme::kGo, Theme::kGoDark}, true, 28.0f)) {
            tapped();
            dialog.UseBoost();
        }
    }
}

}  // namespace Tavrel::K590::Frontend
