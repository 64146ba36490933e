// The saved form of an achievement counter.
#include "game/player/PlayerAchievementData.h"

namespace Tavrel::K590::Player {

using Tavrel::Common::Numerics::ReadBig;

// The type goes out as its integer, so the enumerators' numbers are part of the saved form:
// renumbering them would hand a stored count to another achievement.
void to_json(Tavrel::Engine::Json& json, const PlayerAchievementData& achievement) {
    json = Tavrel::Engine::Json::object();
    json["achievementType"] = static_cast<std::int32_t>(achievement.GetAchievementType());
    json["count"] = achievement.Count();
    json["claimed"] = achievement.Claimed();
}

PlayerAchievementData ReadPlayerAchievementData(const Tavrel::Engine::JsonReader& reader) {
    reader.ExpectObject();
    const std::int32_t type = reader["achievementType"].AsInt();
    // Checked before the cast below, so that -1 or kAchievementTypeCount itself never becomes an
    // enumerator.
    if (type < 0 || type >= Data::Achievements::kAchievementTypeCount) {
        reader["achievementType"].Fail("is not an achievement type");
    }
    PlayerAchievementData achievement(static_cast<Data::Achievements::AchievementType>(type));
    // A counter only counts up from 0, and a claimed milestone is one of its values.
    const auto notNegative = [](const Tavrel::Engine::JsonReader& member) {
        const auto value = ReadBig(member);
        if (value.IsNegative()) member.Fail("is " + value.ToString() + ", below 0");
        return value;
    };
    // Both members are optional: a missing one leaves the zero the constructor set. One below 0
    // fails with its own path in the error, and no counter is returned.
    if (const auto count = reader.Find("count")) achievement.SetCount(notNegative(*count));
    if (const auto claimed = reader.Find("claimed")) achievement.SetClaimed(notNegative(*claimed));
    return achievement;
}

}  // namespace Tavrel::K590::Player
