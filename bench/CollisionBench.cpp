// The engine's frame on its own: the collision refresh with N walking bodies under the range
// volumes of 30 towers, and a frame of a scene holding many switched-off, pooled objects.
#include "engine/geometry/Collision.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Tavrel;

class Walker final : public Engine::Behaviour {
public:
    explicit Walker(float speed) : speed(speed) {}

protected:
    void Update() override {
        Engine::Vector3 position = Object().Position();
        position.x += speed;
        if (position.x > 60.0f) position.x -= 120.0f;
        Object().SetPosition(position);
    }

private:
    float speed;
};

// Towers on a line with upright range capsules, N boxes walking through them, and pedestals standing.
void CollisionRefresh(benchmark::State& state) {
    Engine::Scene scene;
    auto* world = Engine::CollisionWorld::Instance(scene);
    std::size_t events = 0;
    std::vector<Engine::Subscription> listening;
    for (int i = 0; i < 30; ++i) {
        auto& pedestal = scene.CreateObject("Pedestal");
        pedestal.SetPosition({-58.0f + 4.0f * static_cast<float>(i), 0.0f, 3.0f});
        pedestal.AddComponent<Engine::Collider>(Engine::Box{{0.0f, 0.25f, 0.0f}, {1.0f, 0.25f, 1.0f}});
        auto& tower = scene.CreateObject("Tower");
        tower.SetPosition(pedestal.Position());
        auto& range = tower.AddComponent<Engine::TriggerVolume>(Engine::Capsule{{0.0f, -5.0f, 0.0f}, {0.0f, 5.0f, 0.0f}, 6.0f});
        listening.push_back(range.OnEnter.Subscribe([&events](Engine::Collider&) { ++events; }));
        listening.push_back(range.OnExit.Subscribe([&events](Engine::Collider&) { ++events; }));
    }
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        auto& enemy = scene.CreateObject("Enemy");
        enemy.SetPosition({-60.0f + static_cast<float>(i % 120), 0.0f, static_cast<float>(i % 7) - 3.0f});
        enemy.AddComponent<Engine::Collider>(Engine::Box{{0.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f}});
        enemy.AddComponent<Walker>(0.05f + 0.01f * static_cast<float>(i % 5));
    }
    scene.Frame(1.0f / 60.0f);
    for (auto _ : state) scene.Frame(1.0f / 60.0f);
    benchmark::DoNotOptimize(world->ColliderCount());
    state.counters["eventsPerFrame"] = static_cast<double>(events) / static_cast<double>(state.iterations() + 1);
}
// 10 bodies is the long game's usual frame, paid every frame of a hundred-hour report.
BENCHMARK(CollisionRefresh)->ArgName("bodies")->Arg(10)->Arg(50)->Arg(200)->Arg(1'000)->Unit(benchmark::kMicrosecond);

// A frame of 20 walkers among N pooled objects that wait switched off, as spent enemies and
// projectiles do.
void FrameAmongPooledObjects(benchmark::State& state) {
    Engine::Scene scene;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        auto& pooled = scene.CreateObject("Pooled");
        pooled.AddComponent<Walker>(0.1f);
        pooled.AddComponent<Walker>(0.2f);
        pooled.SetActive(false);
    }
    for (int i = 0; i < 20; ++i) scene.CreateObject("Walker").AddComponent<Walker>(0.1f);
    scene.Frame(1.0f / 60.0f);
    for (auto _ : state) scene.Frame(1.0f / 60.0f);
    benchmark::DoNotOptimize(scene.ObjectCount());
}
BENCHMARK(FrameAmongPooledObjects)->ArgName("pooled")->Arg(1'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);

}  // namespace
