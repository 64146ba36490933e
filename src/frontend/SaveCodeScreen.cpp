// The settings' "Export save" and "Import save" buttons, and the save code dialog over them: what an
// export did, why a code is refused, or what a code holds with IMPORT and CANCEL.
#include "frontend/SaveCodeScreen.h"

#include "frontend/Panels.h"
#include "frontend/Theme.h"

#include <imgui.h>

#include <algorithm>

namespace Tavrel::K590::Frontend {

// Puts the save code flow on screen around one SaveCodeDialog, which holds the stage, title and
// lines. DrawButtons starts an export or import on it, and Draw paints its current state and
// passes taps back as Cancel or Confirm. The dialog is made when both the codes and the clipboard
// are given; without it both drawing methods return at once. The string table and the sound
// manager are kept by reference and must outlive this object.
SaveCodeScreen::SaveCodeScreen(UI::Setting::ISaveCodes* saveCodes, Tavrel::Engine::Clipboard* clipboard, Tavrel::Engine::DialogService& dialogs,
                               const Tavrel::Engine::StringTable& strings, Managers::SoundManager& sound)
    : strings(strings), sound(sound) {
    if (saveCodes != nullptr && clipboard != nullptr) {
        saveCodeDialog = std::make_unique<UI::Setting::SaveCodeDialog>(*saveCodes, *clipboard, dialogs, strings);
    }
}

void SaveCodeScreen::DrawButtons(Widgets& ui, ImDrawList& d, ImVec2 min, ImVec2 max, float top) {
    if (!saveCodeDialog) return;
    const float gap = ui.S(12.0f);
    const float left = min.x + ui.S(24.0f);
    const float right = max.x - ui.S(24.0f);
    // Two halves and the gap fill the width of the export button above: with left 24, right 436
    // and a gap of 12, half is 200, giving 24 to 224 and 236 to 436.
    const float half = (right - left - gap) * 0.5f;
    const float height = ui.S(58.0f);
    const ButtonColors colors{Theme::kGo, Theme::kGoDark};
    if (ui.Button(d, "export-save", ImVec2(left, top), ImVec2(right, top + height), strings.Text("save.exportButton"), colors)) {
        sound.PlaySound("tap");
        saveCodeDialog->ExportSave();
    }
    const float second = top + height + gap;
    // The two imports share one if/else chain, so a frame starts at most one of them.
    if (ui.Button(d, "import-save", ImVec2(left, second), ImVec2(left + half, second + height), strings.Text("save.importButton"), colors)) {
        sound.PlaySound("tap");
        saveCodeDialog->ImportFromClipboard();
    } else if (ui.Button(d, "import-file", ImVec2(right - half, second), ImVec2(right, second + height), strings.Text("save.importFileButton"), colors)) {
        sound.PlaySound("tap");
        saveCodeDialog->ImportFromFile();
    }
}

bool SaveCodeScreen::Draw(Widgets& ui, ImDrawList& d, const std::string& name, const ScreenLayout& at) {
    using Stage = UI::Setting::SaveCodeDialog::Stage;
    // False tells the caller that the dialog is not this one and still has to be drawn elsewhere.
    if (!saveCodeDialog || name != UI::Setting::SaveCodeDialog::DialogName) return false;
    // Read once per frame: the layout and buttons below keep to this stage even if a tap changes
    // it, and the new stage shows on the next Draw.
    const bool confirm = saveCodeDialog->CurrentStage() == Stage::Confirm;
    const float panelWidth = std::min(at.width - ui.S(40.0f), ui.S(460.0f));
    const float panelHeight = ui.S(confirm ? 470.0f : 380.0f);
    const ImVec2 min(at.centerX - panelWidth * 0.5f, at.height * 0.5f - panelHeight * 0.5f);
    const ImVec2 max(min.x + panelWidth, min.y + panelHeight);
    DrawPanel(ui, d, min, max, saveCodeDialog->Title());

    float y = min.y + ui.S(88.0f);
    for (const auto& line : saveCodeDialog->Lines()) {
        // While confirming, the last line is the question and is set apart in gold. It is
        // recognised by its address, which relies on Lines() answering the same container at each
        // call.
        const bool question = confirm && &line == &saveCodeDialog->Lines().back();
        if (question) y += ui.S(10.0f);
        const ImVec2 size = ui.Paragraph(d, line, ImVec2(min.x + ui.S(28.0f), y), panelWidth - ui.S(56.0f), 20.0f,
                                         question ? Theme::kGold : Theme::kInk, 3);
        // The next line starts below the height this one really took, so wrapped text pushes the
        // rest down.
        y += size.y + ui.S(10.0f);
    }

    // 72 is three times 24: the two side margins and the space between CANCEL and IMPORT.
    const float buttonWidth = (panelWidth - ui.S(72.0f)) * 0.5f;
    const ImVec2 cancelMin(min.x + ui.S(24.0f), max.y - ui.S(96.0f));
    const ImVec2 cancelMax(cancelMin.x + buttonWidth, cancelMin.y + ui.S(66.0f));
    // Outside the Confirm stage there is nothing to decide: a single centred OK closes the dialog
    // through Cancel.
    if (!confirm) {
        const ImVec2 okMin(at.centerX - buttonWidth * 0.5f, cancelMin.y);
        if (ui.Button(d, "close", okMin, ImVec2(okMin.x + buttonWidth, cancelMax.y), strings.Text("button.ok"), {Theme::kAction, Theme::kActionDark})) {
            sound.PlaySound("tap");
            saveCodeDialog->Cancel();
        }
        // True means the dialog was drawn here, whether or not a button was tapped.
        return true;
    }
    const ImVec2 importMin(max.x - ui.S(24.0f) - buttonWidth, cancelMin.y);
    // Cancel is asked first and excludes the import, so one frame cannot do both.
    if (ui.Button(d, "import-cancel", cancelMin, cancelMax, strings.Text("button.cancel"), {Theme::kAction, Theme::kActionDark})) {
        sound.PlaySound("tap");
        saveCodeDialog->Cancel();
    } else if (ui.Button(d, "import-confirm", importMin, ImVec2(importMin.x + buttonWidth, cancelMax.y), strings.Text("save.import"),
                         {Theme::kDanger, IM_COL32(150, 30, 30, 255)})) {
        sound.PlaySound("start");
        saveCodeDialog->Confirm();
    }
    return true;
}

}  // namespace Tavrel::K590::Frontend
