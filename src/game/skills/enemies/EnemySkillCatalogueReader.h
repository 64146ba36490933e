// Reading the enemy skill catalogue (skills/enemySkills.json): every skill names its kind, its
// display name, its description format, its trigger, its duration and every number of its kind.
// Each problem names the file, the JSON path and the rule broken; a skill with a problem is left
// out and the others still load.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/data/AssetReport.h"
#include "game/skills/enemies/EnemySkillCatalogue.h"

#include <string>
#include <vector>

namespace Tavrel::K590::Data::Skills::Enemies {

inline constexpr const char* kEnemySkillsFile = "skills/enemySkills.json";

EnemySkillCatalogue LoadEnemySkillCatalogue(const Tavrel::Engine::AssetSource& source, AssetReport& report);

// The kinds authored data may name, in the order they are listed in problems.
std::vector<std::string> EnemySkillKindNames();

}  // namespace Tavrel::K590::Data::Skills::Enemies
