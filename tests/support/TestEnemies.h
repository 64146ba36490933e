// Enemies for tests that need something to shoot at: a kind, a wave configuration giving it its
// hit points, and enemies made in a scene and set up for wave 1 where the test puts them.
#pragma once

#include "game/battle/enemy/EnemyController.h"
#include "game/data/enemy/HPConfiguration.h"

#include <string>

namespace K590Test {

class TestEnemies {
public:
    explicit TestEnemies(Tavrel::Engine::Scene& scene, float hitPoints = 100.0f) : scene(scene) {
        kind.SetName("Orc");
        kind.SetSpeed(8.0f);
        kind.SetHitPoints(Tavrel::Common::Numerics::Big(hitPoints));
        waves.SetHPConfigs({Tavrel::K590::Data::Enemy::HPConfiguration()});
    }

    Tavrel::K590::Enemy::EnemyController& Make(Tavrel::Engine::Vector3 position, bool boss = false) {
        auto& object = scene.CreateObject("Orc" + std::to_string(++made));
        object.SetPosition(position);
        auto& enemy = object.AddComponent<Tavrel::K590::Enemy::EnemyController>(waves, random, *Tavrel::K590::Managers::TimeManager::Instance(scene));
        enemy.Initialize(&kind);
        enemy.Setup(1, boss);
        return enemy;
    }

    Tavrel::Engine::Scene& scene;
    Tavrel::Engine::Random random{5};
    Tavrel::K590::Data::Enemy::BaseEnemyData kind;
    Tavrel::K590::Data::Enemy::WaveConfiguration waves;
    int made = 0;
};

}  // namespace K590Test
