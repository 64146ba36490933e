// TowerSkill: the root of every tower skill kind. The authored record holds the trigger, the
// cooldown, the growth per grade and the kind's numbers; each owned tower acts through its own copy,
// which counts its cooldown down on the tower's game-time ticks and keeps the effects it started.
#pragma once

#include "game/battle/tower/ITowerSkillEffect.h"
#include "game/common/numerics/Big.h"
#include "game/data/tower/ITowerSkill.h"
#include "game/data/skills/BaseSkill.h"
#include "game/data/skills/SkillActivationTrigger.h"
#include "game/data/skills/SkillDescription.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Skills::Towers {

class TowerSkill : public Base::BaseSkill, public Tower::ITowerSkill, public K590::Tower::ITowerSkillEffect {
public:
    using Big = Tavrel::Common::Numerics::Big;
    using TowerController = K590::Tower::TowerController;
    using EnemyController = K590::Enemy::EnemyController;
    using SkillActivationTrigger = Base::SkillActivationTrigger;

    // The kind's name as authored data writes it ("HeavyHit").
    virtual const char* KindName() const = 0;

    virtual float Cooldown() const { return cooldown; }
    virtual void SetCooldown(float value) { cooldown = value; }
    const std::string& Icon() const { return icon; }
    void SetIcon(std::string value) { icon = std::move(value); }
    SkillActivationTrigger ActivationTrigger() const { return trigger; }
    void SetTrigger(SkillActivationTrigger value) { trigger = value; }
    float LevelIncrease() const { return levelIncrease; }
    void SetLevelIncrease(float value) { levelIncrease = value; }
    float RemainingCooldown() const { return remainingCooldown; }

    // ITowerSkill: the trigger as the value of SkillActivationTrigger.
    std::int32_t Trigger() const override { return static_cast<std::int32_t>(trigger); }
    bool CanTrigger() override { return remainingCooldown <= 0.0f; }
    // The growing number receives `level` steps. Counted against the steps already received, so a
    // second initialisation of the same instance leaves the numbers as they are.
    void Initialize(std::int32_t level) override;
    void LevelUp(std::int32_t increase) override;
    // Only for 0 < percentage < 1: the cooldown shrinks by that share.
    void DecreaseCooldown(float percentage) override;

    // ITowerSkillEffect.
    void ReduceCooldown(float amount) override;
    bool RemoveSkill(TowerController& owner, EnemyController* enemy) override;

protected:
    TowerSkill() = default;
    TowerSkill(const TowerSkill&) = default;

    // The kind's growing number receives `levels` steps of `levelIncrease` (may be negative).
    virtual void Grow(std::int32_t levels) = 0;
    void StartCooldown() { remainingCooldown = Cooldown(); }
    // One hit of the owner's damage, with its one critical roll on the play stream.
    static Big RollDamage(const TowerController& owner);
    // Whether the enemy is there, alive and free of this skill's mark.
    bool CanAffect(const EnemyController* enemy) const;
    std::string Describe(const std::vector<Base::DescriptionArgument>& arguments) const;

private:
    float cooldown = 0.0f;
    std::string icon;
    SkillActivationTrigger trigger = SkillActivationTrigger::None;
    float levelIncrease = 0.0f;
    float remainingCooldown = 0.0f;
    std::int32_t levelsGrown = 0;
};

}  // namespace Tavrel::K590::Data::Skills::Towers
