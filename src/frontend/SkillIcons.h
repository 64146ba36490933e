// The skill pictures the skill buttons and the player menu share: a skill's icon (a disc in its own
// colour with its initials) and the padlock of a slot still locked.
#pragma once

#include "frontend/Widgets.h"

#include <imgui.h>

#include <string>

namespace Tavrel::K590::Frontend {

// A skill's icon: a disc in its own colour with the initials of its name; grey when not at hand.
void DrawSkillIcon(ImDrawList& d, const Widgets& ui, const std::string& icon, const std::string& name, ImVec2 center, float radius, bool grey);

// A padlock: its shackle over its body.
void DrawLock(ImDrawList& d, ImVec2 center, float size);

}  // namespace Tavrel::K590::Frontend
