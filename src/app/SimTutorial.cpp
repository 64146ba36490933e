// The headless tutorial: the views wired as the window wires them, and each hint's target pressed.
#include "app/SimTutorial.h"

#include "engine/core/ShownName.h"

namespace Tavrel::K590::App {

namespace {

// The number after `prefix` in `name` ("claim-2" → 2), or -1.
int Numbered(const std::string& name, const std::string& prefix) {
    // A bare prefix has no number, so "claim-" gives -1.
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) return -1;
    try {
        return std::stoi(name.substr(prefix.size()));
    } catch (const std::exception&) {
        // stoi throws when no digits follow or the number does not fit an int; both count as no
        // match.
        return -1;
    }
}

}  // namespace

// The members are built in their declared order, and the chain comes after the menus and the
// dialog it is given. The hint dialog has a dialog service of its own, `layer`, so hints and game
// views are shown and hidden apart. `subscriptions` is declared last and so destroyed first,
// before the views its handlers call.
SimTutorial::SimTutorial(Game& game)
    : game(game), views(game.GetScene().Clocks().Real()), layer(game.GetScene().Clocks().Real()), towerList(game.Manager(), game.Player(), views, game.Strings()),
      towerViews(game.Manager(), game.Player(), views, game.Strings()), summon(game.Player(), views),
      shop({game.Context(), game.Manager(), game.Player(), game.Ads(), purchases, views, summon, game.Assets().shop,
            game.Assets().tower.towersDataBank, game.Assets().tower.towerRarityColors, game.Strings()}),
      achievements(game.Achievements(), game.Manager(), achievementList, game.Strings()), dialog(game.Player(), layer, game.GetScene().Clocks().Real()),
      chain(game.Player(), game.MapController(), views, dialog, {shop, achievements, towerViews.Detail()}) {
    // Every achievement in view, as on a phone's screen.
    achievementList.SetCellSize(100.0f);
    // 2000 over cells of 100 leaves room for 20 along the list.
    achievementList.SetViewportSize(2000.0f);
    // These handlers pass a view's closing on to its menu, which is why Press need only hide the
    // shop or the achievements by name.
    subscriptions += views.OnHidden.Subscribe([this](const std::string& name) {
        if (name == UI::Summon::SummonDialog::DialogName) summon.OnHide();
        if (name == UI::Shop::ShopMenu::MenuName) shop.OnHide();
        if (name == UI::Achievement::AchievementMenu::ViewName) achievements.OnHide();
    });
    for (auto* pedestal : game.MapController().Pedestals()) {
        subscriptions += pedestal->OnOpenTowerList.Subscribe([this](Map::Pedestal&) { towerList.Open(); });
    }
    // Started last, so the handlers above are already in place when the first hint comes.
    chain.Start();
}

bool SimTutorial::Tap(std::string& why) {
    if (!dialog.IsButtonShown()) {
        why = game.Player().IsFinishedTutorial() ? "the tutorial is finished" : "no hint shows now";
        return false;
    }
    // The target is copied before Press acts, since what it does may move the tutorial on to
    // another hint. The hint's button has been tapped even if Press then fails.
    const std::string target = dialog.Tap();
    return Press(target, why);
}

// Exact names and numbered prefixes are tried in turn. False comes back for a missing tower cell,
// a refused shop purchase or an unknown target; other presses give true without checking what they
// achieved.
bool SimTutorial::Press(const std::string& target, std::string& why) {
    auto& manager = game.Manager();
    const auto& pedestals = game.MapController().SessionPedestals();
    // The index is checked against this session's pedestals. With 8 of them "pedestal-8" matches
    // nothing here, falls through the other branches and ends as an unknown target.
    if (const int at = Numbered(target, "pedestal-"); at >= 0 && static_cast<std::size_t>(at) < pedestals.size()) {
        pedestals[static_cast<std::size_t>(at)]->Tap();
    } else if (const int cell = Numbered(target, "equip-"); cell >= 0) {
        auto* item = towerList.CellAt(cell);
        if (item == nullptr) {
            why = "the tower list has no cell " + std::to_string(cell);
            return false;
        }
        item->SelectTower();
    } else if (target == "start") {
        manager.StartGame();
    } else if (target == "shop") {
        // The menu is told it is shown only if the view really came up.
        if (views.Show(UI::Shop::ShopMenu::MenuName)) shop.Show();
    } else if (const int offer = Numbered(target, "shop-buy-"); offer >= 0) {
        if (!shop.Buy(static_cast<std::size_t>(offer), why)) return false;
    } else if (target == "shop-close") {
        views.Hide(UI::Shop::ShopMenu::MenuName);
    } else if (target == "summon-close") {
        // Headless the reveal is over at once.
        summon.Tick(60.0f);
        summon.Close();
    } else if (target == "achievements") {
        if (views.Show(UI::Achievement::AchievementMenu::ViewName)) achievements.OnShow();
    } else if (const int claim = Numbered(target, "claim-"); claim >= 0) {
        achievements.Claim(claim);
    } else if (target == "achievements-close") {
        views.Hide(UI::Achievement::AchievementMenu::ViewName);
    } else if (target == "upgrade") {
        towerViews.Detail().OnUpgradeTower();
    } else if (target == "enhance") {
        towerViews.Detail().OnEnhanceTower();
    } else if (target == "close") {
        towerViews.Detail().HideNotification();
    } else if (const int slot = Numbered(target, "skill-"); slot >= 0) {
        auto& skills = game.Player().Skills();
        const auto* skillSlot = skills.GetSkillSlot(slot);
        auto* skill = skillSlot == nullptr || skillSlot->IsLocked() ? nullptr : skills.GetSkill(skillSlot->SkillId());
        // A locked or empty slot, or a skill that cannot be used now, fires nothing and the press
        // still returns true.
        if (skill != nullptr && skills.CanUseSkill(skill)) skills.UseSkill(skill);
    } else {
        why = "the hint points at \"" + Engine::ShownName(target) + "\", which is not known headless";
        return false;
    }
    return true;
}

}  // namespace Tavrel::K590::App
