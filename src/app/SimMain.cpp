// k590-sim: the game without a window. It starts the game on a store, applies what the options ask,
// runs it for a while if asked, saves, and prints the state as JSON.
#include "app/SimOptions.h"

#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "game/Game.h"
#include "game/GameAssets.h"
#include "game/managers/ISettingOutputs.h"
#include "game/persistence/SaveFolder.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>

using namespace Tavrel;

namespace {

Engine::Json EnemiesJson(K590::Map::MapController* map) {
    Engine::Json enemies = Engine::Json::object();
    enemies["waiting"] = map ? map->WaitingEnemies().size() : 0;
    enemies["walking"] = map ? map->ActiveEnemies().size() : 0;
    const auto* boss = map ? map->ActiveBoss() : nullptr;
    enemies["boss"] = boss ? Engine::Json(boss->Name()) : Engine::Json();
    enemies["bossWalking"] = boss != nullptr && boss->IsMoving();
    enemies["bossWarning"] = map != nullptr && map->IsBossWarningShown();
    return enemies;
}

Engine::Json StateJson(K590::Game& game) {
    auto& manager = game.Manager();
    Engine::Json state = Engine::Json::object();
    const auto* session = manager.SessionData();
    state["wave"] = manager.CurrentWaveIndex();
    state["started"] = session != nullptr && session->IsStarted();
    state["lastResetWave"] = session ? session->LastResetWave() : 0;
    state["killGold"] = manager.KillGold();
    state["enemies"] = EnemiesJson(game.MapController());
    state["session"] = session ? session->ToJson() : Engine::Json();
    state["settings"] = manager.SettingData();
    if (const auto* player = game.Player(); player && player->PlayerData()) {
        const auto& profile = *player->PlayerData();
        Engine::Json towers = Engine::Json::array();
        for (const auto* tower : profile.OwnedTowers()) {
            towers.push_back({{"name", tower->Name()}, {"level", tower->Level()}, {"rank", tower->Rank()}});
        }
        state["player"] = {{"gold", profile.Gold()}, {"gem", profile.Gem()},     {"medal", profile.Medal()},
                           {"mana", profile.Mana()}, {"towers", std::move(towers)}};
    }
    return state;
}

// Loads the data folder; prints every problem and gives false when there is any.
bool LoadAssets(const std::string& folder, K590::GameAssets& assets) {
    const Engine::DirectoryAssetSource source(folder);
    K590::Data::AssetReport report;
    assets = K590::LoadGameAssets(source, report);
    for (const auto& problem : report.Problems()) std::fprintf(stderr, "%s\n", problem.ToString().c_str());
    return report.Ok();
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
    if (!options.checkAssetsDir.empty()) {
        K590::GameAssets assets;
        if (!LoadAssets(options.checkAssetsDir, assets)) return 1;
        std::printf("%s: every data file is sound\n", options.checkAssetsDir.c_str());
        return 0;
    }

    const Engine::Log log;
    try {
        const std::string assetsFolder = options.assetsDir.empty() ? K590::DefaultAssetsFolder() : options.assetsDir;
        K590::GameAssets assets;
        if (!LoadAssets(assetsFolder, assets)) {
            std::fprintf(stderr, "k590-sim: the data in %s is broken; the game does not start\n", assetsFolder.c_str());
            return 1;
        }
        const std::string folder = options.dataDir.empty() ? K590::Persistence::DefaultSaveFolder() : options.dataDir;
        auto store = K590::Persistence::OpenSaveStore(folder, log);
        const Engine::SystemDeviceClock clock;
        K590::Managers::RecordedSettingOutputs outputs;
        K590::Game game({*store, clock, log, options.seed, &outputs, &assets});
        game.Frame();

        auto& manager = game.Manager();
        if (options.goToWave) manager.GoToWave(*options.goToWave);
        if (options.start) manager.StartGame();
        const auto frames = static_cast<long long>(std::ceil(options.seconds / K590::Game::kFrameSeconds));
        for (long long frame = 0; frame < frames; ++frame) game.Frame();
        game.Quit();

        std::cout << StateJson(game).dump(2) << "\n";
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "k590-sim: %s\n", error.what());
        return 1;
    }
}
