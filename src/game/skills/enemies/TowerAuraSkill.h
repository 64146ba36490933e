// TowerAuraSkill: the enemy auras that hamper the ready towers around their owner (SlowAura,
// WeakenAura). A tower reached bears the mark and has one of its modifiers changed for Duration
// seconds of its own time; then the change is undone and the mark removed. The kinds differ only in
// the modifier they change.
#pragma once

#include "game/skills/enemies/AuraEnemySkill.h"

namespace Tavrel::K590::Data::Tower {
class TowerData;
}

namespace Tavrel::K590::Data::Skills::Enemies {

class TowerAuraSkill : public AuraEnemySkill {
public:
    // The factor of the kind (slowPercentage, weakenPercentage).
    float Percentage() const { return percentage; }
    void SetPercentage(float value) { percentage = value; }

    std::string Description() const override;
    std::vector<Tavrel::K590::Interfaces::IAffectable*> RetrieveTargets(Tavrel::K590::Interfaces::IAffectable* owner) override {
        return TowersAround(owner);
    }
    bool ApplySkillEffect(Tavrel::K590::Interfaces::IAffectable* target) override;

protected:
    TowerAuraSkill(float range, float percentage) : AuraEnemySkill(range), percentage(percentage) {}
    TowerAuraSkill(const TowerAuraSkill&) = default;

    // The change a kind makes on a tower's data with its factor, and its exact inverse. Plain
    // functions, so that an undo still due when the enemy's skills are renewed needs no skill.
    struct Modifier {
        void (*change)(Tower::TowerData& data, float factor);
        void (*undo)(Tower::TowerData& data, float factor);
    };
    virtual Modifier TowerModifier() const = 0;

private:
    float percentage;
};

}  // namespace Tavrel::K590::Data::Skills::Enemies
