// Opening and closing the tower views as the game manager asks.
#include "game/ui/tower/TowerViews.h"

namespace Tavrel::K590::UI::Tower {

// Connects the game manager's requests to the dialogs: a tower opens and fills the matching view,
// and null hides it. The close callbacks given to the dialog service let the view go and then tell
// the manager. The evolve dialog is built before the evolution detail, which receives it as an
// argument.
TowerViews::TowerViews(Managers::GameManager& manager_, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs_,
                       const Tavrel::Engine::StringTable& strings)
    : manager(manager_), dialogs(dialogs_), detail(manager_, player, dialogs_, strings), evolve(player, dialogs_), evolution(player, dialogs_, evolve) {
    requests += manager.OnTowerDetail.Subscribe([this](TowerController* controller) { ShowTowerDetail(controller); });
    requests += manager.OnEvolutionDetail.Subscribe([this](Data::Tower::TowerData* tower) { ShowEvolutionDetail(tower); });
    // A reset rebuilds the profile's towers: the evolve dialog lets its tower go.
    requests += manager.OnGameReset.Subscribe([this] {
        // Called directly, so letting the tower go does not depend on whether the dialog is open
        // when Hide is asked.
        evolve.OnHide();
        dialogs.Hide(EvolveDialog::DialogName);
    });
}

void TowerViews::ShowTowerDetail(TowerController* controller) {
    if (controller == nullptr) {
        dialogs.Hide(TowerDetail::DialogName);
        return;
    }
    dialogs.Show(TowerDetail::DialogName, {"Tower Detail", "", 0.0f, [this] {
                                               // The detail drops its listeners and tower first, so
                                               // the manager is told only once the view has let go.
                                               detail.OnHide();
                                               manager.OnHideTowerDetail();
                                           }});
    detail.Initialize(controller);
}

void TowerViews::ShowEvolutionDetail(Data::Tower::TowerData* tower) {
    if (tower == nullptr) {
        // Hiding goes through the dialog service; the view's own OnHide is left to the callback
        // registered below.
        dialogs.Hide(EvolutionDetail::DialogName);
        return;
    }
    dialogs.Show(EvolutionDetail::DialogName, {"Evolution Detail", "", 0.0f, [this] {
                                                   evolution.OnHide();
                                                   manager.HideEvolutionDetail();
                                               }});
    evolution.Initialize(tower);
}

}  // namespace Tavrel::K590::UI::Tower
