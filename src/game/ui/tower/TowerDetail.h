// The tower detail dialog that opens when the player taps a placed tower during a run: its name,
// grade stars, level, statistics, skill and turning model, the level-up (gold) and enhancement
// (medal) buttons at the step of the x1/x10/x100 toggles, and the way to its evolution.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/DialogService.h"
#include "game/data/common/Upgrade.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/ui/common/TowerSkill.h"
#include "game/ui/tower/TowerViewTexts.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::UI::Tower {

using TowerController = K590::Tower::TowerController;

class TowerDetail {
public:
    static constexpr const char* DialogName = "Tower Detail";
    static constexpr const char* GradeOverFormat = " +{0}";
    static constexpr const char* EnhanceFormat = "{0} <size=50><sprite name=icon_medal></size> {1}";
    static constexpr const char* UpgradeFormat = "{0} <size=50><sprite name=icon_gold></size> {1}";

    // Where the tutorial points while this view is open: a button and the tutorial's step.
    enum class TutorialTarget { None, Upgrade, Enhance, Close };
    struct TutorialPointer {
        TutorialTarget target = TutorialTarget::None;
        std::int32_t step = 0;
    };

    std::string levelFormat = "Lv {0}";
    std::string startSpriteName = "<sprite name=star>";

    TowerDetail(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs,
                const Tavrel::Engine::StringTable& strings)
        : manager(manager), player(player), dialogs(dialogs), strings(strings) {}
    TowerDetail(const TowerDetail&) = delete;
    TowerDetail& operator=(const TowerDetail&) = delete;

    // Shows the tower; none hides the dialog. Another tower moves the listening (and the model) to it.
    void Initialize(TowerController* controller);
    // The buttons. A purchase the purse no longer covers at the current step buys nothing.
    void OnUpgradeTower();
    void OnEnhanceTower();
    void OnEvolveTower();
    // The step toggles: switched on, a toggle stores its step in the settings at once.
    void ToggledX1(bool isOn) { Toggled(Data::Common::Upgrade::x1, isOn); }
    void ToggleX10(bool isOn) { Toggled(Data::Common::Upgrade::x10, isOn); }
    void ToggledX100(bool isOn) { Toggled(Data::Common::Upgrade::x100, isOn); }
    // The evolve button is lit when the tower can evolve; called as the detail opens and whenever
    // the tower's evolution points or grade change while it is open.
    void SetEvolution();
    void HideNotification() { dialogs.Hide(DialogName); }
    // The dialog has hidden: all listening stops and the tower is forgotten.
    void OnHide();

    bool IsShown() const { return controller != nullptr; }
    TowerController* Controller() const { return controller; }
    Data::Tower::TowerData* Tower() const;
    const std::string& NameText() const { return nameText; }
    const std::string& GradeText() const { return gradeText; }
    const std::string& LevelText() const { return levelText; }
    const std::string& StatisticsText() const { return statisticsText; }
    const std::string& UpgradePriceText() const { return upgradePriceText; }
    const std::string& EnhancePriceText() const { return enhancePriceText; }
    bool IsUpgradeInteractable() const { return upgradeInteractable; }
    bool IsEnhanceInteractable() const { return enhanceInteractable; }
    bool IsEvolveVisible() const { return evolveVisible; }
    bool IsEvolveHighlighted() const { return evolveHighlighted; }
    // The toggle that is on: the step the settings hold.
    Data::Common::Upgrade Step() const { return step; }
    const Common::TowerSkill& Skill() const { return towerSkill; }
    const ModelCopy& Model() const { return model; }
    // How often the level-up effect was started (again); the window flashes on a change.
    std::uint64_t LevelUpEffectPlays() const { return levelUpEffectPlays; }

    // The tutorial's hook: where the tutorial dialog points in a tutorial state (nothing outside
    // states 9, 10, 13 and 14). While the tutorial is not finished the view raises OnTutorialStep
    // on every state change and redraw; the tutorial dialog will follow it.
    TutorialPointer TutorialStep(std::int32_t tutorialState) const;
    Tavrel::Engine::Event<TutorialPointer> OnTutorialStep;

private:
    void Toggled(Data::Common::Upgrade value, bool isOn);
    void Listen();
    void ShowGrade();
    void ShowName();
    void ShowLevel();
    void ShowStatistics();
    void ShowUpgradePrice();
    void ShowEnhancePrice();
    void ShowModel();
    void PlayLevelUpEffect() { ++levelUpEffectPlays; }
    void RunTutorialStep();

    Managers::GameManager& manager;
    Managers::PlayerController& player;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    TowerController* controller = nullptr;
    Tavrel::Engine::SubscriptionSet listeners;
    Common::TowerSkill towerSkill;
    ModelCopy model;
    std::uint64_t modelSerial = 0;
    std::uint64_t levelUpEffectPlays = 0;
    Data::Common::Upgrade step = Data::Common::Upgrade::x1;
    std::string nameText;
    std::string gradeText;
    std::string levelText;
    std::string statisticsText;
    std::string upgradePriceText;
    std::string enhancePriceText;
    bool upgradeInteractable = false;
    bool enhanceInteractable = false;
    bool evolveVisible = true;
    bool evolveHighlighted = false;
};

}  // namespace Tavrel::K590::UI::Tower
