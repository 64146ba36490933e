// SkillTarget: whether a skill acts on one holder or on several. A classification only; no rule of
// the game reads it.
#pragma once

#include <cstdint>

namespace Tavrel::K590::Data::Skills::Base {

enum class SkillTarget : std::int32_t {
    Single = 0,
    Multiple = 1,
};

}  // namespace Tavrel::K590::Data::Skills::Base
