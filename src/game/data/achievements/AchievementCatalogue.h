// Reading the authored achievements ("achievements.json"), in the order the menu lists them, with
// the checks that keep each one claimable as authored.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/data/AssetReport.h"
#include "game/data/achievements/AchievementData.h"

#include <vector>

namespace Tavrel::K590::Data::Achievements {

inline constexpr const char* AchievementsFile = "achievements.json";

// Every problem goes to `report` with its JSON path; a broken entry is left out.
std::vector<AchievementData> LoadAchievements(const Tavrel::Engine::AssetSource& source, AssetReport& report);

}  // namespace Tavrel::K590::Data::Achievements
