#include "game/GameAssets.h"

#include "game/skills/enemies/EnemySkillCatalogueReader.h"

namespace Tavrel::K590 {

GameAssets LoadGameAssets(const Tavrel::Engine::AssetSource& source, Data::AssetReport& report) {
    GameAssets assets;
    // Before the waves: their skill tables name the enemy skills by id.
    assets.enemySkills = Data::Skills::Enemies::LoadEnemySkillCatalogue(source, report);
    assets.enemy = Data::Enemy::LoadEnemyAssets(source, report, assets.enemySkills.Lookup());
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
