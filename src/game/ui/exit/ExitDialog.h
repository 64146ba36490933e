// The exit dialog as a view-model: while enabled, its exit button quits through the game manager
// (which saves the session) and its cancel button closes the dialog as the back key does.
#pragma once

#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "game/managers/GameManager.h"

namespace Tavrel::K590::UI::Exit {

class ExitDialog {
public:
    static constexpr const char* DialogName = "Exit Dialog";

    ExitDialog(Managers::GameManager& manager, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::StringTable& strings)
        : manager(manager), dialogs(dialogs), strings(strings) {}

    void Open() {
        if (dialogs.Show(DialogName, {strings.Text("exit.title"), strings.Text("exit.message"), 0.0f, [this] { enabled = false; }})) enabled = true;
    }
    bool IsEnabled() const { return enabled; }
    // The buttons do nothing while the dialog is not shown.
    void Exit() {
        if (!enabled) return;
        dialogs.Hide(DialogName);
        manager.QuitGame();
        quit = true;
    }
    void Cancel() {
        if (enabled) dialogs.Hide(DialogName);
    }
    bool QuitConfirmed() const { return quit; }

private:
    Managers::GameManager& manager;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    bool enabled = false;
    bool quit = false;
};

}  // namespace Tavrel::K590::UI::Exit
