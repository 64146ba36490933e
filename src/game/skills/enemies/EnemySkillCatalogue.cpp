// The enemy skill catalogue's adding of authored skills and their look-up by id.
#include "game/skills/enemies/EnemySkillCatalogue.h"

namespace Tavrel::K590::Data::Skills::Enemies {

bool EnemySkillCatalogue::Add(std::unique_ptr<EnemySkill> skill) {
    if (skill == nullptr || Find(skill->Id()) != nullptr) return false;
    skills.push_back(std::move(skill));
    return true;
}

const EnemySkill* EnemySkillCatalogue::Find(const std::string& skillId) const {
    for (const auto& skill : skills) {
        if (skill->Id() == skillId) return skill.get();
    }
    return nullptr;
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
