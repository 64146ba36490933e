// IActiveSkill: a skill the player fires on demand and that then runs for a while (the player's
// active skills).
#pragma once

namespace Tavrel::K590::Data::Skills::Base {

class IActiveSkill {
public:
    virtual ~IActiveSkill() = default;

    virtual float Duration() const = 0;
    // Starts the effect; false when it cannot start now.
    virtual bool Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void ReduceDuration(float amount) = 0;
    virtual void IncreaseDuration(float amount) = 0;

protected:
    IActiveSkill() = default;
    IActiveSkill(const IActiveSkill&) = default;
    IActiveSkill& operator=(const IActiveSkill&) = default;
};

}  // namespace Tavrel::K590::Data::Skills::Base
