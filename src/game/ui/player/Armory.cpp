// The armory's rows, items and detail dialog at work: what each shows for an owned or a locked
// kind, kept up to date by the tower's and the purse's events, and the purchases at the settings' step.
#include "game/ui/player/Armory.h"

#include "game/data/colors/TowerRarityColor.h"
#include "game/data/skills/SkillDescription.h"
#include "game/data/tower/TowersDataBank.h"

namespace Tavrel::K590::UI::Player::Armory {

namespace {

using Data::Common::Upgrade;
using Tower::FillFormat;
using Tower::GradeStars;

// The copy of the kind's model of `grade`, turning as the tower views' do.
Tower::ModelCopy KindModel(const BaseTowerData& kind, std::int32_t grade, std::uint64_t serial) {
    Tower::ModelCopy copy;
    copy.name = kind.Name();
    copy.grade = grade;
    // A kind with no model for this grade leaves modelId at its default.
    if (const auto* shown = kind.Model(grade)) copy.modelId = shown->id;
    copy.look = kind.Look();
    copy.scale = kind.UIScale();
    copy.serial = serial;
    return copy;
}

// A model of the same kind stays, with its turning; another kind, the lock or a grade make a new one.
void ShowKindModel(ArmoryModel& model, std::uint64_t& serial, const BaseTowerData& kind, std::int32_t grade, bool locked) {
    // Serial 0 marks a copy that was never filled, so the first call gets past this test. The
    // counter is raised before it is used, so filled copies start at 1.
    if (model.copy.serial != 0 && model.copy.name == kind.Name() && model.locked == locked && model.copy.grade == grade) return;
    model.copy = KindModel(kind, grade, ++serial);
    model.rarity = kind.Rarity();
    model.locked = locked;
}

}  // namespace

const char* StepName(Upgrade step) {
    switch (step) {
        case Upgrade::x1: return "x1";
        case Upgrade::x10: return "x10";
        case Upgrade::x100: return "x100";
    }
    // Reached only by a value outside the three named steps.
    return "";
}

Tavrel::Common::Numerics::Big UpgradeCost(const TowerData& tower, Upgrade step) {
    // Whatever is neither x1 nor x10 is priced as x100.
    return step == Upgrade::x1 ? tower.UpgradeCostX1() : step == Upgrade::x10 ? tower.UpgradeCostX10() : tower.UpgradeCostX100();
}

Tavrel::Common::Numerics::Big EnhanceCost(const TowerData& tower, Upgrade step) {
    return step == Upgrade::x1 ? tower.EnhanceCostX1() : step == Upgrade::x10 ? tower.EnhanceCostX10() : tower.EnhanceCostX100();
}

// ---- item

void ArmoryTowerItem::Hide() {
    // The listeners go first, because their callbacks dereference the tower that is cleared next.
    // Texts and model keep their last values, so a view has to ask IsShown before drawing them.
    listeners.Clear();
    tower = nullptr;
    shown = false;
}

// Binds the item to an owned tower: the former subscriptions are dropped, everything is drawn
// once, and then the tower, the collection and the purse are listened to. Without the clearing, an
// item reused for another kind would still be redrawn by the events of the earlier one.
void ArmoryTowerItem::Initialize(TowerData* owned) {
    listeners.Clear();
    tower = owned;
    if (owned == nullptr || owned->BaseData() == nullptr) return Hide();
    kindName = owned->Name();
    nameText = owned->DisplayName();
    levelText = FillFormat(strings.Text(kLevelFormat), std::to_string(owned->Level()));
    // Evolution is drawn before prices because ShowPrices reads evolveVisible, which ShowEvolution
    // sets. The callbacks below that run both keep the same order.
    ShowEvolution();
    ShowPrices();
    deployed = player.Towers().IsTowerDeployed(owned);
    ShowModel(owned->BaseData(), owned->Grade(), false);
    // The callbacks read the member rather than the parameter. That holds because each change of
    // the member is preceded by clearing the listeners.
    listeners += owned->OnLevelChanged.Subscribe([this] {
        levelText = FillFormat(strings.Text(kLevelFormat), std::to_string(tower->Level()));
        ShowPrices();
    });
    listeners += owned->OnRankChanged.Subscribe([this] {
        nameText = tower->DisplayName();
        // A rank may raise the tier, and with it the price of a level.
        ShowPrices();
    });
    listeners += owned->OnGradeChanged.Subscribe([this] {
        ShowEvolution();
        ShowPrices();
        // The grade is part of the test for keeping a model, so a new grade brings a fresh copy.
        ShowModel(tower->BaseData(), tower->Grade(), false);
    });
    listeners += player.Towers().OnEvolutionPointsChanged.Subscribe([this](const TowerData* changed) {
        // The event names the tower whose points changed, and those of other towers do not concern
        // this item.
        if (changed != tower) return;
        ShowEvolution();
        ShowPrices();
    });
    // The buttons follow the purse, so that what is lit is what the purse covers now.
    listeners += player.Wallet().OnPlayerGoldChanged.Subscribe([this] { ShowPrices(); });
    listeners += player.Wallet().OnPlayerMedalChanged.Subscribe([this] { ShowPrices(); });
    shown = true;
}

// Draws a kind the player does not own. No listeners are added and Refresh skips an item without a
// tower, so once the kind is gained the item has to be initialized again, as ArmoryTowerGroup does
// when it looks the owner up.
void ArmoryTowerItem::Initialize(const BaseTowerData* kind) {
    listeners.Clear();
    tower = nullptr;
    if (kind == nullptr) return Hide();
    kindName = kind->Name();
    // Without a rarity colour table the plain name is shown.
    nameText = player.Modifiers().Tables().towerRarityColors
                   ? player.Modifiers().Tables().towerRarityColors->ConstructDisplayString(kind->Name(), kind->Rarity())
                   : kind->Name();
    // A reused item may still hold the values of an owned tower, so each text and flag is reset.
    // ShowDetail also treats an empty level text as a reason to refuse.
    levelText.clear();
    gradeText.clear();
    evolutionText.clear();
    upgradePriceText.clear();
    enhancePriceText.clear();
    evolutionHeld = evolutionRequired = 0;
    evolveVisible = upgradeEnabled = enhanceEnabled = deployed = false;
    ShowModel(kind, kLockedGrade, true);
    shown = true;
}

// Name, level and model are left out because the tower's own events redraw them. The deployed
// ribbon has no listener here, so between initializations this call is what brings it up to date.
void ArmoryTowerItem::Refresh() {
    if (tower == nullptr) return;
    ShowEvolution();
    ShowPrices();
    deployed = player.Towers().IsTowerDeployed(tower);
}

void ArmoryTowerItem::ShowEvolution() {
    // Indexed by a tower, the collection gives the evolution points held. Indexed by a name, as in
    // ArmoryTowerGroup::Show, it gives the owned tower or null.
    evolutionHeld = player.Towers()[tower];
    evolutionRequired = tower->RequiredEvolutionPoints();
    // With 3 points held and 10 required, the text ends in "3/10".
    evolutionText = FillFormat(kEvolutionPointFormat, std::to_string(evolutionHeld), std::to_string(evolutionRequired));
    gradeText = GradeStars(tower->Grade(), kStarSprite, kGradeOverflowFormat);
    evolveVisible = player.Towers().CanEvolve(tower);
}

void ArmoryTowerItem::ShowPrices() {
    // The step is read from the settings on each draw and not stored, so a toggle in the detail
    // dialog counts from the next draw on.
    const Data::Common::Upgrade step = manager.SettingData().Upgrade();
    // At step x10 and a cost of 500 this reads "x10", the gold icon, then "500".
    upgradePriceText = FillFormat(kUpgradePriceFormat, StepName(step), UpgradeCost(*tower, step).ToString());
    enhancePriceText = FillFormat(kEnhancePriceFormat, StepName(step), EnhanceCost(*tower, step).ToString());
    // A possible evolution takes the place of both purchases, however full the purse is.
    upgradeEnabled = !evolveVisible && player.Towers().CanUpgrade(tower, step);
    enhanceEnabled = !evolveVisible && player.Towers().CanEnhance(tower, step);
}

void ArmoryTowerItem::ShowModel(const BaseTowerData* kind, std::int32_t grade, bool locked) {
    ShowKindModel(model, modelSerial, *kind, grade, locked);
}

bool ArmoryTowerItem::Upgrade() {
    // The step may have changed in another view since the item was drawn.
    if (tower == nullptr) return false;
    ShowPrices();
    if (!upgradeEnabled) return false;
    manager.LevelUpTower(tower);
    // A rising count, unlike a flag, lets a view tell two purchases in a row apart and play the
    // effect for each.
    ++effectPlays;
    return true;
}

bool ArmoryTowerItem::Enhance() {
    if (tower == nullptr) return false;
    // Redrawing first makes the flag below reflect the current step and purse, as in Upgrade.
    ShowPrices();
    if (!enhanceEnabled) return false;
    manager.RankUpTower(tower);
    ++effectPlays;
    return true;
}

bool ArmoryTowerItem::EvolveTower() {
    // The flag is the one ShowEvolution last set; points and grade events renew it.
    if (tower == nullptr || !evolveVisible) return false;
    manager.ShowEvolutionDetail(tower);
    return true;
}

bool ArmoryTowerItem::ShowDetail(ArmoryDetailDialog& detail) {
    if (tower == nullptr || levelText.empty()) return false;
    // The evolution detail is put away first so that it does not stay up beside the armory detail.
    manager.HideEvolutionDetail();
    detail.Initialize(tower);
    return detail.IsShown();
}

// ---- row

void ArmoryTowerGroup::Show(ArmoryTowerItem& item, const BaseTowerData* kind) {
    if (auto* owned = player.Towers()[kind->Name()]) {
        item.Initialize(owned);
    } else {
        item.Initialize(kind);
    }
}

// Fills the row from the first and the last kind of the list. For two kinds that is both of them;
// in a longer list the ones between are not shown.
void ArmoryTowerGroup::Initialize(const std::vector<const BaseTowerData*>& kinds) {
    shown = !kinds.empty();
    if (!shown) {
        // The cast picks the overload: a bare nullptr would fit both the owned and the locked
        // Initialize and not compile.
        items[0].Initialize(static_cast<TowerData*>(nullptr));
        items[1].Initialize(static_cast<TowerData*>(nullptr));
        return;
    }
    Show(items[0], kinds.front());
    if (kinds.size() == 1) {
        items[1].Initialize(static_cast<TowerData*>(nullptr));
    } else {
        Show(items[1], kinds.back());
    }
}

void ArmoryTowerGroup::RefreshCellView() {
    for (auto& item : items) item.Refresh();
}

// ---- detail

void ArmoryDetailDialog::Initialize(TowerData* shownTower) {
    // A refused tower leaves an open dialog on the one it already shows.
    if (shownTower == nullptr || shownTower->BaseData() == nullptr) return;
    // The dialog can be switched to another tower while open. It is then not shown again, and the
    // hide action from the first opening stays in force.
    if (!dialogs.IsShown(DialogName)) dialogs.Show(DialogName, {"", "", 0.0f, [this] { OnHide(); }});
    // Old subscriptions must end before the tower is replaced, or the former tower's events would
    // redraw the new one and repeated calls would pile up callbacks.
    listeners.Clear();
    // The step is copied here and afterwards changed by the toggles, whereas a row item reads the
    // settings on each draw.
    step = manager.SettingData().Upgrade();
    tower = shownTower;
    ShowName();
    ShowLevel();
    ShowGrade();
    ShowStatistics();
    typeText = FillFormat(strings.Text(kTypeFormat), Tower::ShownTypes(*tower, strings));
    ShowUpgradePrice();
    ShowEnhancePrice();
    towerSkill.Reset();
    towerSkill.Initialize(tower->SkillInstance(), strings);
    ShowRankBonuses();
    ShowKindModel(model, modelSerial, *tower->BaseData(), tower->Grade(), false);
    // Interval, damage and range share one text, so a change to any of them rebuilds it whole.
    listeners += tower->OnAttackIntervalChanged.Subscribe([this] { ShowStatistics(); });
    listeners += tower->OnDamageChanged.Subscribe([this] { ShowStatistics(); });
    listeners += tower->OnRangeChanged.Subscribe([this] { ShowStatistics(); });
    listeners += tower->OnGradeChanged.Subscribe([this] {
        ShowGrade();
        ShowKindModel(model, modelSerial, *tower->BaseData(), tower->Grade(), false);
    });
    listeners += tower->OnLevelChanged.Subscribe([this] {
        ShowLevel();
        ShowUpgradePrice();
    });
    listeners += tower->OnRankChanged.Subscribe([this] {
        ShowName();
        ShowEnhancePrice();
        ShowUpgradePrice();
        ShowRankBonuses();
    });
    // Gold pays for levels and medals for ranks, so each purse event redraws only its own price.
    listeners += player.Wallet().OnPlayerGoldChanged.Subscribe([this] { ShowUpgradePrice(); });
    listeners += player.Wallet().OnPlayerMedalChanged.Subscribe([this] { ShowEnhancePrice(); });
}

// Registered as the dialog's hide action, so closing also unbinds the tower. Resetting the model
// returns its serial to 0, which makes the next opening build a new copy even for the same kind;
// modelSerial itself counts on, so that copy gets a new number.
void ArmoryDetailDialog::OnHide() {
    listeners.Clear();
    tower = nullptr;
    towerSkill.Reset();
    model = ArmoryModel{};
}

bool ArmoryDetailDialog::Upgrade() {
    if (tower == nullptr) return false;
    // The price is redrawn so that the check below uses the purse as it is now.
    ShowUpgradePrice();
    if (!upgradeEnabled) return false;
    manager.LevelUpTower(tower);
    ++effectPlays;
    return true;
}

bool ArmoryDetailDialog::Enhance() {
    if (tower == nullptr) return false;
    ShowEnhancePrice();
    if (!enhanceEnabled) return false;
    manager.RankUpTower(tower);
    ++effectPlays;
    return true;
}

void ArmoryDetailDialog::Toggled(Data::Common::Upgrade value, bool isOn) {
    // Switching between toggles can report the old one going off as well as the new one going on.
    // Only the latter sets and saves the step.
    if (!isOn) return;
    step = value;
    manager.SettingData().SetUpgrade(value);
    manager.SaveSetting();
    // The choice is stored even with no tower shown, but the price methods dereference the tower
    // and must not run without one.
    if (tower == nullptr) return;
    ShowEnhancePrice();
    ShowUpgradePrice();
}

void ArmoryDetailDialog::ShowName() { nameText = tower->DisplayName(); }

void ArmoryDetailDialog::ShowLevel() { levelText = FillFormat(strings.Text(kLevelFormat), std::to_string(tower->Level())); }

void ArmoryDetailDialog::ShowGrade() {
    gradeText = GradeStars(tower->Grade(), kGradeStar, kGradeOverflowFormat);
    evolutionHeld = player.Towers()[tower];
    evolutionRequired = tower->RequiredEvolutionPoints();
}

void ArmoryDetailDialog::ShowStatistics() {
    using Data::Skills::Base::FormatSkillNumber;
    const float interval = tower->AttackInterval();
    // Attack speed is the reciprocal of the interval: 0.5 gives 2 attacks per second. An interval
    // of zero or less shows 0 instead of being divided by.
    const std::string attackSpeed = FormatSkillNumber(interval > 0.0f ? 1.0f / interval : 0.0f);
    std::string text = FillFormat(strings.Text(kStatisticFormat), tower->Damage().ToString(), attackSpeed);
    // FillFormat is given the first two values, and this helper puts in the other two. It replaces
    // the first occurrence of a tag and leaves a text that lacks the tag unchanged.
    const auto fill = [&text](const std::string& tag, const std::string& value) {
        const auto at = text.find(tag);
        if (at != std::string::npos) text.replace(at, tag.size(), value);
    };
    fill("{2}", tower->DPS().ToString());
    fill("{3}", FormatSkillNumber(tower->Range()));
    statisticText = text;
}

void ArmoryDetailDialog::ShowUpgradePrice() {
    upgradePriceText = FillFormat(kUpgradePriceFormat, StepName(step), UpgradeCost(*tower, step).ToString());
    upgradeEnabled = player.Towers().CanUpgrade(tower, step);
}

void ArmoryDetailDialog::ShowEnhancePrice() {
    enhancePriceText = FillFormat(kEnhancePriceFormat, StepName(step), EnhanceCost(*tower, step).ToString());
    enhanceEnabled = player.Towers().CanEnhance(tower, step);
}

void ArmoryDetailDialog::ShowRankBonuses() {
    rankBonuses.clear();
    for (const auto& enhancement : tower->Enhancements()) {
        // A bonus counts as reached at its own rank: a tower of rank 5 has the row for 5 but not
        // the one for 10.
        rankBonuses.push_back({std::to_string(enhancement.Rank()), enhancement.Description(strings), tower->Rank() >= enhancement.Rank()});
    }
}

}  // namespace Tavrel::K590::UI::Player::Armory
