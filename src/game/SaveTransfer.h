// Moving the save between devices: the whole store as one code, and a code checked by starting a
// game on it in memory (the readers of a real start-up; a record they would set aside refuses the
// code) before it replaces the store in one flush, the save before it kept as a backup file.
#pragma once

#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveFiles.h"
#include "game/GameAssets.h"
#include "game/persistence/SaveCode.h"
#include "game/ui/setting/SaveCodeDialog.h"

#include <functional>
#include <string>

namespace Tavrel::K590 {

class SaveTransfer final : public UI::Setting::ISaveCodes {
public:
    // The export's file and the backups' names, in the save folder.
    static constexpr const char* ExportFileName = "k590-save.txt";
    static constexpr const char* BackupStem = "k590-backup";
    static constexpr const char* BackupExtension = ".txt";

    struct Services {
        Tavrel::Engine::KeyValueStore& store;
        const Tavrel::Engine::DeviceClock& clock;
        const GameAssets& assets;
        Tavrel::Engine::SaveFiles& files;
        const Tavrel::Engine::Log& log;
        // Writes what the running game holds so far (its kill gold, the moment); none when no game runs.
        std::function<void()> saveNow;
    };

    explicit SaveTransfer(Services services) : services(std::move(services)) {}

    // The code of the whole store as it is now. Throws Persistence::SaveCodeError when too large.
    std::string Code() const;
    // The contents of a code that a game starts on without setting any record aside; throws
    // Persistence::SaveCodeError saying why not. `preview`, when given, takes what the code holds.
    Persistence::SaveCodeContents Verify(const std::string& code, UI::Setting::SavePreview* preview = nullptr) const;

    Exported Export() override;
    Read ReadExportFile() override;
    Checked Check(const std::string& code) override;
    std::string Import(const std::string& code) override;

private:
    Services services;
};

// "2026-12-25 00:31" for a binary time stamp, in the local time of `offsetTicks`.
std::string LocalMomentText(std::int64_t stamp, std::int64_t offsetTicks);

}  // namespace Tavrel::K590
