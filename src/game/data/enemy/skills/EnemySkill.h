// EnemySkill: the base of every skill an enemy may carry for a wave. It adds to the skill base the
// moment the skill fires and how long a timed effect lasts; each kind says whom one firing reaches
// (RetrieveTargets) and what it does to each of them (ApplySkillEffect).
#pragma once

#include "engine/json/Json.h"
#include "game/data/skills/IAffectable.h"
#include "game/data/skills/BaseSkill.h"
#include "game/data/skills/SkillActivationTrigger.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Skills::Enemies {

class EnemySkill : public Base::BaseSkill {
public:
    virtual float Duration() const { return duration; }
    virtual void SetDuration(float value) { duration = value; }
    virtual Base::SkillActivationTrigger ActivationTrigger() const { return trigger; }
    // Applies the effect to one target; false, with nothing done, for a missing target or one of
    // the wrong kind.
    virtual bool ApplySkillEffect(Tavrel::K590::Interfaces::IAffectable* target) = 0;
    // The targets of one firing on the enemy `owner` (the enemy that carries the skill); empty when
    // there are none.
    virtual std::vector<Tavrel::K590::Interfaces::IAffectable*> RetrieveTargets(
        Tavrel::K590::Interfaces::IAffectable* owner) = 0;

    void SetActivationTrigger(Base::SkillActivationTrigger value) { trigger = value; }

    // A holder's own instance of this skill.
    std::unique_ptr<EnemySkill> CreateInstance() const { return Base::CreateInstance(*this); }

protected:
    EnemySkill() = default;
    EnemySkill(const EnemySkill&) = default;
    EnemySkill& operator=(const EnemySkill&) = default;

    // Reads the fields every kind shares: "id", "name", "description", "trigger" (a member name of
    // the trigger enumeration) and "duration" (seconds, not negative).
    void ReadEnemySkillFields(const Tavrel::Engine::JsonReader& reader);

private:
    Base::SkillActivationTrigger trigger = Base::SkillActivationTrigger::None;
    float duration = 0.0f;
};

// Finds an authored enemy skill by its id; null when there is none. Skill tables of the wave
// configuration name their skills by id and are resolved through one of these.
using EnemySkillLookup = std::function<const EnemySkill*(const std::string& skillId)>;

}  // namespace Tavrel::K590::Data::Skills::Enemies
