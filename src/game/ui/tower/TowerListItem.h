// One cell of the tower list: an owned tower waiting to be placed, with its name, grade stars, level,
// statistics and skill, and the equip button that places it on the selected pedestal. The cell
// follows the tower's changes while it is subscribed.
#pragma once

#include "engine/core/Event.h"
#include "game/data/tower/TowerData.h"
#include "game/ui/common/TowerSkill.h"

#include <string>

namespace Tavrel::K590::UI::Tower {

class TowerList;

class TowerListItem {
public:
    static constexpr const char* GradeOverFormat = " +{0}";

    std::string levelFormat = "Lv {0}";
    std::string starSpriteName = "<sprite name=star>";

    // Throws std::invalid_argument "TowerData is null" for none.
    void Initialize(Data::Tower::TowerData* towerData, TowerList* towerList);
    // The equip button: the tower goes onto the selected pedestal and the list closes.
    void SelectTower();
    void SubscribeListeners(bool isSubscribe);

    void ShowGrade();
    void ShowName();
    void ShowLevel();
    void ShowTowerStatistics();

    Data::Tower::TowerData* Tower() const { return towerData; }
    const std::string& NameText() const { return nameText; }
    const std::string& GradeText() const { return gradeText; }
    const std::string& LevelText() const { return levelText; }
    // Five lines: damage, damage per second, attack interval, range and the kinds it hits.
    const std::string& StatisticsText() const { return statisticsText; }
    const Common::TowerSkill& Skill() const { return towerSkill; }

private:
    Data::Tower::TowerData* towerData = nullptr;
    TowerList* towerList = nullptr;
    Common::TowerSkill towerSkill;
    Tavrel::Engine::SubscriptionSet listeners;
    std::string nameText;
    std::string gradeText;
    std::string levelText;
    std::string statisticsText;
};

}  // namespace Tavrel::K590::UI::Tower
