// EnemyData: the state of one enemy in play — its kind, current and maximum hit points, walking rate,
// the skills it carries this wave and the marks of the skills acting on it. Owned by the enemy's
// controller, set up again for every wave, never saved.
#pragma once

#include "engine/random/Random.h"
#include "game/common/numerics/Big.h"
#include "game/data/enemy/BaseEnemyData.h"
#include "game/data/enemy/SkillData.h"
#include "game/data/enemy/WaveConfiguration.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::K590::Data::Enemy {

class EnemyData {
public:
    using Big = Tavrel::Common::Numerics::Big;

    EnemyData() = default;
    explicit EnemyData(const BaseEnemyData& kind) : baseEnemyData(&kind), speed(kind.Speed() / SpeedMultiplier) {}

    const BaseEnemyData* BaseData() const { return baseEnemyData; }
    // The kind's name; empty without a kind.
    std::string Name() const { return baseEnemyData != nullptr ? baseEnemyData->Name() : std::string(); }
    const Big& CurrentHP() const { return currentHP; }
    const Big& MaximumHP() const { return maxHP; }
    // Current ÷ maximum hit points.
    float HPPercentage() const { return (currentHP / maxHP).ToFloat(); }
    // The walking rate before modifiers.
    float Speed() const { return speed; }
    const std::vector<SkillData>& OwnedSkills() const { return ownedSkills; }
    std::vector<SkillData>& OwnedSkills() { return ownedSkills; }
    const std::vector<std::string>& AffectedSkills() const { return affectedSkills; }
    std::vector<std::string>& AffectedSkills() { return affectedSkills; }

    // Sets the enemy up for `waveIndex`: full hit points of its kind on that wave, the base walking
    // rate, and fresh instances of the skills the wave configuration draws for it. Throws
    // std::logic_error without a kind.
    void Initialize(const WaveConfiguration& waves, std::int32_t waveIndex, bool isBoss, Tavrel::Engine::Random& random);

    // Hit points may fall below zero.
    void DecreaseHP(const Big& lost) { currentHP = currentHP - lost; }
    // Heals up to the maximum; a dead enemy is not healed.
    void IncreaseHP(const Big& gain);
    // For a factor above 1: the maximum grows by the factor and the enemy is fully healed (not a
    // dead one). Lasts until the next Initialize.
    void IncreaseMaxHP(float maxHPPercentage);
    // For a factor above 1: the walking rate becomes the kind's base rate times the factor.
    void ApplySpeed(float speedPercentage);

    bool IsDead() const { return currentHP <= Big::Zero; }

private:
    static constexpr float SpeedMultiplier = 8.0f;

    const BaseEnemyData* baseEnemyData = nullptr;
    Big currentHP = Big::One;
    Big maxHP = Big::One;
    float speed = 1.0f;
    std::vector<SkillData> ownedSkills;
    std::vector<std::string> affectedSkills;
};

}  // namespace Tavrel::K590::Data::Enemy
