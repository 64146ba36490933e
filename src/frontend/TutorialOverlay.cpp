// Drawing the tutorial's hint: the darkening in four bands round the hole (copies of a dark
// texture where the backend keeps one), the ring, the hand and the text box (kept as a picture),
// then the tutorial button's tap area.
#include "frontend/TutorialOverlay.h"

#include "frontend/Theme.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tavrel::K590::Frontend {

namespace {

// A hand whose finger points at `tip`: up from below with `down` false, down from above with it true.
void DrawHand(const Widgets& ui, ImDrawList& d, ImVec2 tip, bool down) {
    const float s = ui.S(1.0f);
    const float along = down ? -s : s;
    // A box from `x0`, `v0` to `x1`, `v1`, its heights counted from the tip away from the hole.
    const auto box = [&](float x0, float v0, float x1, float v1) {
        const float y0 = tip.y + v0 * along;
        const float y1 = tip.y + v1 * along;
        return std::pair<ImVec2, ImVec2>(ImVec2(tip.x + x0 * s, std::min(y0, y1)), ImVec2(tip.x + x1 * s, std::max(y0, y1)));
    };
    const ImU32 skin = IM_COL32(255, 224, 189, 255);
    const ImU32 line = IM_COL32(90, 60, 40, 255);
    // The finger, then the fist behind it with its folded fingers, then the cuff.
    const auto finger = box(-7.0f, 0.0f, 7.0f, 34.0f);
    d.AddRectFilled(finger.first, finger.second, skin, 7.0f * s);
    d.AddRect(finger.first, finger.second, line, 7.0f * s, 0, 2.0f * s);
    const auto fist = box(-11.0f, 26.0f, 27.0f, 62.0f);
    d.AddRectFilled(fist.first, fist.second, skin, 12.0f * s);
    d.AddRect(fist.first, fist.second, line, 12.0f * s, 0, 2.0f * s);
    for (int i = 1; i <= 2; ++i) {
        const float x = -11.0f + 38.0f * static_cast<float>(i) / 3.0f + 4.0f;
        const auto fold = box(x, 34.0f, x, 46.0f);
        d.AddLine(fold.first, fold.second, line, 2.0f * s);
    }
    const auto cuff = box(-9.0f, 60.0f, 25.0f, 72.0f);
    d.AddRectFilled(cuff.first, cuff.second, Theme::kAction, 3.0f * s);
}

}  // namespace

bool TutorialOverlay::Draw(Widgets& ui, ImDrawList& d, const TapTarget& hole, std::string_view hint, ImVec2 display, float time) {
    const float pad = ui.S(6.0f);
    // On whole pixels, so that no row or column is left between the four pieces of the veil.
    const ImVec2 min(std::floor(std::max(0.0f, hole.min.x - pad)), std::floor(std::max(0.0f, hole.min.y - pad)));
    const ImVec2 max(std::ceil(std::min(display.x, hole.max.x + pad)), std::ceil(std::min(display.y, hole.max.y + pad)));
    // Above the hole, below it, and left and right of it between the two.
    darkening.Reserve(display);
    darkening.Draw(d, ImVec2(0.0f, 0.0f), ImVec2(display.x, min.y), kDarkening);
    darkening.Draw(d, ImVec2(0.0f, max.y), display, kDarkening);
    darkening.Draw(d, ImVec2(0.0f, min.y), ImVec2(min.x, max.y), kDarkening);
    darkening.Draw(d, ImVec2(max.x, min.y), ImVec2(display.x, max.y), kDarkening);
    const float pulse = 0.5f + 0.5f * std::cos(time * 6.2831853f);
    d.AddRect(min, max, Theme::Fade(Theme::kGold, 0.55f + 0.45f * pulse), ui.S(12.0f), 0, ui.S(3.0f + 2.0f * pulse));

    // The hand under the hole, or over it when the hole sits low; it bobs towards the hole.
    const ImVec2 center((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const bool below = center.y < display.y * 0.62f;
    const float bob = ui.S(8.0f) * std::fabs(std::sin(time * 3.1415927f * 1.5f));
    if (below) {
        DrawHand(ui, d, ImVec2(center.x + ui.S(6.0f), max.y + ui.S(4.0f) + bob), false);
    } else {
        DrawHand(ui, d, ImVec2(center.x + ui.S(6.0f), min.y - ui.S(4.0f) - bob), true);
    }

    // The hint on the other side of the hand, across the screen's width.
    if (!hint.empty()) {
        const float margin = ui.S(24.0f);
        const float width = display.x - 2.0f * margin - ui.S(28.0f);
        const auto lines = ui.BreakLines(hint, width, 22.0f, 4);
        const float lineHeight = ui.S(22.0f) * 1.3f;
        const float boxHeight = lineHeight * static_cast<float>(lines.size()) + ui.S(28.0f);
        const float top = below ? std::min(display.y - boxHeight - margin, max.y + ui.S(90.0f))
                                : std::max(margin, min.y - ui.S(96.0f) - boxHeight);
        const ImVec2 boxMin(margin, top);
        const ImVec2 boxMax(display.x - margin, top + boxHeight);
        const ImU32 panel = IM_COL32(20, 26, 44, 240);
        const auto paint = [&](ImDrawList& list) {
            ui.Panel(list, boxMin, boxMax, panel, Theme::kGold, 16.0f);
            float y = boxMin.y + ui.S(14.0f);
            for (const auto& line : lines) {
                ui.Label(list, line, ImVec2((boxMin.x + boxMax.x) * 0.5f, y), 22.0f, Theme::kInk, true, ImVec2(0.5f, 0.0f));
                y += lineHeight;
            }
        };
        // The box, its edge and its shadow below, kept as a picture while the hint stays the same.
        const ImVec2 pictureMin(std::floor(boxMin.x - ui.S(3.0f)), std::floor(boxMin.y - ui.S(3.0f)));
        const ImVec2 pictureMax(std::ceil(boxMax.x + ui.S(4.0f)), std::ceil(boxMax.y + ui.S(8.0f)));
        ImDrawList layer(ImGui::GetDrawListSharedData());
        CachedPicture::Begin(layer, pictureMin, pictureMax);
        paint(layer);
        if (platform != nullptr && box.Update(*platform, layer, pictureMin, static_cast<int>(pictureMax.x - pictureMin.x),
                                              static_cast<int>(pictureMax.y - pictureMin.y), panel)) {
            box.Copy(*platform, d, pictureMin, pictureMin, pictureMax, false);
        } else {
            paint(d);
        }
    }

    // The tutorial button: the one tap area left open.
    const bool wasBlocked = ui.Blocked();
    ui.SetBlocked(false);
    ui.SetCovered(false);
    const bool tapped = ui.Area(kTutorialButton, hole.min, hole.max);
    ui.SetBlocked(wasBlocked);
    ui.SetCovered(true);
    return tapped;
}

}  // namespace Tavrel::K590::Frontend
