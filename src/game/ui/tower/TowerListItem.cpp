// A tower list cell at work: its texts from the tower's data and kept up to date, and the equip tap.
#include "game/ui/tower/TowerListItem.h"

#include "game/ui/tower/TowerList.h"
#include "game/ui/tower/TowerViewTexts.h"

#include <algorithm>
#include <stdexcept>

namespace Tavrel::K590::UI::Tower {

namespace {

// Turns one tower's data into finished texts and rebuilds the affected ones as the tower raises
// its change events. Initialize swaps the tower, fills the texts and then subscribes; SelectTower
// unsubscribes, has the manager spawn the tower and closes the list.
std::string Fill(const std::string& format, const std::string& value) {
    std::string out = format;
    const auto at = out.find("{0}");
    if (at != std::string::npos) out.replace(at, 3, value);
    return out;
}

}  // namespace

void TowerListItem::Initialize(Data::Tower::TowerData* tower, TowerList* list) {
    if (tower == nullptr) throw std::invalid_argument("TowerData is null");
    // The listeners read towerData when they run, so those on the old tower must go before the
    // field is changed.
    SubscribeListeners(false);
    towerData = tower;
    towerList = list;
    towerSkill.Reset();
    if (towerList != nullptr) {
        towerSkill.Initialize(towerData->SkillInstance(), towerList->Strings());
    } else {
        towerSkill.Initialize(towerData->SkillInstance());
    }
    ShowGrade();
    ShowName();
    ShowLevel();
    ShowTowerStatistics();
    SubscribeListeners(true);
}

void TowerListItem::SelectTower() {
    if (towerData == nullptr || towerList == nullptr) return;
    auto* list = towerList;
    auto* tower = towerData;
    // Listening stops before the spawn, so changes the tower raises while it is being placed no
    // longer redraw this cell.
    SubscribeListeners(false);
    list->Manager().SpawnTower(tower);
    list->Close();
}

void TowerListItem::SubscribeListeners(bool isSubscribe) {
    // Clearing first means a repeated subscribe never doubles the listeners, and passing false
    // ends here with none.
    listeners.Clear();
    if (!isSubscribe || towerData == nullptr) return;
    // Interval, damage and range stand in one text block, so a change in one of them rebuilds the
    // whole block.
    listeners += towerData->OnAttackIntervalChanged.Subscribe([this] { ShowTowerStatistics(); });
    listeners += towerData->OnDamageChanged.Subscribe([this] { ShowTowerStatistics(); });
    listeners += towerData->OnRangeChanged.Subscribe([this] { ShowTowerStatistics(); });
    listeners += towerData->OnGradeChanged.Subscribe([this] { ShowGrade(); });
    listeners += towerData->OnLevelChanged.Subscribe([this] {
        ShowLevel();
        towerSkill.Reset();
        towerSkill.Initialize(towerData->SkillInstance());
    });
    listeners += towerData->OnRankChanged.Subscribe([this] { ShowName(); });
}

void TowerListItem::ShowGrade() {
    const int grade = towerData ? towerData->Grade() : 0;
    // Grade 8 shows six stars and then " +2"; grade 0, also used when there is no tower, still
    // shows one star.
    const int stars = std::clamp(grade, 1, 6);
    gradeText = "<cspace=-2em>";
    for (int i = 0; i < stars; ++i) gradeText += starSpriteName;
    gradeText += "</cspace>";
    if (grade > 6) gradeText += Fill(GradeOverFormat, std::to_string(grade - 6));
}

void TowerListItem::ShowName() { nameText = towerData ? towerData->DisplayName() : std::string(); }

void TowerListItem::ShowLevel() { levelText = towerData ? Fill(levelFormat, std::to_string(towerData->Level())) : std::string(); }

void TowerListItem::ShowTowerStatistics() {
    if (towerData == nullptr) {
        statisticsText.clear();
        return;
    }
    statisticsText = towerList != nullptr ? TowerStatistics(*towerData, towerList->Strings()) : TowerStatistics(*towerData);
}

}  // namespace Tavrel::K590::UI::Tower
