// The player's skill slots on the main screen: the three skill buttons right of RESET while the run
// is started, each with its icon, cost, cooldown and running time, or its lock.
#pragma once

#include "engine/text/StringTable.h"
#include "frontend/ScreenLayout.h"
#include "frontend/Widgets.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/ui/main/PlayerSkillButton.h"
#include "game/ui/setting/SoundManager.h"

#include <imgui.h>

#include <vector>

namespace Tavrel::K590::Frontend {

class SkillButtonsScreen {
public:
    SkillButtonsScreen(Managers::GameManager& manager, Managers::PlayerController& player, const Tavrel::Engine::StringTable& strings,
                       Managers::SoundManager& sound);

    // Makes a button for each slot once the game has its session.
    void Make();
    // Slot by slot; none before the game's first frame.
    const std::vector<UI::Main::PlayerSkillButton>& Buttons() const { return skillButtons; }
    void Draw(Widgets& ui, ImDrawList& d, const ScreenLayout& at);

private:
    Managers::GameManager& manager;
    Managers::PlayerController& player;
    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    std::vector<UI::Main::PlayerSkillButton> skillButtons;
};

}  // namespace Tavrel::K590::Frontend
