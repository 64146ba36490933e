// k590-sim: the game without a window. It starts the game on a store, applies what the options ask,
// saves, and prints the state as JSON.
#include "app/SimOptions.h"

#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "game/Game.h"
#include "game/managers/ISettingOutputs.h"
#include "game/persistence/SaveFolder.h"

#include <cstdio>
#include <exception>
#include <iostream>

using namespace Tavrel;

namespace {

Engine::Json StateJson(K590::Managers::GameManager& manager) {
    Engine::Json state = Engine::Json::object();
    const auto* session = manager.SessionData();
    state["wave"] = manager.CurrentWaveIndex();
    state["started"] = session != nullptr && session->IsStarted();
    state["lastResetWave"] = session ? session->LastResetWave() : 0;
    state["killGold"] = manager.KillGold();
    state["session"] = session ? session->ToJson() : Engine::Json();
    state["settings"] = manager.SettingData();
    return state;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = K590::App::ParseSimOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "k590-sim: %s\n%s", parsed.error.c_str(), K590::App::SimUsage().c_str());
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::fputs(K590::App::SimUsage().c_str(), stdout);
        return 0;
    }

    const Engine::Log log;
    try {
        const std::string folder = options.dataDir.empty() ? K590::Persistence::DefaultSaveFolder() : options.dataDir;
        auto store = K590::Persistence::OpenSaveStore(folder, log);
        const Engine::SystemDeviceClock clock;
        K590::Managers::RecordedSettingOutputs outputs;
        K590::Game game({*store, clock, log, options.seed, &outputs});
        game.Frame();

        auto& manager = game.Manager();
        if (options.goToWave) manager.GoToWave(*options.goToWave);
        if (options.start) manager.StartGame();
        game.Quit();

        std::cout << StateJson(manager).dump(2) << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "k590-sim: %s\n", error.what());
        return 1;
    }
}
