// EnemySkillCatalogue: the authored enemy skills by id. The records are never used in play; the
// wave tables point at them, and every enemy that draws one gets its own instance for the wave.
#pragma once

#include "game/data/enemy/skills/EnemySkill.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Skills::Enemies {

class EnemySkillCatalogue {
public:
    // False when the id is taken already (the skill is then dropped).
    bool Add(std::unique_ptr<EnemySkill> skill);
    // The authored record, or null.
    const EnemySkill* Find(const std::string& skillId) const;
    const std::vector<std::unique_ptr<EnemySkill>>& Skills() const { return skills; }
    std::size_t Count() const { return skills.size(); }

    // The lookup the wave configuration resolves its skill tables through; it points at this
    // catalogue, which must then stay where it is.
    EnemySkillLookup Lookup() const {
        return [this](const std::string& skillId) { return Find(skillId); };
    }

private:
    std::vector<std::unique_ptr<EnemySkill>> skills;
};

}  // namespace Tavrel::K590::Data::Skills::Enemies
