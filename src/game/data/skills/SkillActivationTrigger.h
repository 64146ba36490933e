// SkillActivationTrigger: the moments at which a tower or an enemy asks its skills to act. Authored
// data names a trigger by its member name ("OnDamage").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrel::K590::Data::Skills::Base {

enum class SkillActivationTrigger : std::int32_t {
    None = 0,
    OnAttack = 1,          // a tower, at the start of each attack
    OnDamage = 2,          // a tower before it damages an enemy; an enemy when it takes damage
    OnHeal = 3,            // raised by nothing
    OnInitialization = 4,  // a tower given its tower data; an enemy set up for a wave
    OnStart = 5,           // raised by nothing
    OnMove = 6,            // an enemy, when it starts moving
    OnSeconds = 7,         // a tower and an enemy, on each game-time tick
    OnEnter = 8,           // a tower, when an enemy first enters its range
};

// The member name ("OnSeconds"); a value outside the enumeration gives its number as text.
std::string SkillActivationTriggerName(SkillActivationTrigger trigger);
// The member of that name, or nothing.
std::optional<SkillActivationTrigger> ParseSkillActivationTrigger(std::string_view name);

}  // namespace Tavrel::K590::Data::Skills::Base
