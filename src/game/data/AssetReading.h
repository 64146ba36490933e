// Small helpers shared by the loaders of authored data: reading vectors, and running one part of a
// load so that its problem is added to the report and the load goes on with the next part.
#pragma once

#include "engine/json/Json.h"
#include "engine/math/Vector3.h"
#include "game/common/numerics/Big.h"
#include "game/data/AssetReport.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace Tavrel::K590::Data {

// {"x": .., "y": .., "z": ..}, every member required.
Tavrel::Engine::Vector3 ReadVector3(const Tavrel::Engine::JsonReader& reader);
// {"x": .., "y": ..}, both required.
Tavrel::Engine::Vector2 ReadVector2(const Tavrel::Engine::JsonReader& reader);

// An authored Big: a plain number, or {"numeral", "notation"} for values past the float range.
Tavrel::Common::Numerics::Big ReadAuthoredBig(const Tavrel::Engine::JsonReader& reader);

// Adds a problem for every member of the object `reader` that is not among `known`, so that a
// misspelt optional member is caught instead of silently taking its default. Nothing for a non-object.
void ReportUnknownMembers(const Tavrel::Engine::JsonReader& reader, std::initializer_list<std::string_view> known,
                          const std::string& file, AssetReport& report);

// The key under which the object `reader` gives a member once spelt `olderKey` and now `key`: `key`
// when present, `olderKey` when only that is, and `key` when neither is (so a missing member is
// named by its present spelling). Both at once throws at the older one: which was meant is unknown.
std::string_view RenamedMember(const Tavrel::Engine::JsonReader& reader, std::string_view key, std::string_view olderKey);

// Runs `read`; a JsonError it throws is added to `report` under `file`. True when nothing was thrown.
template <class Read>
bool CollectProblems(AssetReport& report, const std::string& file, Read&& read) {
    try {
        std::forward<Read>(read)();
        return true;
    } catch (const Tavrel::Engine::JsonError& error) {
        report.Add(file, error);
        return false;
    }
}

}  // namespace Tavrel::K590::Data
