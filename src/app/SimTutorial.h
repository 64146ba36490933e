// The tutorial headless, for k590-sim's "tutorial" action: the views the tutorial's hints live in,
// without a window, and a tap on the current hint's button that does what the window's button does.
#pragma once

#include "engine/ads/PurchaseService.h"
#include "engine/ui/DialogService.h"
#include "engine/ui/RecyclingList.h"
#include "game/Game.h"
#include "game/ui/achievement/AchievementMenu.h"
#include "game/ui/shop/ShopMenu.h"
#include "game/ui/summon/SummonDialog.h"
#include "game/ui/tower/TowerList.h"
#include "game/ui/tower/TowerViews.h"
#include "game/ui/tutorial/TutorialChain.h"
#include "game/ui/tutorial/TutorialDialog.h"

#include <memory>
#include <string>

namespace Tavrel::K590::App {

class SimTutorial {
public:
    explicit SimTutorial(Game& game);
    SimTutorial(const SimTutorial&) = delete;
    SimTutorial& operator=(const SimTutorial&) = delete;

    // Taps the tutorial button of the hint now shown and passes the tap on to its target; false
    // with `why` when no hint's button is there to tap.
    bool Tap(std::string& why);

private:
    // What the window's button of that name does.
    bool Press(const std::string& target, std::string& why);

    Game& game;
    Tavrel::Engine::DialogService views;
    Tavrel::Engine::DialogService layer;
    Tavrel::Engine::UnavailablePurchaseService purchases;
    Tavrel::Engine::RecyclingList achievementList;
    UI::Tower::TowerList towerList;
    UI::Tower::TowerViews towerViews;
    UI::Summon::SummonDialog summon;
    UI::Shop::ShopMenu shop;
    UI::Achievement::AchievementMenu achievements;
    UI::Tutorial::TutorialDialog dialog;
    UI::Tutorial::TutorialChain chain;
    Tavrel::Engine::SubscriptionSet subscriptions;
};

}  // namespace Tavrel::K590::App
