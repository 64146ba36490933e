// The tower skill catalogue's look-up by id and the making of each owned tower's own copy of a skill.
#include "game/skills/towers/TowerSkillCatalogue.h"

namespace Tavrel::K590::Data::Skills::Towers {

TowerSkillCatalogue::~TowerSkillCatalogue() = default;

bool TowerSkillCatalogue::Add(std::unique_ptr<TowerSkill> skill) {
    if (!skill || Find(skill->Id()) != nullptr) return false;
    skills.push_back(std::move(skill));
    return true;
}

const TowerSkill* TowerSkillCatalogue::Find(const std::string& skillId) const {
    for (const auto& skill : skills) {
        if (skill->Id() == skillId) return skill.get();
    }
    return nullptr;
}

std::unique_ptr<TowerSkill> TowerSkillCatalogue::CreateInstance(const std::string& skillId) const {
    const auto* authored = Find(skillId);
    return authored ? Base::CreateInstance(*authored) : nullptr;
}

std::unique_ptr<Tower::ITowerSkill> TowerSkillCatalogue::CreateSkill(const std::string& skillId) const {
    return CreateInstance(skillId);
}

}  // namespace Tavrel::K590::Data::Skills::Towers
