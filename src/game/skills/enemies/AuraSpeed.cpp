// The speed aura's description and its timed rise of the walking speed of each enemy around.
#include "game/skills/enemies/AuraSpeed.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/data/skills/SkillDescription.h"
#include "game/data/skills/SkillMarks.h"

namespace Tavrel::K590::Data::Skills::Enemies {

// Marks an enemy and raises its speed modifier, then plans one closure on that enemy to take back
// both after Duration().
std::string AuraSpeed::Description() const {
    return Base::FormatSkillDescription(DescriptionFormat(), {speedPercentage - 1.0f, Range()});
}

bool AuraSpeed::ApplySkillEffect(Tavrel::K590::Interfaces::IAffectable* target) {
    auto* enemy = dynamic_cast<Tavrel::K590::Enemy::EnemyController*>(target);
    if (enemy == nullptr) return false;
    Base::AddSkillMark(enemy->Data()->AffectedSkills(), Id());
    const float amount = speedPercentage;
    enemy->SetSpeedModifier(enemy->SpeedModifier() + amount);
    const std::string id = Id();
    // The amount and id are copied, so the undo subtracts what was added even if speedPercentage
    // is set anew meanwhile.
    const auto expire = [enemy, id, amount] {
        enemy->SetSpeedModifier(enemy->SpeedModifier() - amount);
        Base::RemoveSkillMark(enemy->Data()->AffectedSkills(), id);
    };
    // When Plan returns false the same closure runs at once, so neither the rise nor the mark
    // stays behind.
    if (!enemy->Plan(Duration(), expire)) expire();
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
