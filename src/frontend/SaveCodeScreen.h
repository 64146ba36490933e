// The save code in the window: the settings' export and import buttons and the save code dialog over
// them. Without the export and import of the runner (or a clipboard) the settings offer neither.
#pragma once

#include "engine/text/StringTable.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/DialogService.h"
#include "frontend/ScreenLayout.h"
#include "frontend/Widgets.h"
#include "game/ui/setting/SaveCodeDialog.h"
#include "game/ui/setting/SoundManager.h"

#include <imgui.h>

#include <memory>
#include <string>

namespace Tavrel::K590::Frontend {

class SaveCodeScreen {
public:
    // `saveCodes` and `clipboard` may be null: then nothing is offered.
    SaveCodeScreen(UI::Setting::ISaveCodes* saveCodes, Tavrel::Engine::Clipboard* clipboard, Tavrel::Engine::DialogService& dialogs,
                   const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound);

    bool IsOffered() const { return saveCodeDialog != nullptr; }
    // True once an imported code replaced the save.
    bool Imported() const { return saveCodeDialog && saveCodeDialog->Imported(); }
    // The settings' export and import buttons, from `top` down.
    void DrawButtons(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max, float top);
    // Draws the save code dialog when `name` is it; false for any other dialog.
    bool Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at);

private:
    const Tavrel::Engine::StringTable& strings;
    Managers::SoundManager& sound;
    std::unique_ptr<UI::Setting::SaveCodeDialog> saveCodeDialog;
};

}  // namespace Tavrel::K590::Frontend
