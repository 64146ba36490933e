// The save code dialog over a fake save: an export goes to the clipboard, a code is imported only
// once it was checked and confirmed, and a refused or failed one says why and changes nothing.
#include "engine/time/Clock.h"
#include "game/ui/setting/SaveCodeDialog.h"
#include "support/ShippedStrings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using K590::UI::Setting::ISaveCodes;
using K590::UI::Setting::SaveCodeDialog;
using Stage = SaveCodeDialog::Stage;

// Puts the dialog between a scripted save and an in-memory clipboard, and reads the outcome from
// its stage, its lines and what the fake recorded. `FakeSaveCodes` answers with whatever a test
// put into its fields and accepts the single code `good`. A code comes from the clipboard or the
// file, passes `Check` and then waits; `Import` is reached only through `Confirm`. A problem at
// any of these steps ends in the refused stage with its reason in the lines.
class FakeSaveCodes final : public ISaveCodes {
public:
    Exported Export() override { return exported; }
    Read ReadExportFile() override { return file; }
    // Each code is recorded before it is judged, so an empty `checkedCodes` proves that the dialog
    // never came this far. The first field of the result is the problem, empty for a good code.
    Checked Check(const std::string& code) override {
        checkedCodes.push_back(code);
        return code == "good" ? Checked{"", {48, "1.07K", {"Gattling Gun Lv. 147"}, 2, "2026-12-25 00:31"}}
                              : Checked{"the code is damaged: its checksum does not match", {}};
    }
    // The throw comes before the recording, so `imported` holds only codes that went through. The
    // result is the name of the backup.
    std::string Import(const std::string& code) override {
        if (failImport) throw std::runtime_error("cannot write the backup");
        imported.push_back(code);
        return "k590-backup.txt";
    }

    // The code, the file it was written to and the problem, in that order. An empty problem means
    // success, and the tests replace the whole value to script a failure.
    Exported exported{"K590-1.code", "k590-save.txt", ""};
    Read file{"good", ""};
    bool failImport = false;
    std::vector<std::string> checkedCodes;
    std::vector<std::string> imported;
};

class SaveCodeDialogTest : public testing::Test {
protected:
    // The part has to lie within one line; text spread over two lines is not found. An empty part
    // matches as soon as there is a line.
    bool Says(const std::string& part) const {
        for (const auto& line : dialog.Lines()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    Engine::Clock clock{"Real", nullptr};
    Engine::DialogService dialogs{clock};
    Engine::MemoryClipboard clipboard;
    FakeSaveCodes codes;
    // Declared last because it is built from the members above and has to be destroyed before
    // them.
    SaveCodeDialog dialog{codes, clipboard, dialogs, K590Test::ShippedStrings()};
};

TEST_F(SaveCodeDialogTest, AnExportGoesToTheClipboardAndSaysWhereElse) {
    dialog.ExportSave();
    EXPECT_EQ(clipboard.Text(), "K590-1.code");
    EXPECT_EQ(dialog.CurrentStage(), Stage::Exported);
    EXPECT_TRUE(dialogs.IsShown(SaveCodeDialog::DialogName));
    EXPECT_TRUE(Says("copied to the clipboard"));
    EXPECT_TRUE(Says("k590-save.txt"));

    codes.exported = {"", "", "the save is too large for a code"};
    // A marker for what the player had copied before: a failed export must leave it alone.
    clipboard.SetText("kept");
    dialog.ExportSave();
    EXPECT_EQ(clipboard.Text(), "kept");
    EXPECT_EQ(dialog.CurrentStage(), Stage::Refused);
    // The reason arrives as a bare phrase and is shown as a sentence, with a capital and a full
    // stop.
    EXPECT_TRUE(Says("The save is too large for a code."));
}

TEST_F(SaveCodeDialogTest, ACheckedCodeShowsWhatItHoldsAndWaitsForTheConfirmation) {
    clipboard.SetText("good");
    dialog.ImportFromClipboard();
    ASSERT_EQ(dialog.CurrentStage(), Stage::Confirm);
    for (const char* shown : {"Made 2026-12-25 00:31", "Wave 48", "Gold 1.07K", "Gattling Gun Lv. 147", "Towers owned: 2"}) {
        EXPECT_TRUE(Says(shown)) << shown;
    }
    // Checking alone imports nothing, even when the code is good.
    EXPECT_TRUE(codes.imported.empty());
    dialog.Confirm();
    EXPECT_EQ(codes.imported, std::vector<std::string>{"good"});
    EXPECT_TRUE(dialog.Imported());
    EXPECT_EQ(dialog.Backup(), "k590-backup.txt");
    EXPECT_FALSE(dialogs.IsShown(SaveCodeDialog::DialogName));
}

TEST_F(SaveCodeDialogTest, NothingIsImportedWithoutAConfirmedGoodCode) {
    struct Case {
        const char* what;
        std::string clipboard;
        bool cancel;  // the player cancels (or the back key closes the dialog) before confirming
        const char* says;
    };
    const Case cases[] = {
        {"an empty clipboard", "", false, "The clipboard holds no text."},
        {"a damaged code", "bad", false, "The code is damaged: its checksum does not match."},
        {"a good code, cancelled", "good", true, ""},
    };
    // The cases share one dialog, so each also shows that nothing is left waiting from the one
    // before. The empty `says` of the last case asks only that the dialog has a line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clipboard.SetText(c.clipboard);
        dialog.ImportFromClipboard();
        EXPECT_TRUE(Says(c.says));
        if (c.cancel) dialogs.Hide(SaveCodeDialog::DialogName);
        // Called in every case, even after a refusal or a closed dialog, where no code is waiting
        // and it must do nothing.
        dialog.Confirm();
        EXPECT_TRUE(codes.imported.empty());
        EXPECT_FALSE(dialog.Imported());
    }
}

TEST_F(SaveCodeDialogTest, TheExportFileIsReadAndAFailedImportSaysWhy) {
    codes.file = {"", "cannot read /save/k590-save.txt: No such file or directory"};
    dialog.ImportFromFile();
    EXPECT_EQ(dialog.CurrentStage(), Stage::Refused);
    EXPECT_TRUE(Says("Cannot read /save/k590-save.txt"));
    // The file could not be read, so there was no code to check.
    EXPECT_TRUE(codes.checkedCodes.empty());

    codes.file = {"good", ""};
    dialog.ImportFromFile();
    EXPECT_EQ(codes.checkedCodes, std::vector<std::string>{"good"});
    ASSERT_EQ(dialog.CurrentStage(), Stage::Confirm);
    // Set only after the check has passed, so that the failure comes from `Import` itself. The
    // dialog has to catch the exception and show its text as the reason.
    codes.failImport = true;
    dialog.Confirm();
    EXPECT_EQ(dialog.CurrentStage(), Stage::Refused);
    EXPECT_TRUE(Says("Cannot write the backup."));
    EXPECT_TRUE(Says("Your save is unchanged."));
    EXPECT_FALSE(dialog.Imported());
}

}  // namespace
