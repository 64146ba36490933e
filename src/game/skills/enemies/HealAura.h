// HealAura: every living regular enemy around the owner heals `healPercentage` of its maximum hit
// points, then bears the mark for Duration seconds before the aura can heal it again.
#pragma once

#include "game/skills/enemies/AuraEnemySkill.h"

namespace Tavrel::K590::Data::Skills::Enemies {

class HealAura : public AuraEnemySkill {
public:
    HealAura() : AuraEnemySkill(0.0f) {}

    float HealPercentage() const { return healPercentage; }
    void SetHealPercentage(float value) { healPercentage = value; }

    std::string Description() const override;
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<HealAura>(*this); }
    std::vector<Tavrel::K590::Interfaces::IAffectable*> RetrieveTargets(Tavrel::K590::Interfaces::IAffectable* owner) override {
        return EnemiesAround(owner);
    }
    bool ApplySkillEffect(Tavrel::K590::Interfaces::IAffectable* target) override;

private:
    float healPercentage = 0.005f;
};

}  // namespace Tavrel::K590::Data::Skills::Enemies
