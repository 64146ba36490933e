#include "game/GameAssets.h"

namespace Tavrel::K590 {

GameAssets LoadGameAssets(const Tavrel::Engine::AssetSource& source, Data::AssetReport& report) {
    GameAssets assets;
    assets.enemy = Data::Enemy::LoadEnemyAssets(source, report);
    assets.tower = Data::Tower::LoadTowerAssets(source, report);
    // After the towers: the new player's towers must be kinds of the catalogue.
    assets.player = Player::LoadPlayerSettings(source, &assets.tower.towersDataBank, report);
    assets.boosters = Data::Boosters::LoadBoosterAssets(source, report);

    assets.bonus = Data::Bonus::LoadBonusAssets(source, report);
    assets.ads = Data::Ads::LoadAdvertisementSettings(source, report);
    return assets;
}

std::string DefaultAssetsFolder() { return K590_DEFAULT_ASSETS_DIR; }

}  // namespace Tavrel::K590
