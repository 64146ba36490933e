// One achievement counter of the profile: its type, the progress counted so far and the milestone
// of the last reward claimed. Saved as {"achievementType" (its integer), "count", "claimed"}.
#pragma once

#include "engine/json/Json.h"
#include "game/common/numerics/Big.h"
#include "game/data/achievements/AchievementType.h"

namespace Tavrel::K590::Player {

class PlayerAchievementData {
public:
    using Big = Tavrel::Common::Numerics::Big;
    using AchievementType = Data::Achievements::AchievementType;

    explicit PlayerAchievementData(AchievementType achievementType) : achievementType(achievementType) {}

    AchievementType GetAchievementType() const { return achievementType; }
    const Big& Count() const { return count; }
    void SetCount(const Big& value) { count = value; }
    const Big& Claimed() const { return claimed; }
    void SetClaimed(const Big& value) { claimed = value; }

private:
    AchievementType achievementType;
    Big count = Big::Zero;
    Big claimed = Big::Zero;
};

void to_json(Tavrel::Engine::Json& json, const PlayerAchievementData& achievement);
// A type outside the enumeration is an error naming the path; missing counts are 0.
PlayerAchievementData ReadPlayerAchievementData(const Tavrel::Engine::JsonReader& reader);

}  // namespace Tavrel::K590::Player
