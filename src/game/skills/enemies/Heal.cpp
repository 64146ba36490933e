// The heal skill's description and its heal of the enemy that carries it.
#include "game/skills/enemies/Heal.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/data/skills/SkillDescription.h"

namespace Tavrel::K590::Data::Skills::Enemies {

std::string Heal::Description() const { return Base::FormatSkillDescription(DescriptionFormat(), {healPercentage}); }

void Heal::Affect(Tavrel::K590::Enemy::EnemyController& owner) { owner.ReceiveHeal(healPercentage); }

}  // namespace Tavrel::K590::Data::Skills::Enemies
