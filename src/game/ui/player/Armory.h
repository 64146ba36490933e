// The armory tab of the player menu: a row of up to two tower kinds of one rarity, each kind owned
// (level, stars, evolution points, deployed ribbon, level-up, enhance or evolve) or locked, and the
// "Armory Detail Dialog" with an owned kind's full statistics, skill, rank bonuses and step toggles.
#pragma once

#include "engine/core/Event.h"
#include "engine/text/StringTable.h"
#include "engine/ui/DialogService.h"
#include "game/data/common/Upgrade.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/ui/common/TowerSkill.h"
#include "game/ui/tower/TowerViewTexts.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::K590::UI::Player::Armory {

using Data::Tower::BaseTowerData;
using Data::Tower::TowerData;

// The step's name and the level-up or enhancement price of the tower at that step.
const char* StepName(Data::Common::Upgrade step);
Tavrel::Common::Numerics::Big UpgradeCost(const TowerData& tower, Data::Common::Upgrade step);
Tavrel::Common::Numerics::Big EnhanceCost(const TowerData& tower, Data::Common::Upgrade step);

// A shown model: the tower view's turning copy, and whether it wears the lock material.
struct ArmoryModel {
    Tower::ModelCopy copy;
    Data::Tower::TowerRarity rarity = Data::Tower::TowerRarity::Common;
    bool locked = false;
};

class ArmoryDetailDialog;

// One kind in a row. Its buttons offer the settings' step, the step the game manager charges, so
// the price shown, the button's state and the purchase agree.
class ArmoryTowerItem {
public:
    static constexpr const char* kLevelFormat = "tower.level";
    static constexpr const char* kStarSprite = "<sprite name=star>";
    static constexpr const char* kGradeOverflowFormat = " +{0}";
    static constexpr const char* kUpgradePriceFormat = "{0} <sprite name=icon_gold> {1}";
    static constexpr const char* kEnhancePriceFormat = "{0} <sprite name=icon_medal> {1}";
    static constexpr const char* kEvolutionPointFormat = "<sprite name=icon_piece> {0}/{1}";
    // Every locked kind shows the model of this grade.
    static constexpr std::int32_t kLockedGrade = 6;

    ArmoryTowerItem(Managers::GameManager& manager, Managers::PlayerController& player, const Tavrel::Engine::StringTable& strings)
        : manager(manager), player(player), strings(strings) {}
    ArmoryTowerItem(const ArmoryTowerItem&) = delete;
    ArmoryTowerItem& operator=(const ArmoryTowerItem&) = delete;

    // The owned view; none hides the item.
    void Initialize(TowerData* tower);
    // The locked view; none hides the item.
    void Initialize(const BaseTowerData* kind);
    // Redraws what purchases change: points, grade, buttons and prices.
    void Refresh();

    // Buttons; each asks the purse again, and answers whether something was bought or opened.
    bool Upgrade();
    bool Enhance();
    bool EvolveTower();
    // Opens the detail dialog of an owned kind.
    bool ShowDetail(ArmoryDetailDialog& detail);

    bool IsShown() const { return shown; }
    bool IsOwned() const { return tower != nullptr; }
    TowerData* Tower() const { return tower; }
    const std::string& KindName() const { return kindName; }
    const std::string& NameText() const { return nameText; }
    const std::string& LevelText() const { return levelText; }
    const std::string& GradeText() const { return gradeText; }
    const std::string& EvolutionText() const { return evolutionText; }
    std::int32_t EvolutionHeld() const { return evolutionHeld; }
    std::int32_t EvolutionRequired() const { return evolutionRequired; }
    bool IsEvolveVisible() const { return evolveVisible; }
    bool IsUpgradeVisible() const { return IsOwned() && !evolveVisible; }
    bool IsEnhanceVisible() const { return IsOwned() && !evolveVisible; }
    bool IsUpgradeEnabled() const { return upgradeEnabled; }
    bool IsEnhanceEnabled() const { return enhanceEnabled; }
    const std::string& UpgradePriceText() const { return upgradePriceText; }
    const std::string& EnhancePriceText() const { return enhancePriceText; }
    bool IsDeployed() const { return deployed; }
    const ArmoryModel& Model() const { return model; }
    std::uint64_t UpgradeEffectPlays() const { return effectPlays; }

private:
    void Hide();
    void ShowEvolution();
    void ShowPrices();
    void ShowModel(const BaseTowerData* kind, std::int32_t grade, bool locked);

    Managers::GameManager& manager;
    Managers::PlayerController& player;
    const Tavrel::Engine::StringTable& strings;
    TowerData* tower = nullptr;
    Tavrel::Engine::SubscriptionSet listeners;
    bool shown = false;
    std::string kindName, nameText, levelText, gradeText, evolutionText, upgradePriceText, enhancePriceText;
    std::int32_t evolutionHeld = 0;
    std::int32_t evolutionRequired = 0;
    bool evolveVisible = false;
    bool upgradeEnabled = false;
    bool enhanceEnabled = false;
    bool deployed = false;
    ArmoryModel model;
    std::uint64_t modelSerial = 0;
    std::uint64_t effectPlays = 0;
};

// A row: up to two kinds of one rarity; an empty list hides it.
class ArmoryTowerGroup {
public:
    ArmoryTowerGroup(Managers::GameManager& manager, Managers::PlayerController& player, const Tavrel::Engine::StringTable& strings)
        : items{{{manager, player, strings}, {manager, player, strings}}}, player(player) {}
    void Initialize(const std::vector<const BaseTowerData*>& kinds);
    void RefreshCellView();
    bool IsShown() const { return shown; }
    ArmoryTowerItem& Item(std::size_t slot) { return items[slot < 1 ? 0 : 1]; }
    const ArmoryTowerItem& Item(std::size_t slot) const { return items[slot < 1 ? 0 : 1]; }

private:
    void Show(ArmoryTowerItem& item, const BaseTowerData* kind);

    std::array<ArmoryTowerItem, 2> items;
    Managers::PlayerController& player;
    bool shown = false;
};

// A rank bonus row of the detail: the rank it is reached at and what it gives.
struct ArmoryEnhanceRankBonus {
    std::string rankText;
    std::string bonusText;
    bool reached = false;
};

// The "Armory Detail Dialog": one owned kind, its purchases at the step of the toggles.
class ArmoryDetailDialog {
public:
    static constexpr const char* DialogName = "Armory Detail Dialog";
    static constexpr const char* kLevelFormat = "tower.level";
    static constexpr const char* kGradeStar = "<sprite name=icon_star>";
    static constexpr const char* kGradeOverflowFormat = " +{0}";
    // Keys of the string tables.
    static constexpr const char* kStatisticFormat = "armory.statistics";
    static constexpr const char* kTypeFormat = "armory.type";
    static constexpr const char* kUpgradePriceFormat = "{0} <sprite name=icon_gold> {1}";
    static constexpr const char* kEnhancePriceFormat = "{0} <sprite name=icon_medal> {1}";

    ArmoryDetailDialog(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs,
                       const Tavrel::Engine::StringTable& strings)
        : manager(manager), player(player), dialogs(dialogs), strings(strings) {}
    ArmoryDetailDialog(const ArmoryDetailDialog&) = delete;
    ArmoryDetailDialog& operator=(const ArmoryDetailDialog&) = delete;

    // Shows the dialog with the tower; none does nothing.
    void Initialize(TowerData* shownTower);
    bool Upgrade();
    bool Enhance();
    void ToggledX1(bool isOn) { Toggled(Data::Common::Upgrade::x1, isOn); }
    void ToggleX10(bool isOn) { Toggled(Data::Common::Upgrade::x10, isOn); }
    void ToggledX100(bool isOn) { Toggled(Data::Common::Upgrade::x100, isOn); }
    void Close() { dialogs.Hide(DialogName); }

    bool IsShown() const { return tower != nullptr; }
    TowerData* Tower() const { return tower; }
    Data::Common::Upgrade Step() const { return step; }
    const std::string& NameText() const { return nameText; }
    const std::string& LevelText() const { return levelText; }
    const std::string& GradeText() const { return gradeText; }
    std::int32_t EvolutionHeld() const { return evolutionHeld; }
    std::int32_t EvolutionRequired() const { return evolutionRequired; }
    const std::string& StatisticText() const { return statisticText; }
    const std::string& TypeText() const { return typeText; }
    const std::string& UpgradePriceText() const { return upgradePriceText; }
    const std::string& EnhancePriceText() const { return enhancePriceText; }
    bool IsUpgradeEnabled() const { return upgradeEnabled; }
    bool IsEnhanceEnabled() const { return enhanceEnabled; }
    const Common::TowerSkill& Skill() const { return towerSkill; }
    // One row per enhancement of the kind, in its order.
    const std::vector<ArmoryEnhanceRankBonus>& RankBonuses() const { return rankBonuses; }
    const ArmoryModel& Model() const { return model; }
    std::uint64_t UpgradeEffectPlays() const { return effectPlays; }

private:
    void OnHide();
    void Toggled(Data::Common::Upgrade value, bool isOn);
    void ShowName();
    void ShowLevel();
    void ShowGrade();
    void ShowStatistics();
    void ShowUpgradePrice();
    void ShowEnhancePrice();
    void ShowRankBonuses();

    Managers::GameManager& manager;
    Managers::PlayerController& player;
    Tavrel::Engine::DialogService& dialogs;
    const Tavrel::Engine::StringTable& strings;
    TowerData* tower = nullptr;
    Tavrel::Engine::SubscriptionSet listeners;
    Data::Common::Upgrade step = Data::Common::Upgrade::x1;
    Common::TowerSkill towerSkill;
    std::string nameText, levelText, gradeText, statisticText, typeText, upgradePriceText, enhancePriceText;
    std::int32_t evolutionHeld = 0;
    std::int32_t evolutionRequired = 0;
    bool upgradeEnabled = false;
    bool enhanceEnabled = false;
    std::vector<ArmoryEnhanceRankBonus> rankBonuses;
    ArmoryModel model;
    std::uint64_t modelSerial = 0;
    std::uint64_t effectPlays = 0;
};

}  // namespace Tavrel::K590::UI::Player::Armory
