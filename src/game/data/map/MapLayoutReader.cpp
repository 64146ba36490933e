// Reading the map layout file: the pedestal slots, the number a session uses, and the two paths.
#include "game/data/map/MapLayoutReader.h"

#include "game/data/AssetReading.h"

#include <cmath>
#include <sstream>

namespace Tavrel::K590::Map {

using Tavrel::Engine::JsonReader;
using Tavrel::Engine::Vector3;

namespace {

// A stream drops trailing zeros, so 4.0f reads "4" in a message where std::to_string would give
// "4.000000".
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A point of the map, refused outside the map area.
Vector3 ReadMapPoint(const JsonReader& reader) {
    const Vector3 point = Data::ReadVector3(reader);
    const float half = MapLayout::MapAreaHalfSize;
    // The bounds themselves are inside: x = 30 or y = 0 passes, x = 30.5 or y = -0.1 is refused.
    if (std::fabs(point.x) > half || std::fabs(point.z) > half || point.y < 0.0f || point.y > MapLayout::MapAreaHeight) {
        reader.Fail("lies outside the map area (x and z from -" + Number(half) + " to " + Number(half) + ", y from 0 to " +
                    Number(MapLayout::MapAreaHeight) + ")");
    }
    return point;
}

// Problems are collected at two levels: the inner block confines a bad point to its own entry, the
// outer one ends the checks of this path alone. After a problem the result may be empty or
// partial, and the caller still stores it.
std::vector<Vector3> ReadWayPoints(const JsonReader& root, const char* key, float enemySize, const std::string& file,
                                   Data::AssetReport& report) {
    std::vector<Vector3> wayPoints;
    Data::CollectProblems(report, file, [&] {
        const auto list = root[key];
        const auto elements = list.Elements();
        if (elements.size() < 2) list.Fail("a path must hold at least two waypoints");
        bool allRead = true;
        for (const auto& element : elements) {
            // &= does not short-circuit, so later points are still read, and their problems
            // reported, after one has failed.
            allRead &= Data::CollectProblems(report, file, [&] { wayPoints.push_back(ReadMapPoint(element)); });
        }
        // Distinctness and length are judged on a complete list only; with a point missing, a
        // sound path could look too short and earn a second, misleading report.
        if (!allRead) return;
        bool distinct = false;
        // Comparing with the first point is enough: if none differs from it, they are all the
        // same. A, A, B passes; A, A, A does not.
        for (const auto& point : wayPoints) distinct |= !(point == wayPoints.front());
        if (!distinct) list.Fail("a path must pass through at least two distinct waypoints");
        const float length = MapLayout::PathLength(wayPoints);
        // Waypoints (0,0,0) and (3,0,4) give a length of 5: enough for an enemy size of 5, too
        // short for 6.
        if (length < enemySize) {
            list.Fail("the path is " + Number(length) + " long, shorter than its largest enemy (" + Number(enemySize) + ")");
        }
    });
    return wayPoints;
}

// Two pedestals whose footprints overlap are refused, naming both.
// `places` holds each read pedestal's place in the file's list.
void CheckPedestalsApart(const std::vector<PedestalPlacement>& pedestals, const std::vector<std::size_t>& places,
                         const std::string& file, Data::AssetReport& report) {
    // Each pair is met once, with j the later pedestal, so an overlap is reported a single time,
    // under the later entry.
    for (std::size_t j = 1; j < pedestals.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            const Vector3 a = pedestals[i].position, b = pedestals[j].position;
            // A gap along one axis is enough, and height plays no part. Centres 4 apart in x and 0
            // in z only touch and pass; 3 apart in x and 3.5 in z overlap.
            if (std::fabs(a.x - b.x) >= MapLayout::PedestalFootprint || std::fabs(a.z - b.z) >= MapLayout::PedestalFootprint) {
                continue;
            }
            report.Add(file, "$.pedestals[" + std::to_string(places[j]) + "].position",
                       "pedestal " + std::to_string(pedestals[j].index) + " overlaps pedestal " +
                           std::to_string(pedestals[i].index) + " ($.pedestals[" + std::to_string(places[i]) +
                           "].position): pedestals take " + Number(MapLayout::PedestalFootprint) + " by " +
                           Number(MapLayout::PedestalFootprint) + ", so centres must be at least " +
                           Number(MapLayout::PedestalFootprint) + " apart along x or z");
        }
    }
}

}  // namespace

MapLayout ReadMapLayout(const JsonReader& root, const std::string& file, Data::AssetReport& report,
                        const PathEnemySizes& enemySizes) {
    MapLayout layout;
    // When the root is no object, nothing below can be read; the caller gets the default layout
    // with empty lists.
    if (!Data::CollectProblems(report, file, [&] { root.ExpectObject(); })) return layout;
    Data::ReportUnknownMembers(root, {"maximumPedestals", "pedestals", "groundWayPoints", "airWayPoints"}, file, report);

    std::vector<PedestalPlacement> pedestals;
    std::vector<std::size_t> places;
    Data::CollectProblems(report, file, [&] {
        const auto list = root["pedestals"];
        const auto elements = list.Elements();
        // A list that is too short ends this block before any entry is read, so `pedestals` stays
        // empty and the overlap check finds nothing to compare.
        if (static_cast<std::int32_t>(elements.size()) < MapLayout::MinimumPedestals) {
            list.Fail("a map must hold at least " + std::to_string(MapLayout::MinimumPedestals) + " pedestals, found " +
                      std::to_string(elements.size()));
        }
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // A block per entry lets the remaining pedestals be read after a bad one.
            Data::CollectProblems(report, file, [&] {
                const auto& element = elements[i];
                Data::ReportUnknownMembers(element, {"index", "position"}, file, report);
                PedestalPlacement placement;
                const auto indexReader = element["index"];
                placement.index = indexReader.AsInt();
                // Matching the index to the place in the list also rules out duplicates and gaps.
                if (placement.index != static_cast<std::int32_t>(i)) {
                    indexReader.Fail("must equal the pedestal's place in the list (" + std::to_string(i) + ")");
                }
                placement.position = ReadMapPoint(element["position"]);
                // Reached only when index and position both passed. The two vectors grow together,
                // so places[k] belongs to pedestals[k]: if entry 1 is refused, entry 2 lands at k
                // = 1 with places[1] = 2.
                pedestals.push_back(placement);
                places.push_back(i);
            });
        }
    });

    Data::CollectProblems(report, file, [&] {
        const auto reader = root["maximumPedestals"];
        const std::int32_t value = reader.AsInt();
        // A pedestal list that could not be read is reported on its own; only the lower bound holds then.
        const auto list = root.Find("pedestals");
        // Counts the entries as written, refused ones included: with 14 entries, one of them bad,
        // a maximum of 14 still passes.
        const std::size_t slots = list && list->IsArray() ? list->Size() : 0;
        if (value < 1 || (slots > 0 && static_cast<std::size_t>(value) > slots)) {
            reader.Fail("must be between 1 and the number of pedestals (" + std::to_string(slots) + ")");
        }
        layout.SetMaximumPedestals(value);
    });

    // Has to come before SetPedestals, which moves the vector away.
    CheckPedestalsApart(pedestals, places, file, report);
    layout.SetPedestals(std::move(pedestals));
    layout.SetGroundWayPoints(ReadWayPoints(root, "groundWayPoints", enemySizes.ground, file, report));
    layout.SetAirWayPoints(ReadWayPoints(root, "airWayPoints", enemySizes.air, file, report));
    return layout;
}

}  // namespace Tavrel::K590::Map
