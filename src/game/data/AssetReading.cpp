// The loaders' shared readers: vectors, authored Bigs, unknown members reported, and renamed members.
#include "game/data/AssetReading.h"

#include <algorithm>

namespace Tavrel::K590::Data {

Tavrel::Engine::Vector3 ReadVector3(const Tavrel::Engine::JsonReader& reader) {
    reader.ExpectObject();
    // Braced initialisers are evaluated left to right, so when several members are bad the error
    // names x before y, and y before z.
    return {reader["x"].AsFloat(), reader["y"].AsFloat(), reader["z"].AsFloat()};
}

Tavrel::Common::Numerics::Big ReadAuthoredBig(const Tavrel::Engine::JsonReader& reader) {
    // The constructor normalises a plain number: 12500 becomes numeral 12.5 with notation 1, shown
    // as K.
    if (reader.Value().is_number()) return Tavrel::Common::Numerics::Big(reader.AsFloat());
    return Tavrel::Common::Numerics::ReadBig(reader);
}

Tavrel::Engine::Vector2 ReadVector2(const Tavrel::Engine::JsonReader& reader) {
    reader.ExpectObject();
    return {reader["x"].AsFloat(), reader["y"].AsFloat()};
}

void ReportUnknownMembers(const Tavrel::Engine::JsonReader& reader, std::initializer_list<std::string_view> known,
                          const std::string& file, AssetReport& report) {
    if (!reader.IsObject()) return;
    for (const auto& member : reader.Value().items()) {
        // Keys must match exactly, letter case included, so "Speed" is reported when only "speed"
        // is known.
        if (std::find(known.begin(), known.end(), member.key()) != known.end()) continue;
        std::string names;
        // The separator goes in only once `names` holds something, so x and y give "x, y".
        for (const auto name : known) names += (names.empty() ? "" : ", ") + std::string(name);
        report.Add(file, reader.Path() + "." + member.key(), "unknown member (known: " + names + ")");
    }
}

std::string_view RenamedMember(const Tavrel::Engine::JsonReader& reader, std::string_view key, std::string_view olderKey) {
    // Without the older key, `key` is right whether it is present or missing, so one test settles
    // both cases.
    if (!reader.Has(olderKey)) return key;
    if (reader.Has(key)) {
        reader[olderKey].Fail("is the older spelling of \"" + std::string(key) + "\", which is given too: keep only \"" +
                              std::string(key) + "\"");
    }
    return olderKey;
}

}  // namespace Tavrel::K590::Data
