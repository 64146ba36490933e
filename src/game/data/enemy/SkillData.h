// SkillData: one skill an enemy carries for a wave. It holds the enemy's own instance of the authored
// skill, so whatever the skill counts or remembers belongs to this enemy and this wave alone.
#pragma once

#include "game/data/enemy/skills/EnemySkill.h"

#include <memory>
#include <string>

namespace Tavrel::K590::Data::Enemy {

class SkillData {
public:
    using EnemySkill = Tavrel::K590::Data::Skills::Enemies::EnemySkill;

    explicit SkillData(const EnemySkill& authored) : skillId(authored.Id()), baseSkill(authored.CreateInstance()) {}

    const std::string& SkillID() const { return skillId; }
    Tavrel::K590::Data::Skills::Base::SkillActivationTrigger ActivationTrigger() const {
        return baseSkill->ActivationTrigger();
    }
    const EnemySkill& Skill() const { return *baseSkill; }
    EnemySkill& Skill() { return *baseSkill; }

    // Fires the skill once for the enemy `skillOwner`: every target it finds, in order, gets the
    // effect. Nothing without an owner.
    void ActiveSkill(Tavrel::K590::Interfaces::IAffectable* skillOwner);

private:
    std::string skillId;
    std::unique_ptr<EnemySkill> baseSkill;
};

}  // namespace Tavrel::K590::Data::Enemy
