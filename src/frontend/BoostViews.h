// The boosts on the screen: the indicators of the running boosts with their remaining time, under
// the top bar, and the body of the two boost dialogs (description, time, the start button once it
// shows, and the triple-by-gem and triple-by-video buttons).
#pragma once

#include "frontend/Widgets.h"
#include "game/ui/main/BaseBoostDialog.h"
#include "game/ui/main/MainMenu.h"

#include <imgui.h>

#include <functional>

namespace Tavrel::K590::Frontend {

// Draws the shown indicators in a row from `topLeft`.
void DrawBoostIndicators(const Widgets& ui, ImDrawList& d, const UI::Main::MainMenu& menu, ImVec2 topLeft);

// Draws the dialog's body in the panel's box below its title; `tapped` hears every button tap.
void DrawBoostDialog(Widgets& ui, ImDrawList& d, UI::Main::BaseBoostDialog& dialog, bool speed, ImVec2 min, ImVec2 max,
                     const std::function<void()>& tapped);

}  // namespace Tavrel::K590::Frontend
