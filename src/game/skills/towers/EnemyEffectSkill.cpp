// Putting an effect on an enemy (the strike first, the slow, the stop, the planned end) and giving
// back what it took when it ends or the enemy escapes.
#include "game/skills/towers/EnemyEffectSkill.h"

#include "game/battle/enemy/EnemyController.h"
#include "game/battle/tower/TowerController.h"
#include "game/data/skills/SkillMarks.h"

namespace Tavrel::K590::Data::Skills::Towers {

bool EnemyEffectSkill::TriggerSkill(TowerController& owner, EnemyController* enemy) {
    if (!CanAffect(enemy)) return false;
    // A record without the mark is left from the enemy's last life: setting it up for a new wave
    // cleared its marks, plans and speed, so there is nothing to give back.
    if (effects.Find(*enemy) != nullptr) effects.Remove(*enemy);
    if (UsesCooldown()) StartCooldown();
    if (const float strike = StrikeShare(); strike > 0.0f) enemy->ReceiveDamage(RollDamage(owner) * strike);
    // A strike that killed leaves nothing to slow or stop: the dead are not affected.
    if (enemy->IsDead()) return Replaces();

    Base::AddSkillMark(enemy->Data()->AffectedSkills(), Id());
    auto& effect = effects.Add(*enemy);
    effect.slowed = SpeedShare();
    if (effect.slowed != 0.0f) enemy->SetSpeedModifier(enemy->SpeedModifier() - effect.slowed);
    if (Stops()) {
        effect.paused = true;
        enemy->PauseMoving(true);
    }
    auto escape = [this](EnemyController& gone) { EndEffect(gone, true); };
    effect.events += enemy->OnDied.Subscribe(escape);
    effect.events += enemy->OnCompletedPath.Subscribe(escape);
    OnEffectStarted(owner, effect);
    if (const float duration = EffectDuration(); duration >= 0.0f) {
        effect.end = enemy->Plan(duration, effects.Guard([this, enemy] { EndEffect(*enemy, false); }));
    }
    return Replaces();
}

bool EnemyEffectSkill::EndEffect(EnemyController& enemy, bool escaped) {
    auto* effect = effects.Find(enemy);
    if (effect == nullptr) return false;
    if (escaped && effect->end) enemy.GetTimeline().Cancel(effect->end);
    if (effect->slowed != 0.0f) enemy.SetSpeedModifier(enemy.SpeedModifier() + effect->slowed);
    if (effect->paused) enemy.PauseMoving(false);
    if (auto* data = enemy.Data()) Base::RemoveSkillMark(data->AffectedSkills(), Id());
    effects.Remove(enemy);
    return true;
}

}  // namespace Tavrel::K590::Data::Skills::Towers
