// WaveConfig: the enemy tables of a range of waves, up to and including MaxIndex — a weighted table
// of regular kinds and one of bosses, each with cumulative thresholds ending at 100.
#pragma once

#include "engine/random/Random.h"
#include "game/data/enemy/EnemyConfig.h"

#include <cstdint>
#include <vector>

namespace Tavrel::K590::Data::Enemy {

class WaveConfig {
public:
    WaveConfig() = default;
    WaveConfig(std::int32_t maxIndex, std::vector<EnemyConfig> enemyConfigs, std::vector<EnemyConfig> bossConfigs)
        : maxIndex(maxIndex), enemyConfigs(std::move(enemyConfigs)), bossConfigs(std::move(bossConfigs)) {}

    std::int32_t MaxIndex() const { return maxIndex; }
    const std::vector<EnemyConfig>& EnemyConfigs() const { return enemyConfigs; }
    const std::vector<EnemyConfig>& BossConfigs() const { return bossConfigs; }

    // The table's indexer: a weighted random boss kind when `isBoss`, else a regular kind.
    const BaseEnemyData* RandomEnemy(bool isBoss, Tavrel::Engine::Random& random) const {
        return GetRandomEnemy(isBoss ? bossConfigs : enemyConfigs, random);
    }

    // Rolls 0 to 100 and gives the first entry whose threshold reaches the roll, else the last
    // entry. Throws std::invalid_argument for an empty table.
    static const BaseEnemyData* GetRandomEnemy(const std::vector<EnemyConfig>& configs, Tavrel::Engine::Random& random);

private:
    std::int32_t maxIndex = 0;
    std::vector<EnemyConfig> enemyConfigs;
    std::vector<EnemyConfig> bossConfigs;
};

}  // namespace Tavrel::K590::Data::Enemy
