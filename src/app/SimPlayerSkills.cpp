// The sim's players at the skill slots: a scripted unlock, reroll or firing, refused with the
// game's reason, and the built-in player's use of its gems and mana.
#include "app/SimPlayer.h"

#include <algorithm>

namespace Tavrel::K590::App {

bool SimPlayer::EveryEnemyUnderFire() const {
    const auto towers = game.MapController().GetTowersInRange();
    for (const auto* enemy : game.Skills().Enemies()) {
        const bool reached = std::any_of(towers.begin(), towers.end(), [enemy](const auto* tower) {
            const auto& inRange = tower->Enemies();
            return std::find(inRange.begin(), inRange.end(), enemy) != inRange.end();
        });
        if (!reached) return false;
    }
    return true;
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
        // A hold pays only on enemies the towers reach; one at the road's start would only wait there.
        if (skill->Definition()->HoldsEnemies() && !EveryEnemyUnderFire()) continue;
        skills.UseSkill(skill);
    }
}

}  // namespace Tavrel::K590::App
