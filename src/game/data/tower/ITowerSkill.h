// The hooks an owned tower calls on its own instance of its kind's skill. The skill framework
// provides the instances (one per tower, made from the skill id the kind names); a tower without
// one simply skips these calls.
#pragma once

#include <cstdint>

namespace Tavrel::K590::Data::Tower {

class ITowerSkill {
public:
    virtual ~ITowerSkill() = default;

    // Sets the skill up for a tower of this grade (on creation and after loading).
    virtual void Initialize(std::int32_t grade) = 0;
    // The tower gained `increase` grades.
    virtual void LevelUp(std::int32_t increase) = 0;
    // A rank bonus shortens the cooldown by this fraction.
    virtual void DecreaseCooldown(float value) = 0;
    // The moment the skill acts at, as the value of the skill framework's SkillActivationTrigger.
    virtual std::int32_t Trigger() const = 0;
    virtual bool CanTrigger() = 0;
};

}  // namespace Tavrel::K590::Data::Tower
