// Reading and checking the boost files. Each boost and each crate is read on its own, so one broken
// entry is reported and the rest still load.
#include "game/data/boosters/BoosterAssets.h"

#include "game/data/AssetReading.h"

#include <cmath>
#include <set>
#include <string>
#include <string_view>

namespace Tavrel::K590::Data::Boosters {

namespace {

using Tavrel::Engine::JsonReader;
using Tavrel::Engine::Vector2;
using Tavrel::Engine::Vector3;

// Turns the two boost files into one BoosterAssets value, with CollectProblems around each
// independent piece so that a failure ends that piece alone. The boost lists are filled first,
// through ReadList and ReadBase, because the air-drop configuration names its boosts by id and
// ReadReference looks them up in those lists with FindById. The small readers check one value each
// and call Fail on the reader of that value, which ties the problem to its place in the JSON.
// Whatever fails keeps the default from its struct.
template <typename Boost>
const Boost* FindById(const std::vector<Boost>& boosts, std::string_view id) {
    for (const auto& boost : boosts) {
        if (boost.Id() == id) return &boost;
    }
    return nullptr;
}

// A number that must be finite and greater than 0.
float ReadPositive(const JsonReader& object, const char* key) {
    const auto reader = object[key];
    const float value = reader.AsFloat();
    // NaN compares false with everything, so the test against 0 alone would let it through; the
    // finite check stops it.
    if (!std::isfinite(value) || value <= 0.0f) reader.Fail("must be greater than 0");
    return value;
}

// The id and description every boost has; ids are unique within their kind.
void ReadBase(const JsonReader& reader, BaseBoostData& boost, std::set<std::string>& ids) {
    const auto idReader = reader["id"];
    const std::string id = idReader.AsString();
    if (id.empty()) idReader.Fail("must not be empty");
    // The id is taken as soon as it is read. If a later member of the same boost fails, the boost
    // is dropped but its id still counts as used for the entries after it.
    if (!ids.insert(id).second) idReader.Fail("another boost of this kind has the id \"" + id + "\"");
    boost.SetId(id);
    boost.SetDescription(reader["description"].AsString());
}

// The outer CollectProblems covers the list itself being absent or of the wrong kind, and then the
// result is empty. The inner one covers a single element, so the loop goes on to the next after a
// failure. The ids set lives for one call, which is why a damage boost and a speed boost may share
// an id.
template <typename Boost, typename ReadOne>
std::vector<Boost> ReadList(const JsonReader& root, const char* key, const std::string& file, AssetReport& report, ReadOne readOne) {
    std::vector<Boost> boosts;
    std::set<std::string> ids;
    CollectProblems(report, file, [&] {
        for (const auto& element : root[key].Elements()) {
            CollectProblems(report, file, [&] {
                element.ExpectObject();
                Boost boost;
                ReadBase(element, boost, ids);
                readOne(element, boost);
                // Reached only when every read above has passed, so a half-filled boost never
                // enters the list.
                boosts.push_back(boost);
            });
        }
    });
    return boosts;
}

// A (min, max) range of seconds: finite, min not below 0 and not above max.
Vector2 ReadRange(const JsonReader& root, const char* key) {
    const auto reader = root[key];
    const Vector2 range = ReadVector2(reader);
    // Equal ends such as (5, 5) are accepted. The finite checks come first because NaN would slip
    // past both comparisons.
    if (!std::isfinite(range.x) || !std::isfinite(range.y) || range.x < 0.0f || range.y < range.x) {
        reader.Fail("must be a range of seconds with 0 <= x <= y");
    }
    return range;
}

float ReadPercentage(const JsonReader& root, std::string_view key) {
    const auto reader = root[key];
    const float value = reader.AsFloat();
    // Written as a negated "inside the range" test so that NaN, which fails both comparisons, is
    // refused too. Both 0 and 100 are allowed.
    if (!(value >= 0.0f && value <= 100.0f)) reader.Fail("must be a percentage from 0 to 100");
    return value;
}

// Fills a local flight and returns it only when all members are good. On a failure the caller's
// assignment does not happen, so a crate never ends up with a new start position and an old path.
AirDropFlight ReadFlight(const JsonReader& reader, const std::string& file, AssetReport& report) {
    reader.ExpectObject();
    ReportUnknownMembers(reader, {"startPosition", "path", "duration"}, file, report);
    AirDropFlight flight;
    flight.startPosition = ReadVector3(reader["startPosition"]);
    const auto path = reader["path"];
    for (const auto& element : path.Elements()) flight.path.push_back(ReadVector3(element));
    if (flight.path.empty()) path.Fail("a crate's path must hold at least one waypoint");
    flight.duration = ReadPositive(reader, "duration");
    return flight;
}

// Copies the named boost into the configuration, so the configuration does not depend on the lists
// staying in place afterwards. A boost that was dropped while its list was read is not found here
// either, so one broken boost can lead to a second problem at each reference to it.
template <typename Boost>
void ReadReference(const JsonReader& root, std::string_view key, const std::vector<Boost>& boosts, const char* kind, Boost& into) {
    const auto reader = root[key];
    const std::string id = reader.AsString();
    const Boost* found = FindById(boosts, id);
    if (found == nullptr) reader.Fail(std::string("must name one of the ") + kind + " boosts of " + BoosterAssets::BoostsFile);
    into = *found;
}

}  // namespace

const DamageBoostData* BoosterAssets::FindDamageBoost(std::string_view id) const { return FindById(damageBoosts, id); }
const SpeedBoostData* BoosterAssets::FindSpeedBoost(std::string_view id) const { return FindById(speedBoosts, id); }
const GoldBoostData* BoosterAssets::FindGoldBoost(std::string_view id) const { return FindById(goldBoosts, id); }

// The boosts file must be read before the air-drop file, since the references below search the
// lists filled here. If the boosts file gives nothing, the lists are empty and each of the four
// references is reported as well.
BoosterAssets LoadBoosterAssets(const Tavrel::Engine::AssetSource& source, AssetReport& report) {
    BoosterAssets assets;
    if (const auto json = ReadAssetJson(source, BoosterAssets::BoostsFile, report)) {
        const std::string file = source.Describe(BoosterAssets::BoostsFile);
        const JsonReader root(*json);
        if (CollectProblems(report, file, [&] { root.ExpectObject(); })) {
            ReportUnknownMembers(root, {"damageBoosts", "speedBoosts", "goldBoosts"}, file, report);
            assets.damageBoosts = ReadList<DamageBoostData>(root, "damageBoosts", file, report, [&](const JsonReader& reader, DamageBoostData& boost) {
                ReportUnknownMembers(reader, {"id", "description", "damageModifier", "duration"}, file, report);
                boost.SetDamageModifier(ReadPositive(reader, "damageModifier"));
                // Goes through SetDuration so that the minutes used in the description follow: 90
                // seconds also stores 1.5.
                boost.SetDuration(ReadPositive(reader, "duration"));
            });
            assets.speedBoosts = ReadList<SpeedBoostData>(root, "speedBoosts", file, report, [&](const JsonReader& reader, SpeedBoostData& boost) {
                ReportUnknownMembers(reader, {"id", "description", "speedModifier", "duration"}, file, report);
                boost.SetSpeedModifier(ReadPositive(reader, "speedModifier"));
                boost.SetDuration(ReadPositive(reader, "duration"));
            });
            assets.goldBoosts = ReadList<GoldBoostData>(root, "goldBoosts", file, report, [&](const JsonReader& reader, GoldBoostData& boost) {
                ReportUnknownMembers(reader, {"id", "description", "goldModifier"}, file, report);
                boost.SetGoldModifier(ReadPositive(reader, "goldModifier"));
            });
        }
    }
    if (const auto json = ReadAssetJson(source, BoosterAssets::AirDropFile, report)) {
        const std::string file = source.Describe(BoosterAssets::AirDropFile);
        const JsonReader root(*json);
        // A root that is not an object ends the work here; the boosts already loaded are still
        // returned, with the air drop at its defaults.
        if (!CollectProblems(report, file, [&] { root.ExpectObject(); })) return assets;
        // The older spellings are listed as known members too, otherwise a file using them would
        // have them reported as unknown.
        ReportUnknownMembers(root,
                             {"loopTime", "tripleDamagePercentage", "doubleDamageBoost", "tripleDamageBoost", "inactiveTime",
                              "tripleSpeedPercentage", "doubleSpeedBoost", "tripleSpeedBoost", "speedCrate", "damageCrate",
                              "trippleDamagePercentage", "trippleDamageBoost", "trippleSpeedPercentage", "trippleSpeedBoost"},
                             file, report);
        auto& config = assets.airDrop;
        // Each setting has its own CollectProblems, so a bad loopTime stays at (1, 1) while
        // inactiveTime and the rest are still read.
        CollectProblems(report, file, [&] { config.loopTime = ReadRange(root, "loopTime"); });
        CollectProblems(report, file, [&] { config.inactiveTime = ReadRange(root, "inactiveTime"); });
        // Older files spelt "triple" with a double p; they still read, and a file giving both is told so.
        CollectProblems(report, file, [&] {
            config.tripleDamagePercentage =
                ReadPercentage(root, RenamedMember(root, "tripleDamagePercentage", "trippleDamagePercentage"));
        });
        CollectProblems(report, file, [&] {
            config.tripleSpeedPercentage =
                ReadPercentage(root, RenamedMember(root, "tripleSpeedPercentage", "trippleSpeedPercentage"));
        });
        // If the reference fails, the configuration keeps a default boost with an empty id, a
        // modifier of 3 and 20 seconds.
        CollectProblems(report, file, [&] { ReadReference(root, "doubleDamageBoost", assets.damageBoosts, "damage", config.doubleDamageBoost); });
        CollectProblems(report, file, [&] {
            ReadReference(root, RenamedMember(root, "tripleDamageBoost", "trippleDamageBoost"), assets.damageBoosts, "damage",
                          config.tripleDamageBoost);
        });
        CollectProblems(report, file, [&] { ReadReference(root, "doubleSpeedBoost", assets.speedBoosts, "speed", config.doubleSpeedBoost); });
        CollectProblems(report, file, [&] {
            ReadReference(root, RenamedMember(root, "tripleSpeedBoost", "trippleSpeedBoost"), assets.speedBoosts, "speed",
                          config.tripleSpeedBoost);
        });
        CollectProblems(report, file, [&] { config.speedCrate = ReadFlight(root["speedCrate"], file, report); });
        CollectProblems(report, file, [&] { config.damageCrate = ReadFlight(root["damageCrate"], file, report); });
    }
    return assets;
}

}  // namespace Tavrel::K590::Data::Boosters
