// The touch widgets of the screens, drawn with Dear ImGui's draw lists and hit-tested by its
// invisible buttons: chunky buttons with a pressed state, ON/OFF switches, panels and counters.
// Every size is in reference pixels and multiplied by the screen's scale.
#pragma once

#include "frontend/FontSet.h"
#include "frontend/RichTextRenderer.h"
#include "frontend/TapTargets.h"

#include <imgui.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::K590::Frontend {

struct ButtonColors {
    ImU32 face;
    ImU32 edge;
};

class Widgets {
public:
    // The smallest tap area each way, in reference pixels.
    static constexpr float kThumb = 48.0f;
    // Screen pixels a finger moves before it drags a list, and reference pixels after which its
    // release is no tap.
    static constexpr float kDragStart = 4.0f;
    static constexpr float kDragTapLimit = 12.0f;

    Widgets(const FontSet& fonts, TapTargets& targets, float scale) : fonts(fonts), targets(targets), scale(scale) {}

    float Scale() const { return scale; }
    float S(float referencePixels) const { return referencePixels * scale; }
    const FontSet& Fonts() const { return fonts; }

    // While blocked (a dialog is open above) widgets are drawn but take no taps.
    void SetBlocked(bool value) { blocked = value; }
    bool Blocked() const { return blocked; }
    // While covered (the tutorial's hint darkens the screen) nothing takes taps, whatever is blocked.
    void SetCovered(bool value) { covered = value; }
    // The button `id` takes a tap this frame as if the finger were on it, covered or blocked: the
    // tutorial button passes its tap on so.
    void PassTap(std::string id) { passedTap = std::move(id); }

    // How far a finger's drag and the mouse wheel move a list over `min`..`max` this frame, towards
    // its end when positive; 0 while blocked or with the pointer elsewhere. One wheel notch moves `notch`.
    float ListScroll(ImVec2 min, ImVec2 max, float notch) const;
    // Every text drawn from now on is added to `texts` (the language checks of the tests read them);
    // none keeps nothing.
    void RecordTexts(std::set<std::string>* texts) { recorded = texts; }

    // A button; true on the frame it was tapped. `id` also names it for scripted taps.
    bool Button(ImDrawList& drawList, std::string_view id, ImVec2 min, ImVec2 max, std::string_view label, ButtonColors colors,
                bool enabled = true, float labelSize = 24.0f);
    // A button's tap area alone (true on the frame it was tapped, `held` while pressed) and its look
    // alone: for a button drawn into a picture away from where it shows, or one a scrolled list cuts off.
    bool Press(std::string_view id, ImVec2 min, ImVec2 max, bool enabled, bool& held) { return Hit(id, min, max, enabled, held); }
    void DrawButton(ImDrawList& drawList, ImVec2 min, ImVec2 max, std::string_view label, ButtonColors colors, bool enabled = true,
                    float labelSize = 24.0f, bool held = false) const;
    // An invisible tap area (a pedestal on the battlefield); true on the frame it was tapped.
    bool Area(std::string_view id, ImVec2 min, ImVec2 max) {
        bool held = false;
        return Hit(id, min, max, true, held);
    }
    // A round icon button.
    bool IconButton(ImDrawList& drawList, std::string_view id, ImVec2 center, float radius, std::string_view icon,
                    ButtonColors colors);
    // A switch showing `on` or `off` ("ON", "OFF" in the language shown); true when tapped (the value
    // has then flipped).
    bool Switch(ImDrawList& drawList, std::string_view id, ImVec2 min, ImVec2 max, bool& value, std::string_view on,
                std::string_view off);
    void Panel(ImDrawList& drawList, ImVec2 min, ImVec2 max, ImU32 fill, ImU32 edge, float rounding = 18.0f) const;
    ImVec2 Label(ImDrawList& drawList, std::string_view markup, ImVec2 anchor, float size, ImU32 color, bool bold = false,
                 ImVec2 align = ImVec2(0.0f, 0.0f), float opacity = 1.0f) const;
    // `markup` broken at its spaces into lines no wider than `width` (a longer word stands alone), at
    // most `maxLines` of them, the last ending in "..." when the text goes on; answers the size drawn.
    ImVec2 Paragraph(ImDrawList& drawList, std::string_view markup, ImVec2 topLeft, float width, float size, ImU32 color,
                     int maxLines) const;
    // The lines Paragraph would draw.
    std::vector<std::string> BreakLines(std::string_view markup, float width, float size, int maxLines) const;
    // The screen pixels `markup` takes at `size`, across and down.
    ImVec2 TextSize(std::string_view markup, float size, bool bold = false) const;
    float TextWidth(std::string_view markup, float size, bool bold = false) const { return TextSize(markup, size, bold).x; }
    // `size`, or the smaller size at which `markup` fits `width` screen pixels (a longer translation
    // on a button); never under two thirds of `size`.
    float FittingSize(std::string_view markup, float size, float width, bool bold = false) const;

private:
    // Hit-tests the box, grown to a thumb's size and cut to `clip`'s clip rectangle when given; `held`
    // tells whether it is pressed now.
    bool Hit(std::string_view id, ImVec2 min, ImVec2 max, bool enabled, bool& held, const ImDrawList* clip = nullptr);

    const FontSet& fonts;
    TapTargets& targets;
    float scale;
    bool blocked = false;
    bool covered = false;
    std::string passedTap;
    std::set<std::string>* recorded = nullptr;
};

// The text's lines, as its line breaks part them (a view-model's multi-line label, one row a line).
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace Tavrel::K590::Frontend
