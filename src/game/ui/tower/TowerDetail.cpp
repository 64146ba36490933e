// The tower detail dialog at work: its labels drawn from the tower and kept up to date, the prices
// and buttons at the settings' step, the purchases and the step toggles.
#include "game/ui/tower/TowerDetail.h"

#include "game/battle/tower/TowerController.h"

namespace Tavrel::K590::UI::Tower {

namespace {

using Data::Common::Upgrade;

const char* StepName(Upgrade step) {
    switch (step) {
        case Upgrade::x1: return "x1";
        case Upgrade::x10: return "x10";
        case Upgrade::x100: return "x100";
    }
    return "";
}

}  // namespace

Data::Tower::TowerData* TowerDetail::Tower() const { return controller ? controller->TowerData() : nullptr; }

void TowerDetail::Initialize(TowerController* shown) {
    if (shown == nullptr || shown->TowerData() == nullptr) {
        OnHide();
        HideNotification();
        return;
    }
    listeners.Clear();
    controller = shown;
    auto* tower = Tower();
    towerSkill.Reset();
    towerSkill.Initialize(tower->SkillInstance(), strings);
    SetEvolution();
    step = manager.SettingData().Upgrade();
    ShowGrade();
    ShowName();
    ShowEnhancePrice();
    ShowLevel();
    ShowUpgradePrice();
    ShowStatistics();
    ShowModel();
    Listen();
    RunTutorialStep();
}

void TowerDetail::OnHide() {
    listeners.Clear();
    controller = nullptr;
    model = ModelCopy{};
}

void TowerDetail::OnUpgradeTower() {
    auto* tower = Tower();
    if (tower == nullptr) return;
    // Asked again at the tap: the gold may have gone since the button was drawn.
    if (!player.Towers().CanUpgrade(tower, manager.SettingData().Upgrade())) {
        ShowUpgradePrice();
        return;
    }
    manager.LevelUpTower(controller);
    PlayLevelUpEffect();
}

void TowerDetail::OnEnhanceTower() {
    auto* tower = Tower();
    if (tower == nullptr) return;
    if (!player.Towers().CanEnhance(tower, manager.SettingData().Upgrade())) {
        ShowEnhancePrice();
        return;
    }
    manager.RankUpTower(controller);
    PlayLevelUpEffect();
}

void TowerDetail::OnEvolveTower() {
    auto* tower = Tower();
    if (tower == nullptr) return;
    manager.ShowEvolutionDetail(tower);
    HideNotification();
}

void TowerDetail::Toggled(Upgrade value, bool isOn) {
    if (!isOn) return;
    step = value;
    manager.SettingData().SetUpgrade(value);
    manager.SaveSetting();
    ShowUpgradePrice();
    ShowEnhancePrice();
}

// The button itself stays, so that the grades can be paged through before the points suffice.
void TowerDetail::SetEvolution() { evolveHighlighted = player.Towers().CanEvolve(Tower()); }

void TowerDetail::Listen() {
    auto* tower = Tower();
    listeners += tower->OnAttackIntervalChanged.Subscribe([this] { ShowStatistics(); });
    listeners += tower->OnDamageChanged.Subscribe([this] { ShowStatistics(); });
    listeners += tower->OnRangeChanged.Subscribe([this] { ShowStatistics(); });
    listeners += tower->OnGradeChanged.Subscribe([this] {
        ShowGrade();
        SetEvolution();
    });
    // Points arriving while the detail is open (a summon, an offer) light the evolve button.
    listeners += player.Towers().OnEvolutionPointsChanged.Subscribe([this](const Data::Tower::TowerData* changed) {
        if (changed == Tower()) SetEvolution();
    });
    listeners += tower->OnLevelChanged.Subscribe([this] {
        ShowLevel();
        ShowUpgradePrice();
        RunTutorialStep();
    });
    listeners += tower->OnRankChanged.Subscribe([this] {
        ShowName();
        ShowEnhancePrice();
        // An enhancement may raise the tier, and with it the price of a level.
        ShowUpgradePrice();
        RunTutorialStep();
    });
    // The buttons follow the purse, so that what is enabled is what the purse covers now.
    listeners += player.Wallet().OnPlayerGoldChanged.Subscribe([this] { ShowUpgradePrice(); });
    listeners += player.Wallet().OnPlayerMedalChanged.Subscribe([this] { ShowEnhancePrice(); });
    if (!player.IsFinishedTutorial()) {
        listeners += player.OnTutorialStateChanged.Subscribe([this](std::int32_t) { RunTutorialStep(); });
    }
}

void TowerDetail::ShowGrade() { gradeText = GradeStars(Tower()->Grade(), startSpriteName, GradeOverFormat); }

void TowerDetail::ShowName() { nameText = Tower()->DisplayName(); }

void TowerDetail::ShowLevel() { levelText = FillFormat(levelFormat, std::to_string(Tower()->Level())); }

void TowerDetail::ShowStatistics() { statisticsText = TowerStatistics(*Tower(), strings); }

void TowerDetail::ShowUpgradePrice() {
    const auto* tower = Tower();
    const auto cost = step == Upgrade::x1 ? tower->UpgradeCostX1() : step == Upgrade::x10 ? tower->UpgradeCostX10() : tower->UpgradeCostX100();
    upgradePriceText = FillFormat(UpgradeFormat, StepName(step), cost.ToString());
    upgradeInteractable = player.Towers().CanUpgrade(tower, step);
}

void TowerDetail::ShowEnhancePrice() {
    const auto* tower = Tower();
    const auto cost = step == Upgrade::x1 ? tower->EnhanceCostX1() : step == Upgrade::x10 ? tower->EnhanceCostX10() : tower->EnhanceCostX100();
    enhancePriceText = FillFormat(EnhanceFormat, StepName(step), cost.ToString());
    enhanceInteractable = player.Towers().CanEnhance(tower, step);
}

void TowerDetail::ShowModel() {
    const auto* tower = Tower();
    // The same tower keeps its turning copy.
    if (model.serial != 0 && model.name == tower->Name()) return;
    model = MakeModelCopy(*tower, tower->Grade(), ++modelSerial);
}

TowerDetail::TutorialPointer TowerDetail::TutorialStep(std::int32_t tutorialState) const {
    const auto* tower = Tower();
    if (tower == nullptr) return {};
    if (tutorialState == 9 || tutorialState == 10) {
        return tower->Level() < 3 ? TutorialPointer{TutorialTarget::Upgrade, 10} : TutorialPointer{TutorialTarget::Close, 11};
    }
    if (tutorialState == 13 || tutorialState == 14) {
        return tower->Rank() < 2 ? TutorialPointer{TutorialTarget::Enhance, 14} : TutorialPointer{TutorialTarget::Close, 15};
    }
    return {};
}

// The tutorial dialog (not in the game yet) will be shown here and pointed at the target.
void TowerDetail::RunTutorialStep() {
    if (player.IsFinishedTutorial()) return;
    const TutorialPointer pointer = TutorialStep(player.TutorialState());
    if (pointer.target != TutorialTarget::None) OnTutorialStep.Raise(pointer);
}

}  // namespace Tavrel::K590::UI::Tower
