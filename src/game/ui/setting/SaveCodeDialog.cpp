// The save code dialog's stages: the export's result, a refusal, and the confirmation of an import.
#include "game/ui/setting/SaveCodeDialog.h"

#include <exception>

namespace Tavrel::K590::UI::Setting {

namespace {

// Runs the export and the import of a save code and turns each outcome into one stage of a single
// dialog. Both import sources meet in Take, which checks the code and parks it in pending under
// the Confirm stage; Confirm is the one place that calls Import. Each stage is entered through
// Open, whose callback resets the stage and drops the pending code when the dialog closes.
std::string Capitalized(std::string text) {
    // Works on ASCII letters alone, so a text that opens with a digit or a multi-byte character
    // stays as it is: "bad code" gives "Bad code".
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

void SaveCodeDialog::Open(Stage next, std::string newTitle, std::vector<std::string> newLines) {
    // Hidden before the new state is stored, because closing the previous showing resets stage and
    // pending; in the other order the new stage would end up Hidden.
    dialogs.Hide(DialogName);
    stage = next;
    title = std::move(newTitle);
    lines = std::move(newLines);
    // Closed by its buttons or the back key alike; a code waiting for confirmation goes with it.
    dialogs.Show(DialogName, {title, "", 0.0f, [this] {
                                  stage = Stage::Hidden;
                                  pending.clear();
                              }});
}

void SaveCodeDialog::ExportSave() {
    const auto exported = codes.Export();
    // Tested before the clipboard is touched, so a failed export leaves the player's clipboard as
    // it was.
    if (!exported.error.empty()) {
        Open(Stage::Refused, strings.Text("save.exportTitle"), {strings.Text("save.exportFailed"), Capitalized(exported.error) + "."});
        return;
    }
    clipboard.SetText(exported.code);
    std::vector<std::string> shown = {strings.Text("save.copied")};
    if (!exported.file.empty()) shown.push_back(strings.Format("save.alsoWritten", {exported.file}));
    shown.push_back(strings.Text("save.keepIt"));
    Open(Stage::Exported, strings.Text("save.exportTitle"), std::move(shown));
}

void SaveCodeDialog::ImportFromClipboard() {
    const std::string code = clipboard.Text();
    if (code.empty()) {
        Open(Stage::Refused, strings.Text("save.importTitle"), {strings.Text("save.clipboardEmpty"), strings.Text("save.copyFirst")});
        return;
    }
    Take(code);
}

void SaveCodeDialog::ImportFromFile() {
    const auto read = codes.ReadExportFile();
    if (!read.error.empty()) {
        Open(Stage::Refused, strings.Text("save.importTitle"), {strings.Text("save.unreadable"), Capitalized(read.error) + "."});
        return;
    }
    // File text takes the same path as clipboard text, so both get the same check and the same
    // question.
    Take(read.text);
}

void SaveCodeDialog::Take(const std::string& code) {
    const auto checked = codes.Check(code);
    if (!checked.refusal.empty()) {
        Open(Stage::Refused, strings.Text("save.importTitle"), {strings.Text("save.refused"), Capitalized(checked.refusal) + ".", strings.Text("save.unchanged")});
        return;
    }
    const auto& preview = checked.preview;
    std::string towers;
    for (const auto& tower : preview.towers) towers += (towers.empty() ? "" : ", ") + tower;
    Open(Stage::Confirm, strings.Text("save.importTitle"),
         {strings.Format("save.made", {preview.made}), strings.Format("save.wave", {std::to_string(preview.wave)}), strings.Format("save.gold", {preview.gold}),
          strings.Format("save.towersPlaced", {towers.empty() ? strings.Text("save.noTowers") : towers}),
          strings.Format("save.towersOwned", {std::to_string(preview.ownedTowers)}),
          strings.Text("save.replace")});
    // Stored after Open, which hides the old dialog and so clears pending.
    pending = code;
}

void SaveCodeDialog::Confirm() {
    // A press at another stage, such as a second one after the import, does nothing.
    if (stage != Stage::Confirm) return;
    // A copy, since closing the dialog empties pending.
    const std::string code = pending;
    try {
        // If Import throws, backup and imported keep their earlier values.
        backup = codes.Import(code);
    } catch (const std::exception& error) {
        Open(Stage::Refused, strings.Text("save.importTitle"), {strings.Text("save.importFailed"), Capitalized(error.what()) + ".", strings.Text("save.unchanged")});
        return;
    }
    // Nothing here sets this back, so it stays true for the life of the dialog object.
    imported = true;
    dialogs.Hide(DialogName);
}

}  // namespace Tavrel::K590::UI::Setting
