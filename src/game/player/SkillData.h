// A player skill the profile owns: the id of its definition and its level, saved as {"skillId",
// "level"}, plus the run-time cooldown and effect state, which a restart clears (every skill is
// ready and inactive again). The definitions themselves are looked up by id where they are used.
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::Player {

class SkillData {
public:
    SkillData() = default;
    explicit SkillData(std::string skillId) : skillId(std::move(skillId)) {}

    const std::string& SkillId() const { return skillId; }
    std::int32_t Level() const { return level; }

    float RemainingCooldown() const { return remainCooldown; }
    bool IsOnCooldown() const { return remainCooldown > 0.0f; }
    bool IsActive() const { return isActive; }
    float RemainingDuration() const { return remainingDuration; }

private:
    friend SkillData ReadSkillData(const Tavrel::Engine::JsonReader& reader);

    std::string skillId;
    std::int32_t level = 1;

    float remainCooldown = 0.0f;
    bool isActive = false;
    float remainingDuration = 0.0f;
};

void to_json(Tavrel::Engine::Json& json, const SkillData& skill);
// An empty or missing skill id is an error naming the path ("SkillId is null").
SkillData ReadSkillData(const Tavrel::Engine::JsonReader& reader);

}  // namespace Tavrel::K590::Player
