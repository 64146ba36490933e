// Reading the enemy catalogue file: each kind checked on its own, with names unique across regular
// kinds and bosses.
#include "game/data/enemy/EnemyCatalogueReader.h"

#include "game/data/AssetReading.h"

#include <map>

namespace Tavrel::K590::Data::Enemy {

using Tavrel::Common::Numerics::Big;
using Tavrel::Engine::JsonReader;
using Tavrel::Engine::Vector3;

namespace {

// Reads the enemy catalogue into a bank and reports the problems it meets. ReadEnemiesDataBank
// walks the regular list and then the boss list, has ReadBaseEnemyData check and build each kind,
// and compares its name with those already accepted. Problems are collected per list and per kind,
// so one bad entry does not hide those after it. The bank is built at the end from the kinds that
// got through.
std::string ReadNonEmptyText(const JsonReader& reader) {
    std::string text = reader.AsString();
    if (text.empty()) reader.Fail("must not be empty");
    return text;
}

Vector3 ReadScale(const JsonReader& kind, const char* key, Vector3 fallback) {
    const auto member = kind.Find(key);
    // An absent scale is fine and takes the fallback; one that is present must be above 0 on all
    // three axes, so (1, 0, 1) fails.
    if (!member) return fallback;
    const Vector3 scale = ReadVector3(*member);
    if (scale.x <= 0.0f || scale.y <= 0.0f || scale.z <= 0.0f) member->Fail("every component must be above 0");
    return scale;
}

}  // namespace

BaseEnemyData ReadBaseEnemyData(const JsonReader& reader) {
    reader.ExpectObject();
    BaseEnemyData kind;
    kind.SetName(ReadNonEmptyText(reader["name"]));
    // A missing description becomes empty text, which replaces the placeholder a new BaseEnemyData
    // carries.
    kind.SetDescription(reader.GetString("description", ""));
    // The reader is kept, not just the number, so that a failure names the path of this member.
    // The hit points below do the same.
    const auto speed = reader["speed"];
    if (speed.AsFloat() <= 0.0f) speed.Fail("must be above 0");
    kind.SetSpeed(speed.AsFloat());
    const auto hp = reader["hp"];
    const Big baseHP = Tavrel::Common::Numerics::ReadBig(hp);
    if (baseHP <= Big::Zero) hp.Fail("base hit points must be above 0");
    kind.SetHitPoints(baseHP);
    kind.SetIsFlying(reader["isFlying"].AsBool());
    kind.SetMapScale(ReadScale(reader, "mapScale", kind.MapScale()));
    kind.SetUIScale(ReadScale(reader, "uiScale", kind.UIScale()));
    // Not held to the rule for scales: zero and negative components are accepted. Without the
    // member the default (1, 1, 1) stays.
    if (const auto offset = reader.Find("uiOffset")) kind.SetUIOffset(ReadVector3(*offset));
    kind.SetController(ReadNonEmptyText(reader["controller"]));
    kind.SetColorScheme(ReadNonEmptyText(reader["colorScheme"]));
    // Must come after SetName, because the kind's name is passed along.
    if (const auto look = reader.Find("look")) kind.SetLook(ReadEnemyLook(*look, kind.Name()));
    return kind;
}

Tavrel::K590::Enemy::EnemiesDataBank ReadEnemiesDataBank(const JsonReader& root, const std::string& file,
                                                         AssetReport& report) {
    std::vector<BaseEnemyData> lists[2];
    // Names key the enemy pools, so they are unique across regular kinds and bosses alike.
    std::map<std::string, std::string, std::less<>> firstPathOfName;
    const char* const keys[2] = {"commonEnemies", "bossEnemies"};
    // The same keys drive the loop below, so the accepted members and the lists read cannot drift
    // apart.
    ReportUnknownMembers(root, {keys[0], keys[1]}, file, report);
    for (int list = 0; list < 2; ++list) {
        // The outer collection covers problems of the list itself, such as being empty, so that
        // the boss list is still read after a faulty regular list.
        CollectProblems(report, file, [&] {
            const auto listReader = root[keys[list]];
            const auto elements = listReader.Elements();
            if (elements.empty()) listReader.Fail("must hold at least one enemy kind");
            for (const auto& element : elements) {
                // Reported apart from the reading below, so a misspelt optional key shows up in
                // the report instead of silently leaving a default. A new member of the kind must
                // be added to this list too.
                ReportUnknownMembers(element,
                                     {"name", "description", "speed", "hp", "isFlying", "mapScale", "uiScale", "uiOffset",
                                      "controller", "colorScheme", "look"},
                                     file, report);
                CollectProblems(report, file, [&] {
                    BaseEnemyData kind = ReadBaseEnemyData(element);
                    const auto namePath = element["name"].Path();
                    // The name is recorded only once the kind has passed its own checks, so a
                    // rejected kind does not reserve it. emplace keeps the first entry: if a boss
                    // repeats a regular kind's name, seen still holds the regular kind's path for
                    // the message.
                    const auto [seen, inserted] = firstPathOfName.emplace(kind.Name(), namePath);
                    if (!inserted) {
                        element["name"].Fail("duplicate enemy name \"" + kind.Name() + "\" (first at " + seen->second + ")");
                    }
                    // Comes after the duplicate check, so a repeated name does not enter the list.
                    // Growing the vector can move its elements, so pointers to kinds may be taken
                    // only from the finished bank.
                    lists[list].push_back(std::move(kind));
                });
            }
        });
    }
    // Returned even when problems were reported, and then possibly with fewer kinds than the file
    // lists; the report, not the bank, tells whether the catalogue was sound.
    return Tavrel::K590::Enemy::EnemiesDataBank(std::move(lists[0]), std::move(lists[1]));
}

}  // namespace Tavrel::K590::Data::Enemy
