// AuraSpeed: every living regular enemy around the owner walks faster — `speedPercentage` is added
// to its speed modifier for Duration seconds, and it bears the mark meanwhile so the aura does not
// stack. The description shows the gain over walking pace, `speedPercentage` − 1.
#pragma once

#include "game/skills/enemies/AuraEnemySkill.h"

namespace Tavrel::K590::Data::Skills::Enemies {

class AuraSpeed : public AuraEnemySkill {
public:
    AuraSpeed() : AuraEnemySkill(200.0f) {}

    float SpeedPercentage() const { return speedPercentage; }
    void SetSpeedPercentage(float value) { speedPercentage = value; }

    std::string Description() const override;
    std::unique_ptr<Base::BaseSkill> Clone() const override { return std::make_unique<AuraSpeed>(*this); }
    std::vector<Tavrel::K590::Interfaces::IAffectable*> RetrieveTargets(Tavrel::K590::Interfaces::IAffectable* owner) override {
        return EnemiesAround(owner);
    }
    bool ApplySkillEffect(Tavrel::K590::Interfaces::IAffectable* target) override;

private:
    float speedPercentage = 1.3f;
};

}  // namespace Tavrel::K590::Data::Skills::Enemies
