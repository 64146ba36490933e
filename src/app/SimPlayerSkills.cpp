// The sim's players at the skill slots: a scripted unlock, reroll or firing, refused with the
// game's reason, and the built-in player's use of its gems and mana.
#include "app/SimPlayer.h"

#include <algorithm>

namespace Tavrel::K590::App {

bool SimPlayer::BossUnderFire() const {
    const auto& map = game.MapController();
    const auto* boss = map.ActiveBoss();
    if (!map.ActiveEnemies().empty() || boss == nullptr || boss->IsDead()) return false;
    const auto towers = map.GetTowersInRange();
    return std::any_of(towers.begin(), towers.end(), [boss](const auto* tower) {
        const auto& inRange = tower->Enemies();
        return std::find(inRange.begin(), inRange.end(), boss) != inRange.end();
    });
}

void SimPlayer::DoSkill(const SimAction& action) {
    auto& skills = game.Player().Skills();
    auto* slot = skills.GetSkillSlot(action.slot);
    if (slot == nullptr) return Refuse(action, "there is no player profile");
    const std::string which = "slot " + std::to_string(action.slot);
    switch (action.kind) {
        case SimAction::Kind::UnlockSlot:
            if (!slot->IsLocked()) return Refuse(action, which + " is open already");
            if (!skills.CanUnlockSkill(slot)) return Refuse(action, "not enough gems");
            if (!skills.UnlockSkillSlot(slot)) return Refuse(action, "no skill left to draw");
            return;
        case SimAction::Kind::Reroll:
            if (slot->IsLocked()) return Refuse(action, which + " is locked");
            if (!skills.CanRerollSkill(slot)) return Refuse(action, "not enough gems");
            if (!skills.RerollSkillSlot(slot)) return Refuse(action, "no skill left to draw");
            return;
        default: {
            auto* skill = slot->IsLocked() ? nullptr : skills.GetSkill(slot->SkillId());
            if (skill == nullptr) return Refuse(action, which + " holds no skill");
            if (skill->IsActive()) return Refuse(action, "its effect is still running");
            if (skill->IsOnCooldown()) return Refuse(action, "it is cooling down");
            if (!skills.CanUseSkill(skill)) return Refuse(action, "not enough mana");
            if (!skills.UseSkill(skill)) return Refuse(action, "no enemy to strike");
            return;
        }
    }
}

void SimPlayer::PlaySkills() {
    auto& skills = game.Player().Skills();
    for (std::int32_t index = 0; index < 3; ++index) {
        auto* slot = skills.GetSkillSlot(index);
        if (slot == nullptr) return;
        if (slot->IsLocked() && skills.CanUnlockSkill(slot)) skills.UnlockSkillSlot(slot);
        auto* skill = slot->IsLocked() ? nullptr : skills.GetSkill(slot->SkillId());
        if (skill == nullptr || !skills.CanUseSkill(skill)) continue;
        // A hold pays only on the boss under fire: a regular enemy held at the road's start, or one
        // slowed on its way, only keeps the boss waiting longer.
        if (skill->Definition()->HoldsEnemies() && !BossUnderFire()) continue;
        skills.UseSkill(skill);
    }
}

}  // namespace Tavrel::K590::App
