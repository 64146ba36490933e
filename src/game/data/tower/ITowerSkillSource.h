// Where an owned tower gets its own instance of its kind's skill: the authored skill catalogue
// makes a fresh instance for every tower from the skill id the kind names.
#pragma once

#include "game/data/tower/ITowerSkill.h"

#include <memory>
#include <string>

namespace Tavrel::K590::Data::Tower {

class ITowerSkillSource {
public:
    virtual ~ITowerSkillSource() = default;
    // Whether the catalogue holds a skill of that id.
    virtual bool HasSkill(const std::string& skillId) const = 0;
    // A new instance of that skill, with its own cooldown and effects; null for an unknown id.
    virtual std::unique_ptr<ITowerSkill> CreateSkill(const std::string& skillId) const = 0;
};

}  // namespace Tavrel::K590::Data::Tower
