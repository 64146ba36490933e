// StatSkill: the kinds that raise statistics instead of striking: their own tower's, the player's
// (which every owned tower reads), or, as auras, every tower standing near their own. The skill
// remembers the tower it works for; the mark on that tower's data says the effect is in force, and
// while it is, a grade-up grows the effect in force by the same step as the skill's numbers.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "game/skills/towers/TowerSkill.h"

#include <functional>
#include <memory>

namespace Tavrel::K590::Data::Tower {
class TowerData;
class ITowerContext;
}  // namespace Tavrel::K590::Data::Tower

namespace Tavrel::K590::Data::Skills::Towers {

class StatSkill : public TowerSkill {
public:
    // Refused (false, nothing changed) when the tower has no data or already bears the mark;
    // true once the effect is in force. The enemy is not used.
    bool TriggerSkill(TowerController& owner, EnemyController* enemy) override;
    void LevelUp(std::int32_t increase) override;

    // Whether the tower it works for bears the mark.
    bool InForce() const;
    // The tower data it works for; null before it first took effect.
    Tower::TowerData* OwnerData() const { return ownerData; }

protected:
    StatSkill() = default;
    StatSkill(const StatSkill& other);

    // Puts the effect in force; false (and nothing changed) when it cannot, as for a player-wide
    // kind without a player. Called after the common guards, before the owner is marked.
    virtual bool Apply(TowerController& owner) = 0;
    // The effect in force grows by `levels` steps.
    virtual void Adjust(std::int32_t levels) = 0;
    // Whether Apply has marked the owner itself (the timed kinds mark after their cooldown).
    virtual bool MarksOnTrigger() const { return true; }

    TowerController* OwnerController() const { return owner.Get(); }
    // Where the player-wide terms go: the context of the tower data it works for; null before it
    // first took effect.
    Tower::ITowerContext* Player() const;
    bool Mark(Tower::TowerData& data) const;
    void Unmark(Tower::TowerData& data) const;
    // Plans `end` on the owner's timeline after `duration` (nothing for 0 or less: the effect then
    // never ends); should the owner leave the battlefield first, `end` runs then, as its timeline
    // goes with it.
    void PlanEnd(TowerController& owner, float duration, std::function<void()> end);
    // Stops waiting for the owner's removal (the planned end ran).
    void EndPlanned() { ownerRemoved.Reset(); }

private:
    Tower::TowerData* ownerData = nullptr;
    Tavrel::Engine::Handle<TowerController> owner;
    Tavrel::Engine::Subscription ownerRemoved;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace Tavrel::K590::Data::Skills::Towers
