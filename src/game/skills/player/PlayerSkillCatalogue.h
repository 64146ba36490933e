// PlayerSkillCatalogue: every player skill there is, one authored record per id, read from
// skills/playerSkills.json with each problem named by file, JSON path and rule. The records are never
// fired; every owned skill gets its own instance, bound to the battlefield.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/data/AssetReport.h"
#include "game/skills/player/PlayerSkill.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Skills::Player {

inline constexpr const char* kPlayerSkillsFile = "skills/playerSkills.json";

class PlayerSkillCatalogue {
public:
    // False when the id is taken already (the skill is then dropped).
    bool Add(std::unique_ptr<PlayerSkill> skill);
    // The authored record, or null.
    const PlayerSkill* Find(const std::string& skillId) const;
    const std::vector<std::unique_ptr<PlayerSkill>>& Skills() const { return skills; }
    std::size_t Count() const { return skills.size(); }
    // An instance of its own acting on `stage`, or null for an id the catalogue lacks.
    std::unique_ptr<PlayerSkill> CreateInstance(const std::string& skillId, IPlayerSkillStage& stage) const;

private:
    std::vector<std::unique_ptr<PlayerSkill>> skills;
};

PlayerSkillCatalogue LoadPlayerSkillCatalogue(const Tavrel::Engine::AssetSource& source, AssetReport& report);

}  // namespace Tavrel::K590::Data::Skills::Player
