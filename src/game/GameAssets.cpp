// Loading every data file in the order the checks need: enemy skills before the waves, tower skills
// before the tower kinds, the towers before the new player's settings.
#include "game/GameAssets.h"

#include "game/data/achievements/AchievementCatalogue.h"
#include "game/data/tutorial/TutorialHints.h"
#include "game/skills/enemies/EnemySkillCatalogueReader.h"
#include "game/skills/towers/TowerSkillCatalogueReader.h"

#include <set>

namespace Tavrel::K590 {

namespace {

std::shared_ptr<const Data::Skills::Towers::TowerSkillCatalogue> LoadTowerSkills(const Tavrel::Engine::AssetSource& source,
                                                                                 Data::AssetReport& report) {
    return std::make_shared<const Data::Skills::Towers::TowerSkillCatalogue>(
        Data::Skills::Towers::LoadTowerSkillCatalogue(source, report));
}

// The catalogue for the tower kinds' checks, or null when its file could not be read.
std::shared_ptr<const Data::Tower::ITowerSkillSource> Checked(std::shared_ptr<const Data::Skills::Towers::TowerSkillCatalogue> skills) {
    if (!skills->Loaded()) return nullptr;
    return skills;
}

// The slots' draws need more kinds than slots, and the new player's skill must be one of them.
void CheckPlayerSkills(const Tavrel::Engine::AssetSource& source, const GameAssets& assets, Data::AssetReport& report) {
    namespace Skills = Data::Skills::Player;
    constexpr std::size_t kFewestKinds = 4;
    if (assets.playerSkills.Count() < kFewestKinds) {
        report.Add(source.Describe(Skills::kPlayerSkillsFile), "$.skills",
                   "needs at least " + std::to_string(kFewestKinds) + " skills, one more than the slots");
    }
    const auto& initial = assets.player.initialSkill;
    if (!initial.empty() && assets.playerSkills.Find(initial) == nullptr) {
        report.Add(source.Describe(Player::PlayerSettings::File), "$.initialSkill",
                   "must name a skill of " + std::string(Skills::kPlayerSkillsFile) + " (\"" + initial + "\" is none)");
    }
}

}  // namespace

Data::Tower::TowerAssets LoadTowerAssets(const Tavrel::Engine::AssetSource& source, Data::AssetReport& report) {
    return Data::Tower::LoadTowerAssets(source, report, Checked(LoadTowerSkills(source, report)));
}

// Each authored achievement, upgrade, player skill, boost and tower kind's skill has its description
// in the English table, which the other tables are checked against.
void CheckDescriptionsInTables(const GameAssets& assets, const std::string& englishFile, Data::AssetReport& report) {
    const auto english = assets.strings.find(std::string_view(Tavrel::Engine::StringTable::kDefaultLanguage));
    if (english == assets.strings.end()) return;
    std::vector<std::string> keys;
    for (const auto& achievement : assets.achievements) {
        keys.push_back("achievement." + std::string(Data::Achievements::AchievementTypeName(achievement.GetAchievementType())));
    }
    for (const auto& upgrade : assets.shop.upgrades) keys.push_back("upgrade." + Data::Upgradeable::UpgradeKindName(upgrade->Kind()));
    for (const auto& skill : assets.playerSkills.Skills()) keys.push_back("playerSkill." + skill->Kind());
    for (const auto& boost : assets.boosters.damageBoosts) keys.push_back(std::string("boost.") + boost.Kind());
    for (const auto& boost : assets.boosters.speedBoosts) keys.push_back(std::string("boost.") + boost.Kind());
    for (const auto& boost : assets.boosters.goldBoosts) keys.push_back(std::string("boost.") + boost.Kind());
    // A skill no kind carries is never shown, and one several carry is named once.
    std::set<std::string> towerSkills;
    for (std::int32_t rarity = 0; rarity < Data::Tower::kTowerRarityCount; ++rarity) {
        for (const auto& kind : assets.tower.towersDataBank.Towers(static_cast<Data::Tower::TowerRarity>(rarity))) {
            const auto* skill = kind.HasSkill() ? assets.towerSkills->Find(kind.Skill()) : nullptr;
            if (skill != nullptr && !skill->DescriptionFormat().empty()) towerSkills.insert(kind.Skill());
        }
    }
    for (const auto& id : towerSkills) keys.push_back("skill.tower." + id);
    for (const auto& key : keys) {
        if (english->second.count(key) == 0) report.Add(englishFile, "$", "\"" + key + "\" is missing: an authored description is shown from it");
    }
}

GameAssets LoadGameAssets(const Tavrel::Engine::AssetSource& source, Data::AssetReport& report) {
    GameAssets assets;
    // Before the waves: their skill tables name the enemy skills by id.
    assets.enemySkills = Data::Skills::Enemies::LoadEnemySkillCatalogue(source, report);
    assets.enemy = Data::Enemy::LoadEnemyAssets(source, report, assets.enemySkills.Lookup());
    // Before the tower kinds: each kind's skill id must name one of them.
    assets.towerSkills = LoadTowerSkills(source, report);
    assets.tower = Data::Tower::LoadTowerAssets(source, report, Checked(assets.towerSkills));
    // After the towers: the new player's towers must be kinds of the catalogue.
    assets.player = Player::LoadPlayerSettings(source, &assets.tower.towersDataBank, report);
    assets.playerSkills = Data::Skills::Player::LoadPlayerSkillCatalogue(source, report);
    CheckPlayerSkills(source, assets, report);
    assets.boosters = Data::Boosters::LoadBoosterAssets(source, report);

    assets.bonus = Data::Bonus::LoadBonusAssets(source, report);
    assets.ads = Data::Ads::LoadAdvertisementSettings(source, report);
    assets.summon = Data::Summon::LoadSummonCatalogue(source, assets.tower.towersDataBank, report);
    assets.shop = Data::Shop::LoadShopCatalogue(source, assets.tower.towersDataBank, assets.boosters, report);
    assets.achievements = Data::Achievements::LoadAchievements(source, report);
    assets.strings = Data::Text::LoadStringTables(source, report);
    const std::string englishFile =
        source.Describe(std::string(Data::Text::kStringsFolder) + "/" + Tavrel::Engine::StringTable::kDefaultLanguage + ".json");
    Data::Tutorial::CheckTutorialHints(assets.strings, englishFile, report);
    CheckDescriptionsInTables(assets, englishFile, report);
    return assets;
}

std::string DefaultAssetsFolder() { return K590_DEFAULT_ASSETS_DIR; }

}  // namespace Tavrel::K590
