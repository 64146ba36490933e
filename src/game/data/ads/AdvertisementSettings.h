// Which rewarded-video services the game uses and the identities it gives them, authored in
// "ads.json". Only the Android ids are passed on; the iOS ones are kept for the phone builds. A file
// left out switches both services off.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/data/AssetReport.h"

#include <string>

namespace Tavrel::K590::Data::Ads {

struct AdvertisementSettings {
    static constexpr const char* File = "ads.json";

    // The service that answers each video with finished, skipped or failed.
    bool firstServiceEnabled = false;
    std::string firstServiceAndroidGameId;
    std::string firstServiceIosGameId;
    // The network whose rewarded video is loaded ahead.
    bool secondServiceEnabled = false;
    std::string secondServiceAndroidApplicationId;
    std::string secondServiceIosApplicationId;
    std::string secondServiceAndroidAdUnitId;
    std::string secondServiceIosAdUnitId;
};

// A switched-on service needs its Android ids; every problem goes to `report`.
AdvertisementSettings LoadAdvertisementSettings(const Tavrel::Engine::AssetSource& source, AssetReport& report);

}  // namespace Tavrel::K590::Data::Ads
