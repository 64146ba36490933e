// IPassiveSkill: a skill that acts on one affectable thing within its range.
#pragma once

#include "game/data/skills/IAffectable.h"

namespace Tavrel::K590::Data::Skills::Base {

class IPassiveSkill {
public:
    virtual ~IPassiveSkill() = default;

    virtual float Range() const = 0;
    virtual void Apply(Tavrel::K590::Interfaces::IAffectable* affectable) = 0;

protected:
    IPassiveSkill() = default;
    IPassiveSkill(const IPassiveSkill&) = default;
    IPassiveSkill& operator=(const IPassiveSkill&) = default;
};

}  // namespace Tavrel::K590::Data::Skills::Base
