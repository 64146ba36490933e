// The save code dialog's stages: the export's result, a refusal, and the confirmation of an import.
#include "game/ui/setting/SaveCodeDialog.h"

#include <exception>

namespace Tavrel::K590::UI::Setting {

namespace {

std::string Capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

void SaveCodeDialog::Open(Stage next, std::string newTitle, std::vector<std::string> newLines) {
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
    if (!exported.error.empty()) {
        Open(Stage::Refused, "Export save", {"The save could not be exported:", Capitalized(exported.error) + "."});
        return;
    }
    clipboard.SetText(exported.code);
    std::vector<std::string> shown = {"The save code is copied to the clipboard."};
    if (!exported.file.empty()) shown.push_back("It is also written to " + exported.file + " in the save folder.");
    shown.push_back("Import it on another device, or keep it as a copy.");
    Open(Stage::Exported, "Export save", std::move(shown));
}

void SaveCodeDialog::ImportFromClipboard() {
    const std::string code = clipboard.Text();
    if (code.empty()) {
        Open(Stage::Refused, "Import save", {"The clipboard holds no text.", "Copy a save code first."});
        return;
    }
    Take(code);
}

void SaveCodeDialog::ImportFromFile() {
    const auto read = codes.ReadExportFile();
    if (!read.error.empty()) {
        Open(Stage::Refused, "Import save", {"No code could be read:", Capitalized(read.error) + "."});
        return;
    }
    Take(read.text);
}

void SaveCodeDialog::Take(const std::string& code) {
    const auto checked = codes.Check(code);
    if (!checked.refusal.empty()) {
        Open(Stage::Refused, "Import save", {"This code cannot be imported:", Capitalized(checked.refusal) + ".", "Your save is unchanged."});
        return;
    }
    const auto& preview = checked.preview;
    std::string towers;
    for (const auto& tower : preview.towers) towers += (towers.empty() ? "" : ", ") + tower;
    Open(Stage::Confirm, "Import save",
         {"Made " + preview.made, "Wave " + std::to_string(preview.wave), "Gold " + preview.gold,
          "Towers placed: " + (towers.empty() ? std::string("none") : towers),
          "Towers owned: " + std::to_string(preview.ownedTowers),
          "Replace your save with this one? Yours is kept as a backup file."});
    pending = code;
}

void SaveCodeDialog::Confirm() {
    if (stage != Stage::Confirm) return;
    const std::string code = pending;
    try {
        backup = codes.Import(code);
    } catch (const std::exception& error) {
        Open(Stage::Refused, "Import save", {"The import failed:", Capitalized(error.what()) + ".", "Your save is unchanged."});
        return;
    }
    imported = true;
    dialogs.Hide(DialogName);
}

}  // namespace Tavrel::K590::UI::Setting
