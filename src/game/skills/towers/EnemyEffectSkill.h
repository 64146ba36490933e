// EnemyEffectSkill: the kinds that put an effect on one enemy for a while — a slow, a stop, a
// damage over time, with or without a strike first. The enemy bears the skill's mark while the
// effect lasts and refuses the same skill from any tower; the effect ends on the enemy's own
// timeline, or at once when the enemy dies or walks off the path's end, and then gives back
// exactly what it took.
#pragma once

#include "game/skills/towers/EnemyEffects.h"
#include "game/skills/towers/TowerSkill.h"

namespace Tavrel::K590::Data::Skills::Towers {

class EnemyEffectSkill : public TowerSkill {
public:
    bool TriggerSkill(TowerController& owner, EnemyController* enemy) override;

    // The enemies this instance affects now.
    std::size_t AffectedCount() const { return effects.Count(); }

protected:
    EnemyEffectSkill() = default;
    EnemyEffectSkill(const EnemyEffectSkill&) = default;

    // What the kind does: the share of the speed it takes (0 for none), whether it stops the
    // enemy, the share of the owner's damage it strikes with first (0 for none), how long the
    // effect lasts (below 0: until the enemy dies or leaves the path), whether it waits out the
    // cooldown, and whether it replaces the tower's own shot or hit.
    virtual float SpeedShare() const { return 0.0f; }
    virtual bool Stops() const { return false; }
    virtual float StrikeShare() const { return 0.0f; }
    virtual float EffectDuration() const = 0;
    virtual bool UsesCooldown() const { return true; }
    virtual bool Replaces() const { return false; }
    // Called once the effect is in force (the damage over time starts listening here).
    virtual void OnEffectStarted(TowerController&, EnemyEffects::Effect&) {}

    // Ends the effect on the enemy: gives back the speed share, lets it walk, removes the mark and
    // stops listening. When it escaped (died or left the path), the end this skill planned on it is
    // cancelled; nothing else planned on the enemy is touched. False when there was no effect.
    bool EndEffect(EnemyController& enemy, bool escaped);

    EnemyEffects effects;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
