// The names of the skill triggers as authored data writes them, both ways.
#include "game/data/skills/SkillActivationTrigger.h"

#include <array>
#include <string>

namespace Tavrel::K590::Data::Skills::Base {

namespace {
// One table serves both directions, indexed by the trigger's number, so its order must follow the
// enum: OnSeconds is 7 and its name sits at index 7. A name added or moved here without the enum
// would make data parse to the wrong trigger.
constexpr std::array<std::string_view, 9> kNames = {"None",    "OnAttack", "OnDamage",  "OnHeal", "OnInitialization",
                                                    "OnStart", "OnMove",   "OnSeconds", "OnEnter"};
}

std::string SkillActivationTriggerName(SkillActivationTrigger trigger) {
    const auto index = static_cast<std::int32_t>(trigger);
    if (index >= 0 && index < static_cast<std::int32_t>(kNames.size())) {
        return std::string(kNames[static_cast<std::size_t>(index)]);
    }
    // A value of 12 has no entry and gives "12", a text the parser below does not accept.
    return std::to_string(index);
}

std::optional<SkillActivationTrigger> ParseSkillActivationTrigger(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<SkillActivationTrigger>(i);
    }
    return std::nullopt;
}

}  // namespace Tavrel::K590::Data::Skills::Base
