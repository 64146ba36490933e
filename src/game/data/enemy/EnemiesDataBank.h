// EnemiesDataBank: the catalogue of every enemy kind, the regular ones and the bosses, with uniform
// random picks. The bank owns the kinds; wave tables and enemies point at them, so the bank is moved,
// never copied.
#pragma once

#include "engine/random/Random.h"
#include "game/data/enemy/BaseEnemyData.h"

#include <string_view>
#include <vector>

namespace Tavrel::K590::Enemy {

class EnemiesDataBank {
public:
    EnemiesDataBank() = default;
    EnemiesDataBank(std::vector<Data::Enemy::BaseEnemyData> commonEnemies,
                    std::vector<Data::Enemy::BaseEnemyData> bossEnemies)
        : commonEnemies(std::move(commonEnemies)), bossEnemies(std::move(bossEnemies)) {}
    EnemiesDataBank(const EnemiesDataBank&) = delete;
    EnemiesDataBank& operator=(const EnemiesDataBank&) = delete;
    EnemiesDataBank(EnemiesDataBank&&) = default;
    EnemiesDataBank& operator=(EnemiesDataBank&&) = default;

    int TotalEnemies() const { return TotalCommonEnemies() + TotalBossEnemies(); }
    int TotalCommonEnemies() const { return static_cast<int>(commonEnemies.size()); }
    int TotalBossEnemies() const { return static_cast<int>(bossEnemies.size()); }
    const std::vector<Data::Enemy::BaseEnemyData>& CommonEnemies() const { return commonEnemies; }
    const std::vector<Data::Enemy::BaseEnemyData>& BossEnemies() const { return bossEnemies; }

    // A uniformly random kind of the list, or null when it is empty.
    const Data::Enemy::BaseEnemyData* RandomCommon(Tavrel::Engine::Random& random) const;
    const Data::Enemy::BaseEnemyData* RandomBoss(Tavrel::Engine::Random& random) const;
    // The catalogue's indexer: RandomBoss when `isBoss`, RandomCommon otherwise.
    const Data::Enemy::BaseEnemyData* RandomEnemy(bool isBoss, Tavrel::Engine::Random& random) const {
        return isBoss ? RandomBoss(random) : RandomCommon(random);
    }

    // The kind of that name among the regular kinds (or the bosses), or null.
    const Data::Enemy::BaseEnemyData* FindCommon(std::string_view name) const;
    const Data::Enemy::BaseEnemyData* FindBoss(std::string_view name) const;

private:
    std::vector<Data::Enemy::BaseEnemyData> commonEnemies;
    std::vector<Data::Enemy::BaseEnemyData> bossEnemies;
};

}  // namespace Tavrel::K590::Enemy
