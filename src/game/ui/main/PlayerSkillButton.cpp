// What a skill button shows of its slot, read anew every time, so a slot filled, rerolled or read
// back after a reset shows at once.
#include "game/ui/main/PlayerSkillButton.h"

#include <cmath>

namespace Tavrel::K590::UI::Main {

namespace {

// Rounds up, so 11.2 shows "12" and a countdown with 0.3 seconds left still reads "1" rather than
// "0". The mana cost goes through it too: 7.5 shows "8".
std::string WholeSeconds(float seconds) { return std::to_string(static_cast<long long>(std::ceil(seconds))); }

}  // namespace

// Null stands for a missing slot, a locked one or one without a skill, so the text getters test
// this one result and return an empty string.
const K590::Player::SkillData* PlayerSkillButton::Skill() const {
    const auto* slot = player.Skills().GetSkillSlot(slotIndex);
    return slot != nullptr && !slot->IsLocked() ? slot->Skill() : nullptr;
}

// A slot index the player's skills do not know counts as locked.
bool PlayerSkillButton::IsLocked() const {
    const auto* slot = player.Skills().GetSkillSlot(slotIndex);
    return slot == nullptr || slot->IsLocked();
}

std::string PlayerSkillButton::Icon() const { return Skill() ? Skill()->Icon() : std::string(); }
std::string PlayerSkillButton::Name() const { return Skill() ? Skill()->Name() : std::string(); }
std::string PlayerSkillButton::CostText() const { return Skill() ? WholeSeconds(Skill()->ManaCost()) : std::string(); }
// Skill() may be null here and is passed on untested, so CanUseSkill has to accept null.
bool PlayerSkillButton::IsUsable() const { return player.Skills().CanUseSkill(Skill()); }

std::string PlayerSkillButton::CooldownText() const {
    const auto* skill = Skill();
    return skill && skill->IsOnCooldown() ? WholeSeconds(skill->RemainingCooldown()) : std::string();
}

std::string PlayerSkillButton::ActiveText() const {
    const auto* skill = Skill();
    return skill && skill->IsActive() ? WholeSeconds(skill->RemainingDuration()) : std::string();
}

float PlayerSkillButton::CooldownFill() const {
    const auto* skill = Skill();
    // The test for a positive cooldown keeps the division below from dividing by zero.
    if (!skill || !skill->IsOnCooldown() || !(skill->Cooldown() > 0.0f)) return 0.0f;
    // 3 seconds left of 12 gives 0.25; a remaining time longer than the full cooldown is capped at
    // 1.
    return std::fmin(1.0f, skill->RemainingCooldown() / skill->Cooldown());
}

bool PlayerSkillButton::TryActiveSkill() {
    const auto* slot = player.Skills().GetSkillSlot(slotIndex);
    if (slot == nullptr || slot->IsLocked()) return false;
    // Skill() gives only a const pointer, so the skill to fire is looked up by the slot's id.
    // IsUsable is not asked first: UseSkill decides, and its answer is returned.
    return player.Skills().UseSkill(player.Skills().GetSkill(slot->SkillId()));
}

}  // namespace Tavrel::K590::UI::Main
