// The twelve kinds of player skill, made by name: strikes that take a share of the enemies' maximum
// hit points, holds that stop them in place, the slowed enemy clock and the player-wide switches.
#pragma once

#include "game/skills/player/PlayerSkill.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Skills::Player {

// A fresh skill of the kind, or null for a name no kind has.
std::unique_ptr<PlayerSkill> MakePlayerSkill(const std::string& kind);
// Every kind's name, in the order problems list them.
std::vector<std::string> PlayerSkillKindNames();

// The names of the effects the kinds show, for the front end's colours.
inline constexpr const char* kFrostLook = "Skill Frost";
inline constexpr const char* kBlastLook = "Skill Blast";
inline constexpr const char* kVoltLook = "Skill Volt";
inline constexpr const char* kMissileLook = "Skill Missile";

}  // namespace Tavrel::K590::Data::Skills::Player
