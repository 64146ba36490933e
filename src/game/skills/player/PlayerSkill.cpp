// The effective numbers and the description of a player skill.
#include "game/skills/player/PlayerSkill.h"

#include "game/data/skills/SkillDescription.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Skills::Player {

// Fills the description from the kind's values and guards the stage set by Bind: Stage() throws
// without one, while Bonuses() falls back to zeros.
PlayerSkill::~PlayerSkill() = default;

std::string PlayerSkill::Description() const { return DescribeWith(DescriptionFormat()); }

std::string PlayerSkill::DescribeWith(std::string_view format) const {
    std::vector<Base::DescriptionArgument> arguments;
    for (const float value : DescriptionValues()) arguments.emplace_back(value);
    return Base::FormatSkillDescription(format, arguments);
}

void PlayerSkill::ReduceDuration(float) { throw std::logic_error("ReduceDuration is not implemented for player skills"); }
void PlayerSkill::IncreaseDuration(float) { throw std::logic_error("IncreaseDuration is not implemented for player skills"); }

IPlayerSkillStage& PlayerSkill::Stage() const {
    // The copy constructor leaves the stage out, so a clone needs its own Bind before it acts.
    if (stage == nullptr) throw std::logic_error("Player skill \"" + Id() + "\" acts before it is bound to the battlefield");
    return *stage;
}

// Zero bonuses keep the authored numbers: a cooldown of 10 stays (1 - 0) * 10 = 10.
PlayerSkillBonuses PlayerSkill::Bonuses() const { return stage != nullptr ? stage->Bonuses() : PlayerSkillBonuses{}; }

}  // namespace Tavrel::K590::Data::Skills::Player
