// The export and import of the save as a view-model: "Export save" copies the save's code to the
// clipboard (and a file); "Import save" takes a code from the clipboard or the export file, shows what
// it holds and asks; only a confirmed, checked code replaces the save. A refused code says why.
#pragma once

#include "engine/text/StringTable.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/DialogService.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::K590::UI::Setting {

// What a checked code holds, for the player to confirm.
struct SavePreview {
    std::int32_t wave = 0;
    std::string gold;
    // The towers on the pedestals, each with its level.
    std::vector<std::string> towers;
    std::size_t ownedTowers = 0;
    // The moment the code was made, in local time ("2026-12-25 00:31").
    std::string made;
};

// The door to the save: made by the game's wiring, faked in tests.
class ISaveCodes {
public:
    struct Exported {
        std::string code;
        std::string file;  // the file in the save folder the code was also written to; empty where none was
        std::string error;
    };
    struct Checked {
        std::string refusal;  // empty for a code that can be imported
        SavePreview preview;
    };
    struct Read {
        std::string text;
        std::string error;
    };

    virtual ~ISaveCodes() = default;
    virtual Exported Export() = 0;
    // The code of the last export's file.
    virtual Read ReadExportFile() = 0;
    virtual Checked Check(const std::string& code) = 0;
    // Checks again, keeps the current save as a backup and replaces it; answers the backup's name, or
    // throws std::exception saying why nothing changed.
    virtual std::string Import(const std::string& code) = 0;
};

class SaveCodeDialog {
public:
    static constexpr const char* DialogName = "Save Code";

    enum class Stage { Hidden, Exported, Refused, Confirm };

    SaveCodeDialog(ISaveCodes& codes, Tavrel::Engine::Clipboard& clipboard, Tavrel::Engine::DialogService& dialogs,
                   const Tavrel::Engine::StringTable& strings)
        : codes(codes), clipboard(clipboard), dialogs(dialogs), strings(strings) {}

    void ExportSave();
    void ImportFromClipboard();
    void ImportFromFile();
    // Only while a checked code waits for it.
    void Confirm();
    void Cancel() { dialogs.Hide(DialogName); }

    Stage CurrentStage() const { return stage; }
    bool IsShown() const { return stage != Stage::Hidden; }
    const std::string& Title() const { return title; }
    // The lines of the dialog: what happened, or what the code holds.
    const std::vector<std::string>& Lines() const { return lines; }
    // True once a code replaced the save: the game must be built again from the store.
    bool Imported() const { return imported; }
    const std::string& Backup() const { return backup; }

private:
    void Open(Stage next, std::string title, std::vector<std::string> lines);
    void Take(const std::string& code);

    ISaveCodes& codes;
    Tavrel::Engine::Clipboard& clipboard;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    Stage stage = Stage::Hidden;
    std::string title;
    std::vector<std::string> lines;
    std::string pending;
    bool imported = false;
    std::string backup;
};

}  // namespace Tavrel::K590::UI::Setting
