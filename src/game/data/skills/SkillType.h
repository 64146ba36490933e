// SkillType: the broad family of a skill (active, aura, passive). A classification only; no rule of
// the game reads it.
#pragma once

#include <cstdint>

namespace Tavrel::K590::Data::Skills::Base {

enum class SkillType : std::int32_t {
    None = 0,
    Active = 1,
    Aura = 2,
    Passive = 3,
};

}  // namespace Tavrel::K590::Data::Skills::Base
