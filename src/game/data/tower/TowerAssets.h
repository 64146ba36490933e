// Everything the tower model reads from the data folder: the catalogue with its trait pools, the
// damage curve, the two cost curves, the colour schemes and the tower skills. LoadTowerAssets reads and checks them
// all, adding every problem (file, JSON path, rule) to the report.
#pragma once

#include "engine/assets/AssetSource.h"
#include "game/data/AssetReport.h"
#include "game/data/colors/EnemyColor.h"
#include "game/data/colors/TowerRarityColor.h"
#include "game/data/colors/TowerTypeColor.h"
#include "game/data/tower/DamageData.h"
#include "game/data/tower/EnhanceCostData.h"
#include "game/data/tower/ITowerContext.h"
#include "game/data/tower/ITowerSkillSource.h"
#include "game/data/tower/LevelUpCostData.h"
#include "game/data/tower/TowersDataBank.h"

#include <memory>

namespace Tavrel::K590::Data::Tower {

struct TowerAssets {
    static constexpr const char* CatalogueFile = "towers/catalogue.json";
    static constexpr const char* TraitsFile = "towers/traits.json";
    static constexpr const char* DamageFile = "towers/damage.json";
    static constexpr const char* LevelUpCostFile = "towers/levelUpCost.json";
    static constexpr const char* EnhanceCostFile = "towers/enhanceCost.json";
    static constexpr const char* RarityColorFile = "colors/towerRarityColor.json";
    static constexpr const char* TypeColorFile = "colors/towerTypeColor.json";
    static constexpr const char* EnemyColorFile = "colors/enemyColor.json";
    static constexpr const char* SkillsFile = "skills/towerSkills.json";

    // Tier tables cover at least every tier a tower reaches by rarity and grade alone: a Mystical
    // tower (5) at grade 5 stands at tier 10.
    static constexpr std::size_t kMinimumTierEntries = 11;
    // A tier factor multiplies damage or a level's price: at most a million.
    static constexpr float kMaximumTierFactor = 1e6f;
    // A trait's value a grant adds: a share (0.1 is 10 %) of at most 1, or at most 1,000 points
    // of mana for MaxMana.
    static constexpr float kMaximumTraitShare = 1.0f;
    static constexpr float kMaximumTraitMana = 1000.0f;
    // One model for each grade from 1 to 5; grades from 6 on show the last.
    static constexpr std::size_t kMinimumModels = 5;

    TowersDataBank towersDataBank;
    DamageData towerDamageData;
    LevelUpCostData towerLevelUpCost;
    EnhanceCostData towerEnhanceCost;
    Colors::TowerRarityColor towerRarityColors;
    Colors::TowerTypeColor towerTypeColors;
    Colors::EnemyColor enemyColors;
    // The tower skills the kinds name (skills/towerSkills.json); every kind's skill id is one of them.
    // Read before the catalogue by whoever knows the skill kinds; null when that file could not be read.
    std::shared_ptr<const ITowerSkillSource> towerSkills;

    // The tables as an owned tower reads them; valid while this record stays where it is.
    TowerTables Tables() const {
        return {&towersDataBank, &towerDamageData, &towerLevelUpCost, &towerEnhanceCost, &towerRarityColors,
                &towerTypeColors, towerSkills.get()};
    }
};

// Reads every file above but the skills, which come read in `skills` (null when they could not be
// read: the kinds' skill ids then go unchecked). Parts that cannot be read are left at their
// defaults (kinds and traits with problems are left out) and every problem goes to `report`.
TowerAssets LoadTowerAssets(const Tavrel::Engine::AssetSource& source, AssetReport& report,
                            std::shared_ptr<const ITowerSkillSource> skills);

}  // namespace Tavrel::K590::Data::Tower
