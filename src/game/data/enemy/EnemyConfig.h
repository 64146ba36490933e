// EnemyConfig: one weighted entry of a wave's enemy table — a kind and its cumulative threshold on a
// 0–100 scale; the first entry whose threshold reaches the rolled number is drawn.
#pragma once

#include "game/data/enemy/BaseEnemyData.h"

namespace Tavrel::K590::Data::Enemy {

class EnemyConfig {
public:
    EnemyConfig() = default;
    EnemyConfig(const ::Tavrel::K590::Data::Enemy::BaseEnemyData* kind, float percentage)
        : baseEnemyData(kind), percentage(percentage) {}

    const ::Tavrel::K590::Data::Enemy::BaseEnemyData* BaseEnemyData() const { return baseEnemyData; }
    float Percentage() const { return percentage; }

private:
    const ::Tavrel::K590::Data::Enemy::BaseEnemyData* baseEnemyData = nullptr;
    float percentage = 0.0f;
};

}  // namespace Tavrel::K590::Data::Enemy
