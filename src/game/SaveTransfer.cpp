// The save code's export, its check on a game started in memory, and the import in one flush after
// a backup of the save it replaces.
#include "game/SaveTransfer.h"

#include "game/Game.h"
#include "game/common/time/BinaryTimeStamp.h"
#include "game/player/ProfileStore.h"

#include <cstdio>
#include <exception>
#include <vector>

namespace Tavrel::K590 {

using Persistence::SaveCodeError;

namespace {

// A store in memory that notes, in order, the records a game starting on it keeps aside.
class TrialStore final : public Tavrel::Engine::KeyValueStore {
public:
    std::vector<std::string> setAside;

protected:
    void Commit(const Changes& changes) override {
        for (const auto& [key, value] : changes) {
            // Kept aside as key + ".bad" or key + ".bad.N".
            const auto bad = key.rfind(".bad");
            const std::string after = bad == std::string::npos ? "" : key.substr(bad + 4);
            const bool kept = bad != std::string::npos && (after.empty() || (after.size() > 1 && after[0] == '.' &&
                                                                             after.find_first_not_of("0123456789", 1) == std::string::npos));
            if (kept && value) setAside.push_back(key.substr(0, bad));
        }
    }
};

// Why a game starting on the code would set a record aside; empty when it takes them all.
std::string SetAside(const TrialStore& trial, const std::vector<std::string>& messages) {
    if (trial.setAside.empty()) return {};
    std::string why = messages.empty() ? "it cannot be read" : messages.front();
    // The message tells where a start-up keeps the record; here it is simply refused.
    if (const auto kept = why.find("; kept"); kept != std::string::npos) why.resize(kept);
    return "its record \"" + trial.setAside.front() + "\" cannot be used: " + why;
}

}  // namespace

std::string LocalMomentText(std::int64_t stamp, std::int64_t offsetTicks) {
    const auto local = Common::BinaryTimeStamp::DecodeLocalTicks(stamp, offsetTicks);
    if (!local) return "at an unknown moment";
    const std::int64_t minutes = *local / Tavrel::Engine::kTicksPerMinute;
    // Days since 1970-01-01, shifted to start in March, to a civil date (Howard Hinnant's civil-from-days).
    const std::int64_t days = minutes / (24 * 60) - 719162 + 719468;
    const std::int64_t era = days / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld", static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(minutes / 60 % 24), static_cast<long long>(minutes % 60));
    return text;
}

std::string SaveTransfer::Code() const {
    return Persistence::WriteSaveCode(
        {Common::BinaryTimeStamp::Encode(services.clock.UtcNowTicks()), services.store.Entries()});
}

Persistence::SaveCodeContents SaveTransfer::Verify(const std::string& code, UI::Setting::SavePreview* preview) const {
    auto contents = Persistence::ReadSaveCode(code);
    if (contents.records.count(Player::ProfileStore::PlayerDataKey) == 0) throw SaveCodeError("the code holds no player profile");
    TrialStore trial;
    trial.ReplaceAll(contents.records);
    // Records the code's own save had kept aside come along; only what this start-up sets aside counts.
    trial.setAside.clear();
    std::vector<std::string> messages;
    const Tavrel::Engine::Log log([&messages](Tavrel::Engine::LogLevel level, const std::string& message) {
        if (level == Tavrel::Engine::LogLevel::Player) messages.push_back(message);
    });
    try {
        Game game({trial, services.clock, log, 1, services.assets, nullptr});
        game.Frames(2);
        if (const auto refusal = SetAside(trial, messages); !refusal.empty()) throw SaveCodeError(refusal);
        if (preview) {
            preview->wave = game.Manager().CurrentWaveIndex();
            const auto* profile = game.Player().PlayerData();
            preview->gold = profile ? profile->Gold().ToString() : "0";
            preview->towers.clear();
            for (const auto* pedestal : game.MapController().SessionPedestals()) {
                const auto* tower = pedestal->Tower();
                if (tower == nullptr || tower->TowerData() == nullptr) continue;
                preview->towers.push_back(tower->TowerData()->Name() + " Lv. " + std::to_string(tower->TowerData()->Level()));
            }
            preview->ownedTowers = game.Player().Towers().OwnedTowers().size();
            preview->made = LocalMomentText(contents.made, services.clock.LocalOffsetTicks());
        }
    } catch (const SaveCodeError&) {
        throw;
    } catch (const std::exception& error) {
        throw SaveCodeError(std::string("the game cannot start on it (") + error.what() + ")");
    }
    return contents;
}

UI::Setting::ISaveCodes::Exported SaveTransfer::Export() {
    Exported exported;
    try {
        if (services.saveNow) services.saveNow();
        exported.code = Code();
        services.files.Write(ExportFileName, exported.code);
        exported.file = ExportFileName;
    } catch (const std::exception& error) {
        // The code may still be good for the clipboard when only the file failed.
        exported.error = exported.code.empty() ? error.what() : "";
        if (!exported.code.empty()) services.log.Warning(std::string("the save code was not written to a file: ") + error.what());
    }
    return exported;
}

UI::Setting::ISaveCodes::Read SaveTransfer::ReadExportFile() {
    try {
        return {services.files.Read(ExportFileName, Persistence::kMaxSaveCodeSize), {}};
    } catch (const std::exception& error) {
        return {{}, error.what()};
    }
}

UI::Setting::ISaveCodes::Checked SaveTransfer::Check(const std::string& code) {
    Checked checked;
    try {
        Verify(code, &checked.preview);
    } catch (const SaveCodeError& error) {
        checked.refusal = error.what();
    }
    return checked;
}

std::string SaveTransfer::Import(const std::string& code) {
    const auto contents = Verify(code);
    if (services.saveNow) services.saveNow();
    // Written in full before anything changes: a failed backup refuses the import.
    const std::string backup = services.files.WriteNew(BackupStem, BackupExtension, Code());
    const auto previous = services.store.Entries();
    try {
        services.store.ReplaceAll(contents.records);
    } catch (...) {
        // Not written: the store goes back to the save still on disk, so no later flush mixes the two.
        try {
            services.store.ReplaceAll(previous);
        } catch (const std::exception&) {
        }
        throw;
    }
    services.log.Player("the save was imported; the one before is kept as " + services.files.Where(backup));
    return backup;
}

}  // namespace Tavrel::K590
