// One of the main screen's three skill buttons: its slot's skill with the mana it costs, greyed
// while it cannot fire, and the seconds of cooldown and of running effect left. The countdowns run
// in the core; the button only shows them and fires the skill when tapped.
#pragma once

#include "game/managers/PlayerController.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::UI::Main {

class PlayerSkillButton {
public:
    PlayerSkillButton(Managers::PlayerController& player, std::int32_t slotIndex) : player(player), slotIndex(slotIndex) {}

    std::int32_t SlotIndex() const { return slotIndex; }
    // The lock mark, without icon, cost or cooldown.
    bool IsLocked() const;
    std::string Icon() const;
    std::string Name() const;
    std::string CostText() const;
    // Full colour and tappable: the mana is there and no cooldown or effect runs.
    bool IsUsable() const;
    // Whole seconds left, shown while counting ("12"); empty otherwise.
    std::string CooldownText() const;
    std::string ActiveText() const;
    // 0 to 1: how much of the cooldown is still to go.
    float CooldownFill() const;
    // Fires the slot's skill; false when it did not fire (no mana, cooling down, no enemy to strike).
    bool TryActiveSkill();

private:
    const K590::Player::SkillData* Skill() const;

    Managers::PlayerController& player;
    std::int32_t slotIndex;
};

}  // namespace Tavrel::K590::UI::Main
