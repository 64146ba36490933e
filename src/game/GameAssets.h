// Everything the game reads from its data folder, loaded and checked in one go at start. The game
// refuses to start while any problem remains; `k590-sim --check-assets` lists them all.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/data/AssetReport.h"
#include "game/data/achievements/AchievementData.h"
#include "game/data/boosters/BoosterAssets.h"
#include "game/data/ads/AdvertisementSettings.h"
#include "game/data/bonus/BonusAssets.h"
#include "game/data/enemy/EnemyAssets.h"
#include "game/data/shop/ShopCatalogue.h"
#include "game/data/summon/SummonCatalogue.h"
#include "game/data/text/StringTables.h"
#include "game/data/tower/TowerAssets.h"
#include "game/player/PlayerSettings.h"
#include "game/skills/enemies/EnemySkillCatalogue.h"
#include "game/skills/player/PlayerSkillCatalogue.h"
#include "game/skills/towers/TowerSkillCatalogue.h"

#include <memory>

#include <string>
#include <vector>

namespace Tavrel::K590 {

struct GameAssets {
    // The skills enemies may carry (skills/enemySkills.json); the wave tables point into it.
    Data::Skills::Enemies::EnemySkillCatalogue enemySkills;
    Data::Enemy::EnemyAssets enemy;
    // The skills towers carry (skills/towerSkills.json); the tower kinds name them, and `tower` holds
    // the same catalogue.
    std::shared_ptr<const Data::Skills::Towers::TowerSkillCatalogue> towerSkills;
    Data::Tower::TowerAssets tower;
    Player::PlayerSettings player;
    // The skills the player fires from the slots (skills/playerSkills.json); the new player's skill
    // is one of them.
    Data::Skills::Player::PlayerSkillCatalogue playerSkills;
    // The boosts and the air drop.
    Data::Boosters::BoosterAssets boosters;

    // The timed bonuses and the rewarded-video services.
    Data::Bonus::BonusAssets bonus;
    Data::Ads::AdvertisementSettings ads;
    // The summon menu's packs, drawing from the tower kinds.
    Data::Summon::SummonCatalogue summon;
    // The shop's rows, bundles and permanent upgrades.
    Data::Shop::ShopCatalogue shop;
    // The achievements, in the order the menu lists them.
    std::vector<Data::Achievements::AchievementData> achievements;
    // The texts the player reads, one table a language (strings/*.json).
    Data::Text::LanguageTables strings;
};

// The tower data with the skill catalogue its kinds name, read first; problems go to `report`.
Data::Tower::TowerAssets LoadTowerAssets(const Tavrel::Engine::AssetSource& source, Data::AssetReport& report);

// Loads every data file; problems go to `report`.
GameAssets LoadGameAssets(const Tavrel::Engine::AssetSource& source, Data::AssetReport& report);

// The data folder this build was made with.
std::string DefaultAssetsFolder();

}  // namespace Tavrel::K590
