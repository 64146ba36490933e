// The gold for the time away in the window: the offline gold dialog with its collect button and its
// double panel (twice the gold for a watched video or one gem), drawn from its view-model.
#pragma once

#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "frontend/ScreenLayout.h"
#include "frontend/Widgets.h"
#include "game/managers/GameManager.h"
#include "game/ui/offlinegold/OfflineGoldDialog.h"
#include "game/ui/setting/SoundManager.h"

#include <imgui.h>

#include <memory>
#include <string>

namespace Tavrel::K590::Frontend {

class OfflineGoldScreen {
public:
    OfflineGoldScreen(Managers::GameManager& manager, Tavrel::Engine::DialogService& dialogs, const Tavrel::Engine::StringTable& strings,
                      Managers::SoundManager& sound);

    // Makes the dialog's view-model once the game has its session; an offer shows with its double panel.
    void Follow();
    // Null before the game's first frame.
    const UI::OfflineGold::OfflineGoldDialog* Dialog() const { return offlineGoldDialog.get(); }
    // Draws the dialog when `name` is it; false for any other dialog.
    bool Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at);

private:
    void DrawOfflineGoldDialog(Widgets& ui, ImDrawList& d, const ScreenLayout& at);

    Managers::GameManager& manager;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    std::unique_ptr<UI::OfflineGold::OfflineGoldDialog> offlineGoldDialog;
};

}  // namespace Tavrel::K590::Frontend
