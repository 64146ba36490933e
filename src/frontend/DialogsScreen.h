// The dialogs without a view of their own in the window: the settings menu with its switches, the
// exit dialog, plain messages, the reset dialog with its two switches, and the frame of the boost
// dialogs. It holds their view-models.
#pragma once

#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "engine/ui/NoticeBoard.h"
#include "frontend/SaveCodeScreen.h"
#include "frontend/Widgets.h"
#include "game/Game.h"
#include "game/ui/exit/ExitDialog.h"
#include "game/ui/main/BoostDialogs.h"
#include "game/ui/reset/ResetDialog.h"
#include "game/ui/setting/SettingMenu.h"
#include "game/ui/setting/SoundManager.h"

#include <imgui.h>

#include <memory>
#include <string>

namespace Tavrel::K590::Frontend {

class DialogsScreen {
public:
    static constexpr const char* SettingMenuName = "Setting Menu";
    static constexpr const char* ExitDialogName = UI::Exit::ExitDialog::DialogName;

    // The settings draw the save code's buttons from `saveCodeScreen`.
    DialogsScreen(Game& game, Tavrel::Engine::DialogService& dialogs, Tavrel::Engine::NoticeBoard& notices, Managers::SoundManager& sound,
                  SaveCodeScreen& saveCodeScreen);
    // The game manager forgets the boost dialogs, which go with the screen.
    ~DialogsScreen();
    DialogsScreen(const DialogsScreen&) = delete;
    DialogsScreen& operator=(const DialogsScreen&) = delete;

    // Makes the boost dialogs once the game has its session and hands them to the air drop.
    void MakeBoostDialogs();
    void OpenSettings();
    void OpenExitDialog() { exitDialog.Open(); }
    // True once the player confirmed quitting.
    bool QuitConfirmed() const { return exitDialog.QuitConfirmed(); }
    const UI::Setting::SettingMenu& Settings() const { return settingMenu; }
    void DrawResetDialog(Widgets& ui, ImDrawList& d, float width, float height);
    // The dialogs without a view of their own: the settings menu, the exit dialog, messages, the boosts.
    void DrawDialog(Widgets& ui, ImDrawList& d, const Tavrel::Engine::DialogService::Dialog& dialog, float width, float height);

private:
    // The settings menu's switches and its close button, in the panel from `min` to `max`.
    void DrawSettingsMenu(Widgets& ui, ImDrawList& d, const std::string& name, ImVec2 min, ImVec2 max, float centerX);
    // A message with its OK button, or the exit dialog with its cancel and exit buttons; `name` is the
    // dialog's, kept apart from it.
    void DrawMessage(Widgets& ui, ImDrawList& d, const Tavrel::Engine::DialogService::Dialog& dialog, const std::string& name,
                     ImVec2 min, ImVec2 max, float centerX, float panelWidth);
    // Draws a boost dialog when it is the top one; false for any other dialog.
    bool DrawBoostDialog(Widgets& ui, ImDrawList& d, const std::string& name, ImVec2 min, ImVec2 max);

    Game& game;
    Managers::GameManager& manager;
    Tavrel::Engine::DialogService& dialogs;
    Tavrel::Engine::NoticeBoard& notices;
    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    SaveCodeScreen& saveCodeScreen;
    UI::Setting::SettingMenu settingMenu;
    UI::Exit::ExitDialog exitDialog;
    UI::Reset::ResetDialog resetDialog;
    std::unique_ptr<UI::Main::BoostDialogs> boostDialogs;
};

}  // namespace Tavrel::K590::Frontend
