// Draws labels written in the markup of engine/ui/RichText: coloured, sized and spaced runs and inline
// sprite icons, on several lines where the text breaks them. Runs of different sizes share a
// bottom line, as the glyphs of one line do.
#pragma once

#include "engine/ui/RichText.h"
#include "frontend/FontSet.h"

#include <imgui.h>

#include <string_view>
#include <vector>

namespace Tavrel::K590::Frontend {

struct TextStyle {
    // Pixels; a <size> in the label overrides it, a <size=N%> scales it.
    float size = 18.0f;
    ImU32 color = IM_COL32_WHITE;
    bool bold = false;
    // A soft drop shadow, for text over the battlefield.
    bool shadow = true;
};

ImVec2 MeasureRichText(const FontSet& fonts, const std::vector<Tavrel::Engine::RichTextRun>& runs, const TextStyle& style);
void DrawRichText(ImDrawList& drawList, const FontSet& fonts, ImVec2 topLeft,
                  const std::vector<Tavrel::Engine::RichTextRun>& runs, const TextStyle& style, float opacity = 1.0f);

// Parses and draws `markup` so that the point `align` of its box (0,0 top left, 0.5,0.5 centre)
// lies on `anchor`; answers the box's size.
ImVec2 DrawLabel(ImDrawList& drawList, const FontSet& fonts, std::string_view markup, ImVec2 anchor, const TextStyle& style,
                 ImVec2 align = ImVec2(0.0f, 0.0f), float opacity = 1.0f);

}  // namespace Tavrel::K590::Frontend
