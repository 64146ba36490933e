// Writing the settings record to JSON and reading it back, missing members keeping their defaults.
#include "game/data/common/SettingData.h"

#include "game/persistence/StoredRecord.h"

namespace Tavrel::K590::Data::Common {

using Tavrel::Engine::Json;
using Tavrel::Engine::JsonReader;

namespace {

// Converts the settings record to and from JSON and checks the values that could not be used as
// they stand. Both directions spell the member names out, and they must match: a name changed on
// one side only would be read as missing and quietly take its default. Reading fills a separate
// record and hands it over at the end. The language check accepts up to eight letters from a to z,
// so "vi" passes, "en-US" does not, and the empty code passes.
bool IsLanguageCode(const std::string& code) {
    if (code.size() > 8) return false;
    for (const char c : code) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

}  // namespace

void to_json(Json& json, const SettingData& data) {
    // Starts from an empty object, so nothing the caller's value held before is carried into the
    // record.
    json = Json::object();
    json["isEnableSound"] = data.isEnableSound;
    json["isEnableMusic"] = data.isEnableMusic;
    json["isEnableShadow"] = data.isEnableShadow;
    json["isEnablePostProcessing"] = data.isEnablePostProcessing;
    json["isEnableKeepAwake"] = data.isEnableKeepAwake;
    json["isEnableLockFramerate"] = data.isEnableLockFramerate;
    json["isEnableHighFramerate"] = data.isEnableHighFramerate;
    json["fbConnectedID"] = data.fbConnectedID;
    json["gpConnectedID"] = data.gpConnectedID;
    // Stored as a number, so x10 is written as 1. Renumbering the enumerators would change the
    // meaning of saved records.
    json["upgrade"] = static_cast<std::int32_t>(data.upgrade);
    json["upgradeX10"] = data.upgradeX10;
    json["upgradeX100"] = data.upgradeX100;
    json["language"] = data.language;
}

void from_json(const Json& json, SettingData& data) {
    const JsonReader reader(json);
    reader.ExpectObject();
    // The defaults come from this fresh record, not from data: a missing member resets to its
    // default instead of keeping the value data had.
    SettingData read;
    read.isEnableSound = reader.GetBool("isEnableSound", read.isEnableSound);
    read.isEnableMusic = reader.GetBool("isEnableMusic", read.isEnableMusic);
    read.isEnableShadow = reader.GetBool("isEnableShadow", read.isEnableShadow);
    read.isEnablePostProcessing = reader.GetBool("isEnablePostProcessing", read.isEnablePostProcessing);
    read.isEnableKeepAwake = reader.GetBool("isEnableKeepAwake", read.isEnableKeepAwake);
    read.isEnableLockFramerate = reader.GetBool("isEnableLockFramerate", read.isEnableLockFramerate);
    read.isEnableHighFramerate = reader.GetBool("isEnableHighFramerate", read.isEnableHighFramerate);
    read.fbConnectedID = reader.GetString("fbConnectedID", read.fbConnectedID);
    read.gpConnectedID = reader.GetString("gpConnectedID", read.gpConnectedID);
    // An unknown step sets the small record aside rather than becoming x1 unsaid.
    read.upgrade = static_cast<Upgrade>(Persistence::RequireInRange<std::int32_t>(
        reader, "upgrade", 0, static_cast<std::int32_t>(Upgrade::x1), static_cast<std::int32_t>(Upgrade::x100)));
    read.language = reader.GetString("language", read.language);
    // A missing language reads as empty and passes, so this fails only for a code that is really
    // in the record.
    if (!IsLanguageCode(read.language)) reader["language"].Fail("is not a language code (up to 8 letters, or empty)");
    read.upgradeX10 = reader.GetBool("upgradeX10", read.upgradeX10);
    read.upgradeX100 = reader.GetBool("upgradeX100", read.upgradeX100);
    // Last step, so a failure above leaves the caller's settings unchanged instead of half
    // replaced.
    data = std::move(read);
}

}  // namespace Tavrel::K590::Data::Common
