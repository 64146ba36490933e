// A game manager on a bare scene, wired to the player and map a test hands in: the game's own
// start-up, frames, pauses and quit, without the data, the real player or the real map.
#pragma once

#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game/Game.h"
#include "game/battle/map/IMapController.h"
#include "game/common/GameContext.h"
#include "game/common/time/TimeManager.h"
#include "game/managers/GameManager.h"

#include <cstdint>
#include <vector>

namespace K590Test {

// A map with no pedestals and no enemies, for a manager that needs none.
struct IdleMap : Tavrel::K590::Map::IMapController {
    void Initialize(Tavrel::K590::Data::SessionData&) override {}
    void ReadyTowers() override {}
    void StartWave(std::int32_t) override {}
    void RandomizeEnemyColors() override {}
    void SelectPedestal(Tavrel::K590::Map::Pedestal*) override {}
    // Stays null even after SelectPedestal, which drops its argument.
    Tavrel::K590::Map::Pedestal* CurrentSelectedPedestal() const override { return nullptr; }
    void SpawnTower(Tavrel::K590::Data::Tower::TowerData*, Tavrel::K590::Tower::TowerController*) override {}
    void RemoveTower(Tavrel::K590::Tower::TowerController*) override {}
    void ResetMap() override {}
    std::vector<const Tavrel::K590::Data::SessionPedestal*> SessionPedestalRecords() const override { return {}; }
};

// Owns the scene, random sources and context, while the store, clock, log, player and map stay
// owned by the test. The constructor builds and connects the manager but runs no frame, so a test
// drives time itself through Frame or Frames.
class ManagerStage {
public:
    ManagerStage(Tavrel::Engine::KeyValueStore& store, const Tavrel::Engine::DeviceClock& clock,
                 const Tavrel::Engine::Log& log, std::uint64_t seed, Tavrel::K590::Managers::IPlayerController& player,
                 Tavrel::K590::Map::IMapController& map, Tavrel::K590::Managers::ISettingOutputs* outputs = nullptr)
        : random(seed),
          context{store, clock, random, log},
          time(*Tavrel::K590::Managers::TimeManager::Instance(scene)),
          manager(scene.CreateObject(Tavrel::K590::Managers::GameManager::TypeName)
                      .AddComponent<Tavrel::K590::Managers::GameManager>(context, time)) {
        // The sink holds the log by reference, so the log must outlive the scene. It is set before
        // Connect, and each error becomes one line of place and message.
        scene.SetErrorSink([&log](const std::string& where, const std::exception& error) { log.Error(where + ": " + error.what()); });
        manager.SetSettingOutputs(outputs);
        manager.Connect(player, map);
    }

    Tavrel::Engine::Scene& GetScene() { return scene; }
    Tavrel::K590::Managers::GameManager& Manager() { return manager; }
    Tavrel::K590::Managers::TimeManager& Time() { return time; }

    // Advances by the same fixed step each call, so results do not depend on how fast the test
    // runs.
    void Frame() { scene.Frame(Tavrel::K590::Game::kFrameSeconds); }
    void Frames(int count) {
        // A count of zero or less runs no frame.
        for (int i = 0; i < count; ++i) Frame();
    }
    // Goes straight to the manager and not through the scene, so no frame passes with it.
    void Pause(bool pause) { manager.OnApplicationPause(pause); }
    void Quit() { manager.OnApplicationQuit(); }

private:
    // Members are built in this order, whatever the constructor's list says: context needs random,
    // time needs scene, and manager needs scene, context and time. Moving one above something it
    // needs would hand over an object not yet built.
    Tavrel::Engine::Scene scene;
    Tavrel::Engine::RandomSources random;
    Tavrel::K590::GameContext context;
    Tavrel::K590::Managers::TimeManager& time;
    Tavrel::K590::Managers::GameManager& manager;
};

}  // namespace K590Test
