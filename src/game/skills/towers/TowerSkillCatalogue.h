// TowerSkillCatalogue: the authored tower skills by id. The records themselves are never used in
// play; every owned tower gets its own instance made from one of them.
#pragma once

#include "game/data/tower/ITowerSkillSource.h"
#include "game/skills/towers/TowerSkill.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Skills::Towers {

class TowerSkillCatalogue final : public Tower::ITowerSkillSource {
public:
    TowerSkillCatalogue() = default;
    TowerSkillCatalogue(TowerSkillCatalogue&&) = default;
    TowerSkillCatalogue& operator=(TowerSkillCatalogue&&) = default;
    ~TowerSkillCatalogue() override;

    // False when the id is taken already (the skill is then dropped).
    bool Add(std::unique_ptr<TowerSkill> skill);
    // The authored record, or null.
    const TowerSkill* Find(const std::string& skillId) const;
    const std::vector<std::unique_ptr<TowerSkill>>& Skills() const { return skills; }
    std::size_t Count() const { return skills.size(); }

    // Whether the catalogue's file was read (without it, no tower's skill id can be checked).
    bool Loaded() const { return loaded; }
    void SetLoaded(bool value) { loaded = value; }

    bool HasSkill(const std::string& skillId) const override { return Find(skillId) != nullptr; }
    std::unique_ptr<Tower::ITowerSkill> CreateSkill(const std::string& skillId) const override;
    // The same, typed as a tower skill.
    std::unique_ptr<TowerSkill> CreateInstance(const std::string& skillId) const;

private:
    std::vector<std::unique_ptr<TowerSkill>> skills;
    bool loaded = false;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
