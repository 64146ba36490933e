// Reading the fields every enemy skill shares: its id, names, trigger and duration.
#include "game/data/enemy/skills/EnemySkill.h"

namespace Tavrel::K590::Data::Skills::Enemies {

// Members are set as they are read, so a failure part-way leaves the earlier ones changed.
void EnemySkill::ReadEnemySkillFields(const Tavrel::Engine::JsonReader& reader) {
    reader.ExpectObject();
    const auto idReader = reader["id"];
    std::string skillId = idReader.AsString();
    if (skillId.empty()) idReader.Fail("must not be empty");
    SetId(std::move(skillId));
    SetName(reader.GetString("name", ""));
    SetDescription(reader.GetString("description", ""));
    const auto triggerReader = reader["trigger"];
    const auto parsed = Base::ParseSkillActivationTrigger(triggerReader.AsString());
    if (!parsed) triggerReader.Fail("must name a skill activation trigger (\"OnDamage\", \"OnSeconds\", ...)");
    // Dereferencing an empty optional is undefined, so this relies on the Fail above not
    // returning.
    trigger = *parsed;
    // Without "duration" the field keeps its present value, 0 in a new skill; an authored 0
    // passes, -0.5 is refused.
    const auto durationReader = reader.Find("duration");
    if (durationReader) {
        const float value = durationReader->AsFloat();
        if (value < 0.0f) durationReader->Fail("must not be negative");
        duration = value;
    }
}

}  // namespace Tavrel::K590::Data::Skills::Enemies
