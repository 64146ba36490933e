// The three tower views of a run and their dialogs: the detail opens when the game manager asks for
// a tower's detail and tells the manager when it closes; the evolution detail follows the manager's
// evolution view; the evolve dialog is opened from the evolution detail.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/DialogService.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerController.h"
#include "game/ui/tower/EvolutionDetail.h"
#include "game/ui/tower/EvolveDialog.h"
#include "game/ui/tower/TowerDetail.h"

namespace Tavrel::K590::UI::Tower {

class TowerViews {
public:
    TowerViews(Managers::GameManager& manager, Managers::PlayerController& player, Tavrel::Engine::DialogService& dialogs,
               const Tavrel::Engine::StringTable& strings);
    TowerViews(const TowerViews&) = delete;
    TowerViews& operator=(const TowerViews&) = delete;

    TowerDetail& Detail() { return detail; }
    EvolutionDetail& Evolution() { return evolution; }
    EvolveDialog& Evolve() { return evolve; }
    const TowerDetail& Detail() const { return detail; }
    const EvolutionDetail& Evolution() const { return evolution; }
    const EvolveDialog& Evolve() const { return evolve; }

private:
    void ShowTowerDetail(TowerController* controller);
    void ShowEvolutionDetail(Data::Tower::TowerData* tower);

    Managers::GameManager& manager;
    Tavrel::Engine::DialogService& dialogs;
    TowerDetail detail;
    EvolveDialog evolve;
    EvolutionDetail evolution;
    Tavrel::Engine::SubscriptionSet requests;
};

}  // namespace Tavrel::K590::UI::Tower
