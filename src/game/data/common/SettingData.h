// The player's preferences and level-up step, stored as one JSON record.
#pragma once

#include "engine/json/Json.h"
#include "game/data/common/Upgrade.h"

#include <string>

namespace Tavrel::K590::Data::Common {

class SettingData {
public:
    bool IsEnableSound() const { return isEnableSound; }
    void SetIsEnableSound(bool value) { isEnableSound = value; }
    bool IsEnableMusic() const { return isEnableMusic; }
    void SetIsEnableMusic(bool value) { isEnableMusic = value; }
    bool IsEnableShadow() const { return isEnableShadow; }
    void SetIsEnableShadow(bool value) { isEnableShadow = value; }
    bool IsEnablePostProcessing() const { return isEnablePostProcessing; }
    void SetIsEnablePostProcessing(bool value) { isEnablePostProcessing = value; }
    bool IsEnableKeepAwake() const { return isEnableKeepAwake; }
    void SetIsEnableKeepAwake(bool value) { isEnableKeepAwake = value; }
    bool IsEnableLockFramerate() const { return isEnableLockFramerate; }
    void SetIsEnableLockFramerate(bool value) { isEnableLockFramerate = value; }
    // While the frame rate is locked: 60 frames a second, or 30 to spare the battery.
    bool IsEnableHighFramerate() const { return isEnableHighFramerate; }
    void SetIsEnableHighFramerate(bool value) { isEnableHighFramerate = value; }
    // The language chosen in the settings ("vi"); empty: the system's.
    const std::string& Language() const { return language; }
    void SetLanguage(std::string value) { language = std::move(value); }
    Common::Upgrade Upgrade() const { return upgrade; }
    void SetUpgrade(Common::Upgrade value) { upgrade = value; }

    friend bool operator==(const SettingData&, const SettingData&) = default;

private:
    friend void to_json(Tavrel::Engine::Json& json, const SettingData& data);
    friend void from_json(const Tavrel::Engine::Json& json, SettingData& data);

    bool isEnableSound = true;
    bool isEnableMusic = true;
    bool isEnableShadow = true;
    bool isEnablePostProcessing = true;
    bool isEnableKeepAwake = true;
    bool isEnableLockFramerate = true;
    bool isEnableHighFramerate = true;
    std::string fbConnectedID;
    std::string gpConnectedID;
    Common::Upgrade upgrade = Common::Upgrade::x1;
    std::string language;
    // Kept in the record for older saves; nothing reads them.
    bool upgradeX10 = true;
    bool upgradeX100 = true;
};

// Missing members keep their defaults; a member of the wrong kind is a JsonError naming it. A step
// that is none of the three, or a language that is not a short code of letters, sets the record aside.
void to_json(Tavrel::Engine::Json& json, const SettingData& data);
void from_json(const Tavrel::Engine::Json& json, SettingData& data);

}  // namespace Tavrel::K590::Data::Common
