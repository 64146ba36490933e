#include "game/Game.h"

namespace Tavrel::K590 {

Game::Game(const Services& services)
    : random(services.seed), context{services.store, services.deviceClock, random, services.log} {
    scene.SetErrorSink([log = &services.log](const std::string& where, const std::exception& error) {
        log->Error(where + ": " + error.what());
    });
    auto& object = scene.CreateObject(Managers::GameManager::TypeName);
    manager = &object.AddComponent<Managers::GameManager>(context);
    manager->SetSettingOutputs(services.settingOutputs);
}

void Game::Frame(float realDelta) { scene.Frame(realDelta); }

}  // namespace Tavrel::K590
