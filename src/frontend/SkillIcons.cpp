// The skill pictures the skill buttons and the player menu share: a skill's icon, a disc in its own
// colour with its initials, and the padlock of a slot still locked.
#include "frontend/SkillIcons.h"

#include "frontend/Theme.h"

#include <cstdint>

namespace Tavrel::K590::Frontend {

// A skill's icon: a disc in its own colour with the initials of its name; grey when not at hand.
void DrawSkillIcon(ImDrawList& d, const Widgets& ui, const std::string& icon, const std::string& name, ImVec2 center, float radius, bool grey) {
    std::uint32_t hash = 2166136261u;
    for (const char c : icon) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    const ImU32 color = grey ? Theme::kDisabled : IM_COL32(90 + hash % 140, 90 + (hash >> 8) % 140, 110 + (hash >> 16) % 130, 255);
    d.AddCircleFilled(center, radius, Theme::Shade(color, 0.35f));
    d.AddCircleFilled(center, radius * 0.86f, color);
    std::string initials;
    bool start = true;
    for (const char c : name) {
        if (start && c != ' ' && initials.size() < 2) initials += c;
        start = c == ' ';
    }
    if (initials.size() == 1 && name.size() > 1) initials += name[1];
    ui.Label(d, initials, center, radius * 0.8f / ui.Scale(), grey ? Theme::kInkDim : Theme::kInk, true, ImVec2(0.5f, 0.5f));
}

// A padlock: its shackle over its body.
void DrawLock(ImDrawList& d, ImVec2 center, float size) {
    d.AddCircle(ImVec2(center.x, center.y - size * 0.2f), size * 0.28f, Theme::kInkDim, 16, size * 0.1f);
    d.AddRectFilled(ImVec2(center.x - size * 0.4f, center.y - size * 0.12f), ImVec2(center.x + size * 0.4f, center.y + size * 0.45f),
                    Theme::kInkDim, size * 0.08f);
    d.AddCircleFilled(ImVec2(center.x, center.y + size * 0.14f), size * 0.08f, Theme::kPanel);
}

}  // namespace Tavrel::K590::Frontend
