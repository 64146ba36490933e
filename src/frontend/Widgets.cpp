// The touch widgets: Dear ImGui's invisible buttons take the taps (and name them for scripts), and
// rounded shapes are built from plain rectangles, which the software renderer fills far faster.
#include "frontend/Widgets.h"

#include "frontend/SpriteGlyphs.h"
#include "frontend/Theme.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace Tavrel::K590::Frontend {

namespace {

// A rounded rectangle as plain rectangles with four round corners: the software renderer fills
// plain rectangles many times faster than the triangles of a whole rounded shape.
void FillRound(ImDrawList& d, ImVec2 min, ImVec2 max, ImU32 color, float r, bool topOnly = false) {
    // The radius is cut to half the shorter side and to whole pixels, so the pieces below meet on
    // pixel edges once the corners are rounded too: a 100 by 20 box asked for radius 14 gets 10.
    r = std::floor(std::min(r, std::min(max.x - min.x, max.y - min.y) * 0.5f));
    min = ImVec2(std::round(min.x), std::round(min.y));
    max = ImVec2(std::round(max.x), std::round(max.y));
    if (r < 1.0f) {
        d.AddRectFilled(min, max, color);
        return;
    }
    // With `topOnly` the side strips run down to the bottom edge, which leaves the two lower
    // corners square.
    const float bottom = topOnly ? max.y : max.y - r;
    // The middle column takes the full height and the strips only the sides between the corners.
    // None of them overlap, so a translucent colour is not blended twice.
    d.AddRectFilled(ImVec2(min.x + r, min.y), ImVec2(max.x - r, max.y), color);
    d.AddRectFilled(ImVec2(min.x, min.y + r), ImVec2(min.x + r, bottom), color);
    d.AddRectFilled(ImVec2(max.x - r, min.y + r), ImVec2(max.x, bottom), color);
    // The corners without the smoothed fringe, which would stick out past the straight edges; the
    // outline drawn over a button smooths them.
    const ImDrawListFlags flags = d.Flags;
    d.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    // Each corner is a quarter pie: its centre, then an arc of 90 degrees from `from`. Screen y
    // points down, so the arc from pi to 1.5 pi is the upper left one. PathFillConvex empties the
    // path for the next corner.
    const auto corner = [&](ImVec2 c, float from) {
        d.PathLineTo(c);
        d.PathArcTo(c, r, from, from + 1.5707964f, 8);
        d.PathFillConvex(color);
    };
    corner(ImVec2(min.x + r, min.y + r), 3.1415927f);
    corner(ImVec2(max.x - r, min.y + r), 4.712389f);
    if (!topOnly) {
        corner(ImVec2(max.x - r, max.y - r), 0.0f);
        corner(ImVec2(min.x + r, max.y - r), 1.5707964f);
    }
    // The list is shared with whatever is drawn after this, so its smoothing flag has to come
    // back.
    d.Flags = flags;
}

}  // namespace

float Widgets::ListScroll(ImVec2 min, ImVec2 max, float notch) const {
    if (blocked || !ImGui::IsMouseHoveringRect(min, max, false)) return 0.0f;
    const ImGuiIO& io = ImGui::GetIO();
    // The wheel counts upward turns as positive and a finger moving up gives a negative y, so both
    // are negated to move towards the end: with a `notch` of 40, a wheel of -1 gives 40. The
    // result is this frame's step alone, not a position.
    float distance = -io.MouseWheel * notch;
    if (io.MouseDown[0] && ImGui::IsMouseDragging(ImGuiMouseButton_Left, kDragStart)) distance -= io.MouseDelta.y;
    return distance;
}

// The order of the steps matters: grow, clip, add to `targets`, serve a passed tap, and only then
// ask Dear ImGui. The early returns leave `held` false.
bool Widgets::Hit(std::string_view id, ImVec2 drawnMin, ImVec2 drawnMax, bool enabled, bool& held, const ImDrawList* clip) {
    // A thumb needs 48 reference pixels each way: a smaller drawing takes taps around it as well.
    const float growX = std::max(0.0f, S(kThumb) - (drawnMax.x - drawnMin.x)) * 0.5f;
    // Half of what is missing goes on each side: at scale 2 a thumb is 96 pixels, so a drawing 60
    // high grows by 18 above and below.
    const float growY = std::max(0.0f, S(kThumb) - (drawnMax.y - drawnMin.y)) * 0.5f;
    ImVec2 min(drawnMin.x - growX, drawnMin.y - growY);
    ImVec2 max(drawnMax.x + growX, drawnMax.y + growY);
    held = false;
    // Only what a scrolled list shows of a button takes taps; a button it hides entirely is not there.
    if (clip != nullptr) {
        const ImVec2 low = clip->GetClipRectMin();
        const ImVec2 high = clip->GetClipRectMax();
        min = ImVec2(std::max(min.x, low.x), std::max(min.y, low.y));
        max = ImVec2(std::min(max.x, high.x), std::min(max.y, high.y));
        if (max.x <= min.x || max.y <= min.y) return false;
    }
    // Added ahead of the checks below, so `targets` also receives areas that take no tap at
    // present.
    targets.Add(id, min, max, blocked || covered);
    // A passed tap is served before the blocked and covered check, which it is meant to get past.
    // It is cleared even when the button is disabled, so it cannot go off later once the button is
    // enabled.
    if (!passedTap.empty() && id == passedTap) {
        passedTap.clear();
        return enabled && max.x > min.x && max.y > min.y;
    }
    // InvisibleButton must not be given an empty size, which it asserts against.
    if (blocked || covered || !enabled || max.x <= min.x || max.y <= min.y) return false;
    ImGui::SetCursorScreenPos(min);
    // A string_view need not end in a null character, which the call below needs.
    const std::string name(id);
    // A finger that dragged a list on the way is no tap.
    const bool tapped = ImGui::InvisibleButton(name.c_str(), ImVec2(max.x - min.x, max.y - min.y)) &&
                        ImGui::GetIO().MouseDragMaxDistanceSqr[ImGuiMouseButton_Left] < S(kDragTapLimit) * S(kDragTapLimit);
    // An item stays active while the finger is down, even after sliding off it; the hover test
    // lets the button spring back up then.
    held = ImGui::IsItemActive() && ImGui::IsItemHovered();
    return tapped;
}

bool Widgets::Button(ImDrawList& d, std::string_view id, ImVec2 min, ImVec2 max, std::string_view label, ButtonColors colors,
                     bool enabled, float labelSize) {
    bool held = false;
    // Tested before drawing, so the pressed look shows in the same frame.
    const bool tapped = Hit(id, min, max, enabled, held, &d);
    DrawButton(d, min, max, label, colors, enabled, labelSize, held);
    return tapped;
}

void Widgets::DrawButton(ImDrawList& d, ImVec2 min, ImVec2 max, std::string_view label, ButtonColors colors, bool enabled, float labelSize,
                         bool held) const {
    if (!enabled) colors = {Theme::kDisabled, Theme::kDisabledDark};
    const float rounding = S(14.0f);
    // `depth` is the strip of edge colour left under the face and `sink` how far the top moves
    // down. At scale 1 a raised button has 6 and 0, a held one 2 and 4: the face keeps its height
    // and moves 4 pixels down, while the bottom edge stays put.
    const float depth = S(held ? 2.0f : 6.0f);
    const float sink = S(6.0f) - depth;
    // The shadow shows only below the button.
    FillRound(d, ImVec2(min.x, max.y - rounding), ImVec2(max.x, max.y + S(4.0f)), Theme::kShadow, rounding);
    FillRound(d, ImVec2(min.x, min.y + sink), max, colors.edge, rounding);
    const ImVec2 faceMax(max.x, max.y - depth);
    FillRound(d, ImVec2(min.x, min.y + sink), faceMax, colors.face, rounding);
    // The upper half catches the light.
    FillRound(d, ImVec2(min.x + S(4.0f), min.y + sink + S(3.0f)), ImVec2(max.x - S(4.0f), (min.y + sink + faceMax.y) * 0.5f),
              Theme::Shade(colors.face, 0.18f), rounding * 0.8f, true);
    d.AddRect(ImVec2(min.x, min.y + sink), faceMax, Theme::Fade(IM_COL32(0, 0, 0, 255), 0.35f), rounding, 0, S(1.5f));
    const ImVec2 center((min.x + max.x) * 0.5f, (min.y + sink + faceMax.y) * 0.5f);
    // The label keeps 6 reference pixels free on each side and shrinks if it must.
    Label(d, label, center, FittingSize(label, labelSize, max.x - min.x - S(12.0f), true), enabled ? Theme::kInk : Theme::kInkDim, true,
          ImVec2(0.5f, 0.5f));
}

bool Widgets::IconButton(ImDrawList& d, std::string_view id, ImVec2 center, float radius, std::string_view icon,
                         ButtonColors colors) {
    // The radius comes in reference pixels, the centre in screen pixels.
    const float r = S(radius);
    bool held = false;
    const bool tapped = Hit(id, ImVec2(center.x - r, center.y - r), ImVec2(center.x + r, center.y + r), true, held, &d);
    // At scale 1 the face sits 1 pixel above the centre when raised and 2 below it when held. The
    // edge disc stays 4 below the face in both states, so the two move together over a fixed
    // shadow.
    const float lift = held ? S(1.0f) : S(4.0f);
    d.AddCircleFilled(ImVec2(center.x, center.y + S(4.0f)), r, Theme::kShadow, 32);
    d.AddCircleFilled(ImVec2(center.x, center.y + S(4.0f) - lift + S(3.0f)), r, colors.edge, 32);
    const ImVec2 face(center.x, center.y - lift + S(3.0f));
    d.AddCircleFilled(face, r, colors.face, 32);
    d.AddCircle(face, r, Theme::Fade(IM_COL32(0, 0, 0, 255), 0.35f), 32, S(1.5f));
    if (icon == "gear") {
        // A cog: teeth around a ring.
        const float inner = r * 0.42f;
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 0.7853982f;
            const ImVec2 dir(std::cos(a), std::sin(a));
            // `n` is `dir` turned by a right angle: `dir` sets how far out a tooth reaches, `n`
            // its half width, which narrows from 0.13 to 0.1 of the radius.
            const ImVec2 n(-dir.y, dir.x);
            const ImVec2 quad[] = {
                ImVec2(face.x + dir.x * inner * 1.1f + n.x * r * 0.13f, face.y + dir.y * inner * 1.1f + n.y * r * 0.13f),
                ImVec2(face.x + dir.x * r * 0.68f + n.x * r * 0.1f, face.y + dir.y * r * 0.68f + n.y * r * 0.1f),
                ImVec2(face.x + dir.x * r * 0.68f - n.x * r * 0.1f, face.y + dir.y * r * 0.68f - n.y * r * 0.1f),
                ImVec2(face.x + dir.x * inner * 1.1f - n.x * r * 0.13f, face.y + dir.y * inner * 1.1f - n.y * r * 0.13f)};
            d.AddConvexPolyFilled(quad, 4, Theme::kInk);
        }
        // The ring's stroke covers 0.32 to 0.52 of the radius and so hides the roots of the teeth,
        // which start at 0.462.
        d.AddCircle(face, inner, Theme::kInk, 24, r * 0.2f);
    } else if (icon == "cross") {
        const float a = r * 0.42f;
        d.AddLine(ImVec2(face.x - a, face.y - a), ImVec2(face.x + a, face.y + a), Theme::kInk, r * 0.28f);
        d.AddLine(ImVec2(face.x - a, face.y + a), ImVec2(face.x + a, face.y - a), Theme::kInk, r * 0.28f);
    } else {
        DrawSpriteGlyph(d, icon, face, r * 1.1f);
    }
    return tapped;
}

bool Widgets::Switch(ImDrawList& d, std::string_view id, ImVec2 min, ImVec2 max, bool& value, std::string_view on,
                     std::string_view off) {
    bool held = false;
    const bool tapped = Hit(id, min, max, true, held, &d);
    // Flipped before the drawing below, so the new state shows on the frame of the tap.
    if (tapped) value = !value;
    const float h = max.y - min.y;
    const ImU32 track = value ? Theme::kGo : Theme::kDisabledDark;
    FillRound(d, ImVec2(min.x, max.y - h * 0.5f), ImVec2(max.x, max.y + S(3.0f)), Theme::kShadow, h * 0.5f);
    FillRound(d, min, max, track, h * 0.5f);
    d.AddRect(min, max, Theme::Fade(IM_COL32(0, 0, 0, 255), 0.35f), h * 0.5f, 0, S(1.5f));
    const float knobR = h * 0.5f - S(4.0f);
    const ImVec2 knob(value ? max.x - h * 0.5f : min.x + h * 0.5f, (min.y + max.y) * 0.5f);
    d.AddCircleFilled(ImVec2(knob.x, knob.y + S(2.0f)), knobR, Theme::kShadow, 24);
    d.AddCircleFilled(knob, knobR, held ? IM_COL32(220, 225, 235, 255) : Theme::kInk, 24);
    // The text is centred in the part of the track the knob leaves free: on a track 100 wide and
    // 40 high, the knob is at 80 and the text at 30 when on, at 20 and 70 when off.
    const float textX = value ? min.x + (max.x - min.x - h) * 0.5f : max.x - (max.x - min.x - h) * 0.5f;
    Label(d, value ? on : off, ImVec2(textX, knob.y), 18.0f, Theme::kInk, true, ImVec2(0.5f, 0.5f));
    return tapped;
}

void Widgets::Panel(ImDrawList& d, ImVec2 min, ImVec2 max, ImU32 fill, ImU32 edge, float rounding) const {
    FillRound(d, ImVec2(min.x + S(2.0f), max.y - S(rounding)), ImVec2(max.x + S(2.0f), max.y + S(6.0f)), Theme::kShadow, S(rounding));
    FillRound(d, min, max, fill, S(rounding));
    d.AddRect(min, max, edge, S(rounding), 0, S(2.5f));
}

ImVec2 Widgets::Label(ImDrawList& d, std::string_view markup, ImVec2 anchor, float size, ImU32 color, bool bold, ImVec2 align,
                      float opacity) const {
    TextStyle style;
    style.size = S(size);
    style.color = color;
    style.bold = bold;
    // The markup is kept as passed in, tags included, and a repeated text only once.
    if (recorded != nullptr && !markup.empty()) recorded->emplace(markup);
    return DrawLabel(d, fonts, markup, anchor, style, align, opacity);
}

ImVec2 Widgets::TextSize(std::string_view markup, float size, bool bold) const {
    TextStyle style;
    style.size = S(size);
    style.bold = bold;
    return MeasureRichText(fonts, Tavrel::Engine::ParseRichText(markup), style);
}

float Widgets::FittingSize(std::string_view markup, float size, float width, bool bold) const {
    const float wide = TextWidth(markup, size, bold);
    // Text without width also returns here, which keeps the division below from dividing by zero.
    if (wide <= width || wide <= 0.0f) return size;
    // Glyphs do not scale quite evenly: a step below the even share keeps it inside.
    return std::max(size * 2.0f / 3.0f, std::floor(size * width / wide * 10.0f) / 10.0f - 0.2f);
}

std::vector<std::string> Widgets::BreakLines(std::string_view markup, float width, float size, int maxLines) const {
    // The cutting step below takes the last line once `maxLines` is reached, so there has to be
    // one.
    if (maxLines <= 0) return {};
    TextStyle style;
    style.size = S(size);
    const auto fits = [&](const std::string& line) { return MeasureRichText(fonts, Tavrel::Engine::ParseRichText(line), style).x <= width; };
    // Words end at spaces outside the tags (a sprite tag holds a space of its own).
    std::vector<std::string> words(1);
    int inTag = 0;
    for (const char c : markup) {
        if (c == '<') ++inTag;
        if (c == '>' && inTag > 0) --inTag;
        if (c == ' ' && inTag == 0) {
            // A run of spaces parts words only once, and leading spaces make no word.
            if (!words.back().empty()) words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    if (words.back().empty()) words.pop_back();
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Lines fill greedily. A word that does not fit starts a new line without being measured,
        // which is how an overlong one comes to stand alone.
        if (!lines.empty() && fits(lines.back() + " " + words[i])) {
            lines.back() += " " + words[i];
            continue;
        }
        if (static_cast<int>(lines.size()) == maxLines) {
            // The text goes on past the last line: it ends in dots that fit.
            std::string& last = lines.back();
            // Whole words go first: "one two" is tried as "one two...", then as "one...".
            while (!last.empty() && !fits(last + "...")) {
                const auto space = last.find_last_of(' ');
                last.erase(space == std::string::npos ? last.size() - 1 : space);
            }
            last += "...";
            break;
        }
        lines.push_back(words[i]);
    }
    return lines;
}

ImVec2 Widgets::Paragraph(ImDrawList& d, std::string_view markup, ImVec2 topLeft, float width, float size, ImU32 color,
                          int maxLines) const {
    std::string text;
    // BreakLines measures at the same scaled size and in the same regular weight that Label then
    // draws with, so the lines keep to `width`.
    for (const auto& line : BreakLines(markup, width, size, maxLines)) text += (text.empty() ? "" : "\n") + line;
    return Label(d, text, topLeft, size, color);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Blank lines in between are kept, but a final line break adds no empty line: "a\n\nb\n" gives
    // "a", "" and "b", and an empty text gives no lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace Tavrel::K590::Frontend
