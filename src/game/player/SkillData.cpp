// An owned player skill's cycle (fired, running, cooling down) and its saved form.
#include "game/player/SkillData.h"

#include "game/persistence/StoredRecord.h"

#include <algorithm>

namespace Tavrel::K590::Player {

// The owner ends a running effect first (SkillDeck::EndSkills): at the game's end the battlefield may be gone.
SkillData::~SkillData() = default;

void SkillData::Initialize(std::unique_ptr<PlayerSkill> value) {
    // Comes before the definition is replaced: an effect still running must be ended on the
    // instance that started it, and the move below destroys that one. The remaining cooldown is
    // left as it is.
    Deactive();
    definition = std::move(value);
}

std::string SkillData::Icon() const { return definition ? definition->Icon() : std::string(); }
std::string SkillData::Name() const { return definition ? definition->Name() : std::string(); }
std::string SkillData::Description() const { return definition ? definition->Description() : std::string(); }
float SkillData::ManaCost() const { return definition ? definition->ManaCost() : 0.0f; }
float SkillData::Cooldown() const { return definition ? definition->Cooldown() : 0.0f; }

bool SkillData::Active() {
    // Activate is asked last, so it is not reached without a definition or while the effect runs.
    // The cooldown is not tested here; SkillDeck::CanUseSkill does that before it calls.
    if (!definition || isActive || !definition->Activate()) return false;
    remainCooldown = definition->Cooldown();
    // An instant skill gets a cooldown but never counts as active, so Deactive returns early for
    // it and its Deactivate is not called.
    remainingDuration = definition->IsInstant() ? 0.0f : definition->Duration();
    isActive = !definition->IsInstant();
    firedSinceTick = true;
    return true;
}

void SkillData::Deactive() {
    if (!definition || !isActive) return;
    // Cleared before Deactivate runs, so a nested call of Deactive returns at once.
    isActive = false;
    remainingDuration = 0.0f;
    definition->Deactivate();
}

void SkillData::ReduceCooldown(float amount) {
    // With a cooldown of 10 the first tick after firing leaves 10 and the second leaves 9; the
    // effect's time waits in the same way.
    if (firedSinceTick) {
        firedSinceTick = false;
        return;
    }
    if (remainCooldown > 0.0f) remainCooldown = std::max(0.0f, remainCooldown - amount);
    if (!isActive) return;
    remainingDuration = std::max(0.0f, remainingDuration - amount);
    // The definition hears of the 0 as well, before Deactive ends the effect.
    definition->DurationLeft(remainingDuration);
    if (remainingDuration <= 0.0f) Deactive();
}

void to_json(Tavrel::Engine::Json& json, const SkillData& skill) {
    json = Tavrel::Engine::Json::object();
    json["skillId"] = skill.SkillId();
    json["level"] = skill.Level();
}

SkillData ReadSkillData(const Tavrel::Engine::JsonReader& reader) {
    std::vector<std::string> problems;
    return ReadSkillData(reader, problems);
}

SkillData ReadSkillData(const Tavrel::Engine::JsonReader& reader, std::vector<std::string>& problems) {
    reader.ExpectObject();
    SkillData skill(reader.GetString("skillId", ""));
    // The error points at the field when it is there but empty, and at the whole record when it is
    // missing.
    if (skill.skillId.empty()) (reader.Has("skillId") ? reader["skillId"] : reader).Fail("SkillId is null");
    skill.level = Persistence::NumberInRange(reader, "level", skill.level, 1, SkillData::kMaxLevel, problems);
    return skill;
}

}  // namespace Tavrel::K590::Player
