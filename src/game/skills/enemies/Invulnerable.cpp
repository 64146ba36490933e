// The invulnerable skill's description, its hit-point threshold and its timed shield.
#include "game/skills/enemies/Invulnerable.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/data/skills/SkillDescription.h"
#include "game/data/skills/SkillMarks.h"

namespace Tavrel::K590::Data::Skills::Enemies {

std::string Invulnerable::Description() const {
    return Base::FormatSkillDescription(DescriptionFormat(), {hpPercentage * 100.0f});
}

bool Invulnerable::Accepts(const Tavrel::K590::Enemy::EnemyController& owner) const {
    return owner.CurrentHPPercentage() <= hpPercentage;
}

void Invulnerable::Affect(Tavrel::K590::Enemy::EnemyController& owner) {
    Base::AddSkillMark(owner.Data()->AffectedSkills(), Id());
    owner.SetIsShielded(true);
    auto* enemy = &owner;
    // A shield that cannot be timed (no time, or an owner that died meanwhile) is not raised at all.
    if (!owner.Plan(Duration(), [enemy] { enemy->SetIsShielded(false); })) owner.SetIsShielded(false);
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
