// Reading the tower skill catalogue (skills/towerSkills.json): every skill names its kind, its
// display name, its description format, its trigger, its cooldown, its growth per grade and every
// number of its kind. Each problem names the file, the JSON path and the rule broken; a skill with
// a problem is left out and the others still load.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/data/AssetReport.h"
#include "game/data/tower/TowerAssets.h"
#include "game/skills/towers/TowerSkillCatalogue.h"

#include <string>
#include <vector>

namespace Tavrel::K590::Data::Skills::Towers {

inline constexpr const char* kTowerSkillsFile = Tower::TowerAssets::SkillsFile;

TowerSkillCatalogue LoadTowerSkillCatalogue(const Tavrel::Engine::AssetSource& source, AssetReport& report);

// The kinds authored data may name, in the order they are listed in problems.
std::vector<std::string> TowerSkillKindNames();

}  // namespace Tavrel::K590::Data::Skills::Towers
