// The tutorial's chain of hints: at start-up the hint of the stored state, then, while the tutorial
// is not finished, each view's hint as the view opens or the state changes. Each view says where its
// hint points (its tutorial hook); this class turns that into the button the tutorial dialog covers.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/DialogService.h"
#include "game/battle/map/MapController.h"
#include "game/managers/PlayerController.h"
#include "game/ui/achievement/AchievementMenu.h"
#include "game/ui/shop/ShopMenu.h"
#include "game/ui/tower/TowerDetail.h"
#include "game/ui/tutorial/TutorialDialog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavrel::K590::UI::Tutorial {

class TutorialChain {
public:
    struct Views {
        Shop::ShopMenu& shop;
        Achievement::AchievementMenu& achievements;
        Tower::TowerDetail& towerDetail;
    };

    TutorialChain(Managers::PlayerController& player, Map::MapController& map, Tavrel::Engine::DialogService& dialogs, TutorialDialog& dialog,
                  const Views& views)
        : player(player), map(map), dialogs(dialogs), dialog(dialog), views(views) {}
    TutorialChain(const TutorialChain&) = delete;
    TutorialChain& operator=(const TutorialChain&) = delete;

    // The end of start-up: while the tutorial is not finished, the hint of the stored state, and the
    // views and the state followed until it is. Twice does no harm.
    void Start();
    // The hint of the current state over the run's pedestals, or the main screen's (the table of the
    // tutorial's states); throws std::runtime_error when the run has no pedestals. Resumed at 8 or 12
    // (a claim made, its menu not closed) the gun's pedestal writes 9 or 13, as 16 resumes at 17.
    void ShowTutorial();

    // The place in the session pedestals of the one a pedestal hint points at in `tutorialState`
    // (the first whose index is 0, 1, 2, 5, 6, 7, 10, 11 or 12; free in states 4 to 6; the one with
    // the "Gattling Gun" in states 8 to 14), -1 when none matches or the state has no pedestal hint.
    static int TutorialPedestal(const std::vector<Map::Pedestal*>& pedestals, std::int32_t tutorialState);

private:
    void OnStateChanged(std::int32_t state);
    void OnViewShown(const std::string& name);
    void ShowMainScreenHint(std::int32_t state);
    void Stop();

    Managers::PlayerController& player;
    Map::MapController& map;
    Tavrel::Engine::DialogService& dialogs;
    TutorialDialog& dialog;
    Views views;
    Tavrel::Engine::SubscriptionSet subscriptions;
};

}  // namespace Tavrel::K590::UI::Tutorial
