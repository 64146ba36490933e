// The touch widgets of the screens, drawn with Dear ImGui's draw lists and hit-tested by its
// invisible buttons: chunky buttons with a pressed state, ON/OFF switches, panels and counters.
// Every size is in reference pixels and multiplied by the screen's scale.
#pragma once

#include "frontend/FontSet.h"
#include "frontend/RichTextRenderer.h"
#include "frontend/TapTargets.h"

#include <imgui.h>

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

    Widgets(const FontSet& fonts, TapTargets& targets, float scale) : fonts(fonts), targets(targets), scale(scale) {}

    float Scale() const { return scale; }
    float S(float referencePixels) const { return referencePixels * scale; }
    const FontSet& Fonts() const { return fonts; }

    // While blocked (a dialog is open above) widgets are drawn but take no taps.
    void SetBlocked(bool value) { blocked = value; }
    bool Blocked() const { return blocked; }

    // A button; true on the frame it was tapped. `id` also names it for scripted taps.
    bool Button(ImDrawList& drawList, std::string_view id, ImVec2 min, ImVec2 max, std::string_view label, ButtonColors colors,
                bool enabled = true, float labelSize = 24.0f);
    // An invisible tap area (a pedestal on the battlefield); true on the frame it was tapped.
    bool Area(std::string_view id, ImVec2 min, ImVec2 max) {
        bool held = false;
        return Hit(id, min, max, true, held);
    }
    // A round icon button.
    bool IconButton(ImDrawList& drawList, std::string_view id, ImVec2 center, float radius, std::string_view icon,
                    ButtonColors colors);
    // A switch showing "ON" or "OFF"; true when tapped (the value has then flipped).
    bool Switch(ImDrawList& drawList, std::string_view id, ImVec2 min, ImVec2 max, bool& value);
    void Panel(ImDrawList& drawList, ImVec2 min, ImVec2 max, ImU32 fill, ImU32 edge, float rounding = 18.0f) const;
    ImVec2 Label(ImDrawList& drawList, std::string_view markup, ImVec2 anchor, float size, ImU32 color, bool bold = false,
                 ImVec2 align = ImVec2(0.0f, 0.0f), float opacity = 1.0f) const;
    // `markup` broken at its spaces into lines no wider than `width` (a longer word stands alone), at
    // most `maxLines` of them, the last ending in "..." when the text goes on; answers the size drawn.
    ImVec2 Paragraph(ImDrawList& drawList, std::string_view markup, ImVec2 topLeft, float width, float size, ImU32 color,
                     int maxLines) const;
    // The lines Paragraph would draw.
    std::vector<std::string> BreakLines(std::string_view markup, float width, float size, int maxLines) const;

private:
    // Hit-tests the box, grown to a thumb's size and cut to `clip`'s clip rectangle when given; `held`
    // tells whether it is pressed now.
    bool Hit(std::string_view id, ImVec2 min, ImVec2 max, bool enabled, bool& held, const ImDrawList* clip = nullptr);

    const FontSet& fonts;
    TapTargets& targets;
    float scale;
    bool blocked = false;
};

// The text's lines, as its line breaks part them (a view-model's multi-line label, one row a line).
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace Tavrel::K590::Frontend
