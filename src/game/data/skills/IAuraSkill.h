// IAuraSkill: a skill that finds the affectable things around its holder and acts on all of them.
#pragma once

#include "game/data/skills/IAffectable.h"

#include <vector>

namespace Tavrel::K590::Data::Skills::Base {

class IAuraSkill {
public:
    virtual ~IAuraSkill() = default;

    virtual float Range() const = 0;
    // The things within `range`; empty when there are none.
    virtual std::vector<Tavrel::K590::Interfaces::IAffectable*> GetAffectables(float range) = 0;
    virtual void Apply(const std::vector<Tavrel::K590::Interfaces::IAffectable*>& affectables) = 0;

protected:
    IAuraSkill() = default;
    IAuraSkill(const IAuraSkill&) = default;
    IAuraSkill& operator=(const IAuraSkill&) = default;
};

}  // namespace Tavrel::K590::Data::Skills::Base
