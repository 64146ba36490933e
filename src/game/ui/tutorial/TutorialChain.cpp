// The tutorial's chain: which hint each state shows, in which view, pointing at which button.
#include "game/ui/tutorial/TutorialChain.h"

#include "game/battle/tower/TowerController.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/tower/TowerList.h"

#include <stdexcept>

namespace Tavrel::K590::UI::Tutorial {

namespace {

constexpr float kViewLoaded = 0.2f;

// The pedestals a hint may point at: those clear of the road's bends and the screen's buttons.
bool IsSuitable(std::int32_t index) {
    switch (index) {
        case 0: case 1: case 2: case 5: case 6: case 7: case 10: case 11: case 12: return true;
        default: return false;
    }
}

bool HoldsGattlingGun(const Map::Pedestal& pedestal) {
    const auto* tower = pedestal.Tower();
    return tower != nullptr && tower->TowerData() != nullptr && tower->TowerData()->Name() == "Gattling Gun";
}

}  // namespace

int TutorialChain::TutorialPedestal(const std::vector<Map::Pedestal*>& pedestals, std::int32_t tutorialState) {
    if (pedestals.empty()) throw std::runtime_error("No session data or no pedestals found");
    for (std::size_t i = 0; i < pedestals.size(); ++i) {
        const Map::Pedestal& pedestal = *pedestals[i];
        const bool matches = tutorialState == 1                        ? IsSuitable(pedestal.Index())
                             : tutorialState >= 4 && tutorialState <= 6 ? IsSuitable(pedestal.Index()) && pedestal.Tower() == nullptr
                             : tutorialState >= 8 && tutorialState <= 14 && tutorialState != 11 ? HoldsGattlingGun(pedestal)
                                                                                               : false;
        if (matches) return static_cast<int>(i);
    }
    return -1;
}

void TutorialChain::Start() {
    subscriptions.Clear();
    if (player.IsFinishedTutorial()) return;
    subscriptions += player.OnTutorialStateChanged.Subscribe([this](std::int32_t state) { OnStateChanged(state); });
    subscriptions += dialogs.OnShown.Subscribe([this](const std::string& name) { OnViewShown(name); });
    subscriptions += views.towerDetail.OnTutorialStep.Subscribe([this](Tower::TowerDetail::TutorialPointer pointer) {
        using Target = Tower::TowerDetail::TutorialTarget;
        if (pointer.target == Target::Upgrade) dialog.SetUITarget("upgrade", pointer.step, "towerUpgrade");
        if (pointer.target == Target::Enhance) dialog.SetUITarget("enhance", pointer.step, "towerEnhance");
        if (pointer.target == Target::Close) dialog.SetUITarget("close", pointer.step, "towerClose");
    });
    ShowTutorial();
}

void TutorialChain::Stop() { subscriptions.Clear(); }

void TutorialChain::ShowTutorial() {
    const std::int32_t state = player.TutorialState();
    const bool pedestalHint = state == 1 || (state >= 4 && state <= 6) || (state >= 8 && state <= 14 && state != 11);
    if (!pedestalHint) {
        // 16 resumes at the hint its close button would have led to.
        ShowMainScreenHint(state == 16 ? 17 : state);
        return;
    }
    const int at = TutorialPedestal(map.SessionPedestals(), state);
    // Resumed after a claim whose menu was never closed (8, 12), the gun's pedestal writes the state
    // that close would have: otherwise its detail would find no hint at this state and the chain stop.
    const std::int32_t step = state == 8 || state == 12 ? state + 1 : -1;
    if (at >= 0) dialog.SetWorldTarget(static_cast<std::size_t>(at), step, "pedestal");
}

void TutorialChain::ShowMainScreenHint(std::int32_t state) {
    using Target = Main::MainMenu::TutorialTarget;
    const auto hint = Main::MainMenu::TutorialStep(state);
    switch (hint.target) {
        case Target::None: break;
        case Target::Start: dialog.SetUITargetDelayed("start", hint.delay, hint.step, "start"); break;
        case Target::Shop: dialog.SetUITargetDelayed("shop", hint.delay, hint.step, "shop"); break;
        case Target::Achievements: dialog.SetUITargetDelayed("achievements", hint.delay, hint.step, "achievements"); break;
        case Target::FirstSkill: dialog.SetUITargetDelayed("skill-0", hint.delay, hint.step, "skill"); break;
        case Target::Pedestal: {
            const int at = TutorialPedestal(map.SessionPedestals(), state);
            if (at >= 0) dialog.SetUITargetDelayed("pedestal-" + std::to_string(at), hint.delay, -1, "pedestal");
            break;
        }
    }
}

void TutorialChain::OnStateChanged(std::int32_t state) {
    if (player.IsFinishedTutorial()) {
        Stop();
        return;
    }
    // The open views first: their hints follow from what was just used in them.
    if (views.achievements.IsShown()) {
        const std::int32_t step = Achievement::AchievementMenu::TutorialCloseStep(state);
        if (step > 0) {
            dialog.SetUITarget("achievements-close", step, "achievementsClose");
            return;
        }
    }
    if (views.shop.IsShown()) {
        const auto pointer = views.shop.TutorialTarget(state);
        if (pointer.target == Shop::ShopMenu::TutorialTargetKind::Close) {
            dialog.SetUITargetDelayed("shop-close", kViewLoaded, pointer.step, "shopClose");
            return;
        }
    }
    // The tower detail points on its own (OnTutorialStep).
    ShowMainScreenHint(state);
}

void TutorialChain::OnViewShown(const std::string& name) {
    const std::int32_t state = player.TutorialState();
    if (name == Tower::TowerList::DialogName) {
        dialog.SetUITarget("equip-0", Tower::TowerList::TutorialStep(state), "equip");
    } else if (name == Shop::ShopMenu::MenuName) {
        // The cells are worked out here, as the shop works them out when it shows.
        views.shop.Refresh();
        const auto pointer = views.shop.TutorialTarget(state);
        if (pointer.target == Shop::ShopMenu::TutorialTargetKind::Offer) {
            dialog.SetUITargetDelayed("shop-buy-" + std::to_string(pointer.offer), kViewLoaded, pointer.step, "shopCrate");
        }
    } else if (name == Summon::SummonDialog::DialogName && state == 4) {
        // The tutorial's crate revealed: its OK closes the reveal, which writes 5 as well.
        dialog.SetUITarget("summon-close", 5, "summonClose");
    } else if (name == Achievement::AchievementMenu::ViewName) {
        const int claim = views.achievements.TutorialTarget(state);
        if (claim >= 0) dialog.SetUITargetDelayed("claim-" + std::to_string(claim), kViewLoaded, state + 1, "claim");
    }
}

}  // namespace Tavrel::K590::UI::Tutorial
