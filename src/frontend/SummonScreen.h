// The summons in the window: the round button of the summon menu, the menu's pack cells with their
// price buttons, the "Confirm purchase" notice, and the reveal of what a pack gave. It holds the
// summon menu's view-model and how far its packs are scrolled.
#pragma once

#include "engine/core/Event.h"
#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "frontend/ScreenLayout.h"
#include "frontend/Widgets.h"
#include "game/Game.h"
#include "game/ui/setting/SoundManager.h"
#include "game/ui/summon/SummonMenu.h"

#include <imgui.h>

#include <memory>
#include <string>

namespace Tavrel::K590::Frontend {

class SummonScreen {
public:
    // `time` is the frame's real time, which the screen moves on before it draws.
    SummonScreen(Game& game, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound,
                 const float& time);

    // Makes the menu's view-model once the game has its session.
    void Make();
    // The summon menu with its reveal (null before the game's first frame).
    const UI::Summon::SummonMenu* Menu() const { return summonMenu.get(); }
    UI::Summon::SummonMenu* Menu() { return summonMenu.get(); }
    // The round button of the summon menu in the right-hand column.
    void DrawButton(Widgets& ui, ImDrawList& d, const ScreenLayout& at);
    // Draws the summon view `name` (the menu, its confirmation, the reveal) when it is one.
    bool Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at);
    // The back key on a summon view: true when `name` is one (a reveal still running stays open).
    bool Close(const std::string& name);

private:
    void DrawSummonMenu(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max);
    void DrawSummonReveal(Widgets& ui, ImDrawList& d, const ScreenLayout& at);

    Game& game;
    Managers::GameManager& manager;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    const float& time;
    std::unique_ptr<UI::Summon::SummonMenu> summonMenu;
    // How far the summon menu's packs are scrolled (when more than fit).
    float summonScroll = 0.0f;
    Tavrel::Engine::Subscription summonHidden;
};

}  // namespace Tavrel::K590::Frontend
