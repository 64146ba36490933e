// The poison's ticks: each of the enemy's seconds takes a share of the tower's damage while the tower
// is still on the battlefield.
#include "game/skills/towers/PoisonMaster.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/battle/tower/TowerController.h"

namespace Tavrel::K590::Data::Skills::Towers {

void PoisonMaster::OnEffectStarted(TowerController& owner, EnemyEffects::Effect& effect) {
    effect.owner = owner.HandleOf(&owner);
    effect.tick = effect.enemy->OnReceiveSkillEffectPerSecond.Subscribe([this](EnemyController& enemy) { OnTick(enemy); });
}

void PoisonMaster::OnTick(EnemyController& enemy) {
    auto* effect = effects.Find(enemy);
    if (effect == nullptr) return;
    // A tower taken off the battlefield poisons no more; the mark stays until the effect's end.
    TowerController* owner = effect->owner.Get();
    if (owner == nullptr || owner->TowerData() == nullptr) {
        effect->tick.Reset();
        return;
    }
    enemy.ReceiveDamage(RollDamage(*owner) * percentage);
}

}  // namespace Tavrel::K590::Data::Skills::Towers
