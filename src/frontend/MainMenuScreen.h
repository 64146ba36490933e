// The main screen's regions outside the dialogs, drawn from the main menu's view-model: the taps of
// the battlefield (the crates in flight, the pedestals, the delete button over the selected one), the
// coins flying to the top bar, the top bar with the currencies and the gear, the mana bar, and the
// start and reset buttons.
#pragma once

#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "engine/ui/NoticeBoard.h"
#include "frontend/BattleEffects.h"
#include "frontend/BattlefieldSnapshot.h"
#include "frontend/DialogsScreen.h"
#include "frontend/ScreenLayout.h"
#include "frontend/Widgets.h"
#include "game/Game.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/setting/SoundManager.h"

#include <imgui.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Tavrel::K590::Frontend {

class BattlefieldView;

// A wave of 1000 or more shows in the suffixed form of the big numbers.
std::string WaveText(std::int32_t wave);

class MainMenuScreen {
public:
    // The coins in flight come from `effects`; the gear opens the settings of `dialogsScreen`.
    MainMenuScreen(Game& game, Tavrel::Engine::DialogService& dialogs, Tavrel::Engine::NoticeBoard& notices, const Tavrel::Engine::StringTable& strings,
                   Managers::SoundManager& sound, const BattleEffects& effects, DialogsScreen& dialogsScreen);

    // Makes the main menu's view-model once the game has its session.
    void Make();
    // Null before the game's first frame.
    const UI::Main::MainMenu* Menu() const { return mainMenu.get(); }
    UI::Main::MainMenu* Menu() { return mainMenu.get(); }
    // The crates in flight take taps (before the pedestals under them).
    void TapCrates(Widgets& ui, const BattlefieldSnapshot& field);
    // The run's pedestals and the delete button over the selected one take taps; the rest of the field deselects.
    void TapPedestals(Widgets& ui, ImDrawList& d, const BattlefieldSnapshot& field, const ScreenLayout& at);
    void DrawFlyingGold(Widgets& ui, ImDrawList& d, const BattlefieldSnapshot& field, const ScreenLayout& at) const;
    // The top bar: its bands, the gold, the wave with what a kill pays under it, gems and medals, the gear.
    void DrawTopBar(Widgets& ui, ImDrawList& d, const ScreenLayout& at);
    // The mana bar along the bottom edge.
    void DrawManaBar(Widgets& ui, ImDrawList& d, const ScreenLayout& at) const;
    void DrawStartButton(Widgets& ui, ImDrawList& d, const ScreenLayout& at);
    void DrawResetButton(Widgets& ui, ImDrawList& d, const ScreenLayout& at);

private:
    void DrawDeleteButton(Widgets& ui, ImDrawList& d, const BattlefieldSnapshot& field, const BattlefieldView& view, float reach);
    void DrawGoldCounter(Widgets& ui, ImDrawList& d, const ScreenLayout& at) const;
    void DrawWaveLabel(Widgets& ui, ImDrawList& d, const ScreenLayout& at) const;
    // Gems and medals, small, between the wave and the gear.
    void DrawGemsAndMedals(Widgets& ui, ImDrawList& d, const ScreenLayout& at) const;

    Game& game;
    Managers::GameManager& manager;
    Tavrel::Engine::DialogService& dialogs;
    Tavrel::Engine::NoticeBoard& notices;
    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    const BattleEffects& effects;
    DialogsScreen& dialogsScreen;
    std::unique_ptr<UI::Main::MainMenu> mainMenu;
};

}  // namespace Tavrel::K590::Frontend
