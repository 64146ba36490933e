// Reading and checking the advertisement switches.
#include "game/data/ads/AdvertisementSettings.h"

#include "game/data/AssetReading.h"

namespace Tavrel::K590::Data::Ads {

using Tavrel::Engine::JsonReader;

// Fills the settings of two advertisement services from one JSON file, starting from the defaults
// of AdvertisementSettings and replacing what the file gives. One local function reads both
// services, writing straight into the settings through references. Problems are collected for each
// id, so one bad value does not stop the others from being read. Settings are returned even after
// problems, so the report decides whether they can be used.
AdvertisementSettings LoadAdvertisementSettings(const Tavrel::Engine::AssetSource& source, AssetReport& report) {
    AdvertisementSettings settings;
    const auto document = ReadAssetJson(source, AdvertisementSettings::File, report);
    if (!document) return settings;
    const std::string file = source.Describe(AdvertisementSettings::File);
    const JsonReader reader(*document);
    if (!CollectProblems(report, file, [&] { reader.ExpectObject(); })) return settings;
    ReportUnknownMembers(reader, {"firstService", "secondService"}, file, report);

    // `value` refers to a field of the settings: it supplies the default and receives the result.
    struct Id {
        const char* name;
        std::string& value;
        // Must not be empty while the service is on.
        bool needed;
    };
    const auto readService = [&](const char* name, bool& enabled, std::initializer_list<Id> ids) {
        CollectProblems(report, file, [&] {
            const auto service = reader.Find(name);
            // A service left out of the file keeps its defaults, including its switch.
            if (!service) return;
            service->ExpectObject();
            // Kept in a local because the ids must be checked against the new switch, not the
            // default one.
            const bool on = service->GetBool("enabled", enabled);
            for (const Id& id : ids) {
                CollectProblems(report, file, [&] {
                    const std::string value = service->GetString(id.name, id.value);
                    // A default that is not empty also meets the need. The problem is placed at
                    // the id if the file has it, otherwise at the service, since there is no
                    // member to point to.
                    if (on && id.needed && value.empty()) {
                        (service->Has(id.name) ? (*service)[id.name] : *service).Fail(std::string(id.name) + ": a switched-on service needs it");
                    }
                    id.value = value;
                });
            }
            // Reached even when an id failed, because its problem was collected inside the loop.
            enabled = on;
        });
    };
    readService("firstService", settings.firstServiceEnabled,
                {{"androidGameId", settings.firstServiceAndroidGameId, true}, {"iosGameId", settings.firstServiceIosGameId, false}});
    readService("secondService", settings.secondServiceEnabled,
                {{"androidApplicationId", settings.secondServiceAndroidApplicationId, true},
                 {"iosApplicationId", settings.secondServiceIosApplicationId, false},
                 {"androidAdUnitId", settings.secondServiceAndroidAdUnitId, true},
                 {"iosAdUnitId", settings.secondServiceIosAdUnitId, false}});
    // These names must match the ids passed to readService: an id added there but not here would
    // be read and still reported as unknown.
    if (const auto first = reader.Find("firstService")) ReportUnknownMembers(*first, {"enabled", "androidGameId", "iosGameId"}, file, report);
    if (const auto second = reader.Find("secondService")) {
        ReportUnknownMembers(*second, {"enabled", "androidApplicationId", "iosApplicationId", "androidAdUnitId", "iosAdUnitId"}, file,
                             report);
    }
    return settings;
}

}  // namespace Tavrel::K590::Data::Ads
