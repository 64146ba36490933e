// Reading the map layout file: the pedestal slots, the number a session uses, and the two paths.
#include "game/data/map/MapLayoutReader.h"

#include "game/data/AssetReading.h"

namespace Tavrel::K590::Map {

using Tavrel::Engine::JsonReader;
using Tavrel::Engine::Vector3;

namespace {

std::vector<Vector3> ReadWayPoints(const JsonReader& root, const char* key, const std::string& file,
                                   Data::AssetReport& report) {
    std::vector<Vector3> wayPoints;
    Data::CollectProblems(report, file, [&] {
        const auto list = root[key];
        const auto elements = list.Elements();
        if (elements.size() < 2) list.Fail("a path must hold at least two waypoints");
        for (const auto& element : elements) {
            Data::CollectProblems(report, file, [&] { wayPoints.push_back(Data::ReadVector3(element)); });
        }
    });
    return wayPoints;
}

}  // namespace

MapLayout ReadMapLayout(const JsonReader& root, const std::string& file, Data::AssetReport& report) {
    MapLayout layout;
    if (!Data::CollectProblems(report, file, [&] { root.ExpectObject(); })) return layout;
    Data::ReportUnknownMembers(root, {"maximumPedestals", "pedestals", "groundWayPoints", "airWayPoints"}, file, report);

    std::vector<PedestalPlacement> pedestals;
    Data::CollectProblems(report, file, [&] {
        const auto list = root["pedestals"];
        const auto elements = list.Elements();
        if (static_cast<std::int32_t>(elements.size()) < MapLayout::MinimumPedestals) {
            list.Fail("a map must hold at least " + std::to_string(MapLayout::MinimumPedestals) + " pedestals, found " +
                      std::to_string(elements.size()));
        }
        for (std::size_t i = 0; i < elements.size(); ++i) {
            Data::CollectProblems(report, file, [&] {
                const auto& element = elements[i];
                Data::ReportUnknownMembers(element, {"index", "position"}, file, report);
                PedestalPlacement placement;
                const auto indexReader = element["index"];
                placement.index = indexReader.AsInt();
                if (placement.index != static_cast<std::int32_t>(i)) {
                    indexReader.Fail("must equal the pedestal's place in the list (" + std::to_string(i) + ")");
                }
                placement.position = Data::ReadVector3(element["position"]);
                pedestals.push_back(placement);
            });
        }
    });

    Data::CollectProblems(report, file, [&] {
        const auto reader = root["maximumPedestals"];
        const std::int32_t value = reader.AsInt();
        // A pedestal list that could not be read is reported on its own; only the lower bound holds then.
        const auto list = root.Find("pedestals");
        const std::size_t slots = list && list->IsArray() ? list->Size() : 0;
        if (value < 1 || (slots > 0 && static_cast<std::size_t>(value) > slots)) {
            reader.Fail("must be between 1 and the number of pedestals (" + std::to_string(slots) + ")");
        }
        layout.SetMaximumPedestals(value);
    });

    layout.SetPedestals(std::move(pedestals));
    layout.SetGroundWayPoints(ReadWayPoints(root, "groundWayPoints", file, report));
    layout.SetAirWayPoints(ReadWayPoints(root, "airWayPoints", file, report));
    return layout;
}

}  // namespace Tavrel::K590::Map
