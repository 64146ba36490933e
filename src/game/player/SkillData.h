// A player skill the profile owns: the id of its definition and its level, saved as {"skillId",
// "level"}, plus its own instance of the definition and the run-time cooldown and effect state,
// which a restart clears (every skill is ready and inactive again).
#pragma once

#include "engine/json/Json.h"
#include "game/skills/player/PlayerSkill.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590::Player {

class SkillData {
public:
    using PlayerSkill = Data::Skills::Player::PlayerSkill;

    SkillData() = default;
    explicit SkillData(std::string skillId) : skillId(std::move(skillId)) {}
    SkillData(SkillData&&) = default;
    SkillData& operator=(SkillData&&) = default;
    ~SkillData();

    const std::string& SkillId() const { return skillId; }
    std::int32_t Level() const { return level; }
    // The highest stored level read back, as for the player's level.
    static constexpr std::int32_t kMaxLevel = 1'000'000;

    // Takes the instance of its definition; none when the id names no skill the game has.
    void Initialize(std::unique_ptr<PlayerSkill> definition);
    const PlayerSkill* Definition() const { return definition.get(); }
    // The definition's values; empty texts and zeros without one.
    std::string Icon() const;
    std::string Name() const;
    std::string Description() const;
    float ManaCost() const;
    float Cooldown() const;

    float RemainingCooldown() const { return remainCooldown; }
    bool IsOnCooldown() const { return remainCooldown > 0.0f; }
    bool IsActive() const { return isActive; }
    float RemainingDuration() const { return remainingDuration; }

    // Fires the definition; false, changing nothing, without one or when it cannot start now.
    // The cooldown and the effect's time start from the effective values.
    bool Active();
    // Ends a running effect at once; the cooldown goes on.
    void Deactive();
    // `amount` seconds pass: of the cooldown, and of the effect on its own, which ends at 0. A skill
    // fired since the last tick lets that tick pass, so no fraction of a second is lost.
    void ReduceCooldown(float amount);
    // Carries the cooldown of this skill's earlier record over (a profile read back after a reset).
    void KeepCooldown(float seconds) { remainCooldown = seconds > 0.0f ? seconds : 0.0f; }

private:
    friend SkillData ReadSkillData(const Tavrel::Engine::JsonReader& reader, std::vector<std::string>& problems);

    std::string skillId;
    std::int32_t level = 1;
    std::unique_ptr<PlayerSkill> definition;

    float remainCooldown = 0.0f;
    bool isActive = false;
    float remainingDuration = 0.0f;
    bool firedSinceTick = false;
};

void to_json(Tavrel::Engine::Json& json, const SkillData& skill);
// An empty or missing skill id is an error naming the path ("SkillId is null").
SkillData ReadSkillData(const Tavrel::Engine::JsonReader& reader);
// The same, naming in `problems` a level outside 1 to kMaxLevel, which goes on as 1.
SkillData ReadSkillData(const Tavrel::Engine::JsonReader& reader, std::vector<std::string>& problems);

}  // namespace Tavrel::K590::Player
