// One running game: the scene with its managers, driven frame by frame. The window and the headless
// runner both drive this same object, so a run with the same seed, data and inputs replays exactly.
#pragma once

#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/StringTable.h"
#include "game/GameAssets.h"
#include "game/common/GameContext.h"
#include "game/battle/map/MapController.h"
#include "game/managers/AchievementsManager.h"
#include "game/managers/AdvertisementManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/managers/SkillStage.h"
#include "game/common/time/TimeManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tavrel::K590 {

class Game {
public:
    // Real seconds of one fixed frame.
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    struct Services {
        Tavrel::Engine::KeyValueStore& store;
        const Tavrel::Engine::DeviceClock& deviceClock;
        const Tavrel::Engine::Log& log;
        std::uint64_t seed = 1;
        // The authored data: the map, the waves, the towers, the new player's settings, the boosts.
        const GameAssets& assets;
        Managers::ISettingOutputs* settingOutputs = nullptr;
        // The language asked for on the command line (a code of the data's tables; empty: none),
        // which wins over the one chosen in the settings, which wins over the system's.
        std::string language = {};
        std::string systemLanguage = {};
    };

    explicit Game(const Services& services);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Tavrel::Engine::Scene& GetScene() { return scene; }
    Managers::GameManager& Manager() { return *manager; }
    Managers::TimeManager& Time() { return *time; }
    Map::MapController& MapController() { return *map; }
    Managers::PlayerController& Player() { return *player; }
    VisualEffect::CameraShake& Camera() { return *cameraShake; }
    // The rewarded-video broker; the window hands it its services and its notices' dialogs.
    Managers::AdvertisementManager& Ads() { return *ads; }
    Tavrel::Engine::RandomSources& Random() { return random; }
    // The summon packs in the summon menu's order, with their usage records.
    const std::vector<std::unique_ptr<Data::Summon::SummonPackData>>& SummonPacks() const { return summonPacks; }
    Managers::AchievementsManager& Achievements() { return *achievements; }
    // What the player's skills act on.
    Managers::SkillStage& Skills() { return *skillStage; }

    // One frame of `realDelta` real seconds; the first frame runs the start-up.
    void Frame(float realDelta = kFrameSeconds);
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // The application goes to the background or comes back.
    void Pause(bool pause) { manager->OnApplicationPause(pause); }
    // The application quits: the session is saved with the moment.
    void Quit() { manager->OnApplicationQuit(); }

    // What the shop's menu is built from: the services, the shop and tower catalogues.
    GameContext& Context() { return context; }
    const GameAssets& Assets() const { return assets; }
    // The texts of the language shown; the settings menu changes it.
    Tavrel::Engine::StringTable& Strings() { return strings; }

private:
    // After the settings are read on the first frame: the command line's, the settings' or the system's.
    void ChooseLanguage();

    const GameAssets& assets;
    Tavrel::Engine::StringTable strings;
    std::string askedLanguage;
    std::string systemLanguage;
    bool languageChosen = false;
    Tavrel::Engine::RandomSources random;
    GameContext context;
    Tavrel::Engine::Scene scene;
    Managers::GameManager* manager = nullptr;
    Managers::TimeManager* time = nullptr;
    Map::MapController* map = nullptr;
    Managers::PlayerController* player = nullptr;
    VisualEffect::CameraShake* cameraShake = nullptr;
    Managers::AdvertisementManager* ads = nullptr;
    std::vector<std::unique_ptr<Data::Summon::SummonPackData>> summonPacks;
    Managers::AchievementsManager* achievements = nullptr;
    std::unique_ptr<Managers::SkillStage> skillStage;
};

}  // namespace Tavrel::K590
