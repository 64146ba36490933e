// DarkMatter: holds the enemy back by `percentage` of its speed for `duration` seconds of its own
// time. The duration grows with the grade.
#pragma once

#include "game/skills/towers/TimedSlowSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class DarkMatter final : public TimedSlowKind<DarkMatter> {
public:
    DarkMatter() : TimedSlowKind(1.0f, 1.0f, 1.0f) {}
    const char* KindName() const override { return "DarkMatter"; }
};

}  // namespace Tavrel::K590::Data::Skills::Towers
