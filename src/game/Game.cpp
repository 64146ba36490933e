// Putting one game together: the scene's clocks, camera shake, managers, player, map and the two
// air-drop crates, wired to each other; and the frame that drives them.
#include "game/Game.h"

#include "game/rewards/AirDropCrate.h"

namespace Tavrel::K590 {

Game::Game(const Services& services)
    : assets(services.assets),
      strings(services.assets.strings, services.log),
      askedLanguage(services.language),
      systemLanguage(services.systemLanguage),
      random(services.seed), context{services.store, services.deviceClock, random, services.log} {
    scene.SetErrorSink([log = &services.log](const std::string& where, const std::exception& error) {
        log->Error(where + ": " + error.what());
    });
    time = Managers::TimeManager::Instance(scene);
    cameraShake = &scene.CreateObject("Main Camera").AddComponent<VisualEffect::CameraShake>(VisualEffect::CameraShake::Settings{},
                                                                                               random.cosmetic);
    auto& object = scene.CreateObject(Managers::GameManager::TypeName);
    manager = &object.AddComponent<Managers::GameManager>(context, *time);
    manager->SetSettingOutputs(services.settingOutputs);
    // The rewarded-video broker and the timed bonuses.
    ads = &scene.CreateObject(Managers::AdvertisementManager::TypeName).AddComponent<Managers::AdvertisementManager>(services.assets.ads);
    manager->SetAdvertisementBroker(ads);
    manager->Bonuses().SetBonusSettings(services.assets.bonus);

    auto& playerObject = scene.CreateObject(Managers::PlayerController::TypeName);
    player = &playerObject.AddComponent<Managers::PlayerController>(Managers::PlayerController::Setup{
        context, services.assets.player, services.assets.tower.Tables()});
    // Before the first frame, which loads the profile whose counters it follows.
    achievements = &scene.CreateObject(Managers::AchievementsManager::TypeName)
                        .AddComponent<Managers::AchievementsManager>(services.assets.achievements, player->Profile(), player->Wallet());

    const auto& enemy = services.assets.enemy;
    auto& mapObject = scene.CreateObject("Map");
    map = &mapObject.AddComponent<Map::MapController>(
        Map::MapController::Setup{enemy.map, enemy.waves, enemy.enemies, *manager, *time, random.play,
                                 services.assets.tower.enemyColors, random.cosmetic, services.log,
                                 &services.assets.tower.towersDataBank, &player->Towers(), cameraShake});
    manager->Connect(*player, *map);
    for (const auto& pack : services.assets.summon.summonPacks) summonPacks.push_back(Data::Summon::MakeSummonPack(pack, context));
    // The player's skills act on the map, its enemies' clock and the camera.
    skillStage = std::make_unique<Managers::SkillStage>(Managers::SkillStage::Setup{
        *map, *time, *cameraShake, random.play, player->Profile(), player->Skills(), manager->Boosts()});
    player->Skills().Connect(services.assets.playerSkills, *skillStage);
    manager->SetWaveGoldDrop([&waves = enemy.waves](std::int32_t wave, bool isBoss) { return waves.Gold(wave, isBoss); });

    // The air drop: the configuration and its two crates, hidden until they drop.
    const auto& airDrop = services.assets.boosters.airDrop;
    manager->AirDrops().SetAirDropConfig(&airDrop);
    auto makeCrate = [this](const char* name, const Data::Boosters::AirDropFlight& flight) {
        auto& crateObject = scene.CreateObject(name);
        auto* crate = &crateObject.AddComponent<Rewards::AirDropCrate>(flight);
        crateObject.SetActive(false);
        return crate;
    };
    manager->AirDrops().SetAirDropCrates(makeCrate("Speed Crate", airDrop.speedCrate), makeCrate("Damage Crate", airDrop.damageCrate));
}

void Game::Frame(float realDelta) {
    scene.Frame(realDelta);
    if (!languageChosen) ChooseLanguage();
}

void Game::ChooseLanguage() {
    languageChosen = true;
    strings.ShowFirstKnown({askedLanguage, manager->SettingData().Language(), systemLanguage});
}

}  // namespace Tavrel::K590
