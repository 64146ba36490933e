// An enemy set up for its wave (hit points, walking rate, skills drawn), and its healing and growth.
#include "game/data/enemy/EnemyData.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Enemy {

void EnemyData::Initialize(const WaveConfiguration& waves, std::int32_t waveIndex, bool isBoss,
                           Tavrel::Engine::Random& random) {
    if (baseEnemyData == nullptr) throw std::logic_error("EnemyData has no enemy kind to set up");
    currentHP = waves.HitPoints(baseEnemyData->HitPoints(), waveIndex);
    maxHP = currentHP;
    // A pooled enemy starts every wave at its kind's rate, whatever sped it up before.
    speed = baseEnemyData->Speed() / SpeedMultiplier;
    ownedSkills.clear();
    for (const auto* skill : waves.GetEnemySkills(waveIndex, isBoss, random)) {
        if (skill != nullptr) ownedSkills.emplace_back(*skill);
    }
}

void EnemyData::IncreaseHP(const Big& gain) {
    if (IsDead()) return;
    currentHP = currentHP + gain;
    if (currentHP > maxHP) currentHP = maxHP;
}

void EnemyData::IncreaseMaxHP(float maxHPPercentage) {
    if (maxHPPercentage <= 1.0f || IsDead()) return;
    maxHP = maxHP * maxHPPercentage;
    currentHP = maxHP;
}

void EnemyData::ApplySpeed(float speedPercentage) {
    if (speedPercentage <= 1.0f || baseEnemyData == nullptr) return;
    speed = baseEnemyData->Speed() * speedPercentage / SpeedMultiplier;
}

}  // namespace Tavrel::K590::Data::Enemy
