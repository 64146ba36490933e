// One tower slot on the map: whether it is free, which tower kind stands on it and the tower placed
// there. It builds the tower for its grade, shows the availability marker and the tower's range,
// turns taps into selection, and readies its tower for battle.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "game/battle/IEnemyFinder.h"
#include "game/battle/ITowerCollection.h"
#include "game/battle/ITowerFinder.h"
#include "game/battle/PedestalData.h"
#include "game/battle/SessionData.h"
#include "game/battle/tower/TowerController.h"
#include "game/data/tower/TowersDataBank.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::Map {

class Pedestal : public Tavrel::Engine::Behaviour, public Data::SessionPedestal {
public:
    using TowerController = Tavrel::K590::Tower::TowerController;

    // What a pedestal builds its towers with; any piece may be missing in a map without towers.
    struct Services {
        const Data::Tower::TowersDataBank* towers = nullptr;
        Interfaces::ITowerCollection* collection = nullptr;
        const Interfaces::IEnemyFinder* enemies = nullptr;
        Tavrel::Engine::Random* random = nullptr;
        Tavrel::Engine::Random* cosmetic = nullptr;
        // The placed towers by area, for the towers' aura skills.
        const Interfaces::ITowerFinder* towerFinder = nullptr;
    };

    Pedestal(std::int32_t index, Managers::TimeManager& time, Services services) : index(index), time(time), services(services) {}

    // A free pedestal of a new session, shown.
    void Initialize();
    // A pedestal restored from the session's record, shown; its tower comes with SpawnTower.
    void Initialize(const Data::PedestalData& pedestalData);
    void Hide() { Object().SetActive(false); }
    bool IsShown() const { return Object().ActiveSelf(); }

    bool IsAvailable() const { return isAvailable; }
    void SetIsAvailable(bool value);
    std::int32_t Index() const override { return index; }
    std::string TowerName() const override { return towerName; }
    Tavrel::Engine::Vector3 WorldPosition() const override { return Object().Position(); }

    TowerController* Tower() const { return tower; }
    bool IsReady() const { return tower != nullptr && tower->IsReady(); }

    // Places the owned tower `towerData` here, with the model of its grade (or `reuse`).
    TowerController* SpawnTower(Data::Tower::TowerData* towerData, TowerController* reuse = nullptr);
    // Takes the tower away and destroys it.
    void RemoveTower();
    // The placed tower engages.
    void ReadyTower();
    void ToggleTowerRange(bool show);
    bool IsRangeShown() const { return rangeShown; }

    // Shows the marker on a free pedestal when the player has a tower to place, and lets the button
    // be tapped just then. Not to be confused with the event OnAvailabilityChanged below.
    void RefreshMarker();
    bool IsMarkerShown() const { return markerShown; }
    bool IsButtonInteractable() const { return buttonInteractable; }
    // The level-up effect, and the boost effects while they last, for the front end.
    float LevelUpEffectAge() const { return levelUpAge; }
    bool ShowsDamageBoost() const { return damageBoostShown; }
    bool ShowsSpeedBoost() const { return speedBoostShown; }
    void SetBoostEffects(bool damage, bool speed) {
        damageBoostShown = damage;
        speedBoostShown = speed;
    }

    // The player tapped the pedestal; ignored while the game stands still.
    void Tap();

    Tavrel::Engine::Event<Pedestal&> OnAvailabilityChanged;
    // Raised with this pedestal when it wants to be selected, and when the tower list should open.
    Tavrel::Engine::Event<Pedestal&> OnSelected;
    Tavrel::Engine::Event<Pedestal&> OnOpenTowerList;
    // Raised when the delete button should show (true) or go (false) for this pedestal.
    Tavrel::Engine::Event<Pedestal&, bool> OnToggleDeleteButton;

protected:
    void Awake() override;
    void OnDestroy() override { towerEvents.Clear(); }
    void Update() override;

private:
    TowerController* LoadModel(Data::Tower::TowerData& towerData);
    void SetUpTower(TowerController& controller);
    void OnGradeChanged();

    std::int32_t index;
    Managers::TimeManager& time;
    Services services;
    bool isAvailable = false;
    std::string towerName;
    TowerController* tower = nullptr;
    Tavrel::Engine::SubscriptionSet towerEvents;
    Tavrel::Engine::Subscription collectionEvent;
    Tavrel::Engine::Collider* collider = nullptr;
    bool rangeShown = false;
    bool rangeCreated = false;
    bool markerShown = false;
    bool buttonInteractable = false;
    float levelUpAge = -1.0f;
    bool damageBoostShown = false;
    bool speedBoostShown = false;
};

}  // namespace Tavrel::K590::Map
