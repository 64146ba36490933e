// The weighted draw of an enemy kind from a wave table.
#include "game/data/enemy/WaveConfig.h"

#include <stdexcept>

namespace Tavrel::K590::Data::Enemy {

const BaseEnemyData* WaveConfig::GetRandomEnemy(const std::vector<EnemyConfig>& configs, Tavrel::Engine::Random& random) {
    if (configs.empty()) throw std::invalid_argument("No enemy config to draw from");
    const float roll = random.Range(0.0f, 100.0f);
    for (const auto& config : configs) {
        if (roll <= config.Percentage()) return config.BaseEnemyData();
    }
    return configs.back().BaseEnemyData();
}

}  // namespace Tavrel::K590::Data::Enemy
