// The enemy catalogue's random picks and its look-ups by name, for regular kinds and bosses.
#include "game/data/enemy/EnemiesDataBank.h"

namespace Tavrel::K590::Enemy {

using Data::Enemy::BaseEnemyData;

namespace {

// Picks enemy kinds at random and finds them by name, with one helper for each job shared by the
// regular and the boss list. Results are pointers into the bank's own vectors, so they last only
// as long as those elements, and null means that nothing was there. An empty list returns before
// the generator is used.
const BaseEnemyData* PickUniform(const std::vector<BaseEnemyData>& kinds, Tavrel::Engine::Random& random) {
    if (kinds.empty()) return nullptr;
    // Needs Range to leave out its upper bound: with three kinds the index must be 0, 1 or 2.
    return &kinds[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(kinds.size())))];
}

const BaseEnemyData* FindByName(const std::vector<BaseEnemyData>& kinds, std::string_view name) {
    // Exact, case-sensitive comparison in list order; the first match wins.
    for (const auto& kind : kinds) {
        if (kind.Name() == name) return &kind;
    }
    return nullptr;
}

}  // namespace

const BaseEnemyData* EnemiesDataBank::RandomCommon(Tavrel::Engine::Random& random) const {
    return PickUniform(commonEnemies, random);
}

const BaseEnemyData* EnemiesDataBank::RandomBoss(Tavrel::Engine::Random& random) const {
    return PickUniform(bossEnemies, random);
}

const BaseEnemyData* EnemiesDataBank::FindCommon(std::string_view name) const { return FindByName(commonEnemies, name); }

const BaseEnemyData* EnemiesDataBank::FindBoss(std::string_view name) const { return FindByName(bossEnemies, name); }

}  // namespace Tavrel::K590::Enemy
