// The small icons that labels show inline (<sprite name=gem>) and the counters use: gem, coin, medal,
// mana, star, boss, and a lettered badge for any other name. Drawn with primitives, so they scale.
#pragma once

#include <imgui.h>

#include <string_view>

namespace Tavrel::K590::Frontend {

// Draws the icon `name` centred on `center`, `size` pixels tall; `tint` multiplies nothing but the
// lettered badge's colour (named icons keep their own colours).
void DrawSpriteGlyph(ImDrawList& drawList, std::string_view name, ImVec2 center, float size, ImU32 tint = IM_COL32_WHITE);

}  // namespace Tavrel::K590::Frontend
