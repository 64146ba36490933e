// SkillConfiguration: one skill table of the wave configuration — the waves it serves, the chance of
// its optional draw and the enemy skills it draws from, with the cached display text of their names.
#pragma once

#include "engine/random/Random.h"
#include "game/data/enemy/skills/EnemySkill.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Enemy {

class SkillConfiguration {
public:
    using EnemySkill = Tavrel::K590::Data::Skills::Enemies::EnemySkill;

    SkillConfiguration() = default;
    SkillConfiguration(std::int32_t minimumWaveIndex, std::int32_t maximumWaveIndex, float percentage,
                       std::vector<const EnemySkill*> availableSkills)
        : minimumWaveIndex(minimumWaveIndex),
          maximumWaveIndex(maximumWaveIndex),
          percentage(percentage),
          availableSkills(std::move(availableSkills)) {}

    std::int32_t MinimumWaveIndex() const { return minimumWaveIndex; }
    std::int32_t MaximumWaveIndex() const { return maximumWaveIndex; }
    // The chance, 0 to 1, of the optional draw.
    float Percentage() const { return percentage; }
    const std::vector<const EnemySkill*>& AvailableSkills() const { return availableSkills; }
    void SetAvailableSkills(std::vector<const EnemySkill*> value) {
        availableSkills = std::move(value);
        skills.clear();
    }

    // The skill names joined by ", ", built on first use and kept.
    const std::string& Skills() const;
    std::string ConstructSkillsDisplayText() const;

    // A uniformly random skill of the table; unless `guaranteed`, only with the chance Percentage,
    // else null. Throws std::invalid_argument when the table holds no skill.
    const EnemySkill* Random(bool guaranteed, Tavrel::Engine::Random& random) const;

private:
    std::int32_t minimumWaveIndex = 1;
    std::int32_t maximumWaveIndex = std::numeric_limits<std::int32_t>::max();
    float percentage = 0.0f;
    std::vector<const EnemySkill*> availableSkills;
    mutable std::string skills;
};

}  // namespace Tavrel::K590::Data::Enemy
