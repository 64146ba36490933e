// A pedestal at work: its marker, the tower placed, rebuilt at a new grade and readied, the range
// shown on a tap, and the level-up effect's age.
#include "game/battle/map/Pedestal.h"

#include "game/battle/tower/TowerKinds.h"
#include "game/data/map/MapLayout.h"

namespace Tavrel::K590::Map {

namespace {
// Grades up to this one have a model of their own; later grades keep the last.
constexpr std::int32_t kLastModelGrade = 6;
}  // namespace

// Builds the tap collider and, when there is a tower collection, subscribes to the towers it hands
// out. The subscription is kept in a member so that it lives on after this method returns.
void Pedestal::Awake() {
    collider = &Object().AddComponent<Tavrel::Engine::Collider>(Tavrel::Engine::Box{
        {0.0f, 0.5f, 0.0f}, {MapLayout::PedestalFootprint * 0.5f, 0.5f, MapLayout::PedestalFootprint * 0.5f}});
    if (services.collection) {
        collectionEvent = services.collection->OnReceiveAdditionalTower().Subscribe([this] {
            // A tower received lights up every free pedestal.
            if (tower == nullptr) {
                // The flag is set directly here, so this path refreshes the marker without raising
                // OnAvailabilityChanged.
                isAvailable = true;
                RefreshMarker();
            }
        });
    }
}

void Pedestal::Initialize() {
    towerName.clear();
    SetIsAvailable(true);
    Object().SetActive(true);
}

void Pedestal::Initialize(const Data::PedestalData& pedestalData) {
    towerName = pedestalData.TowerId();
    SetIsAvailable(pedestalData.IsAvailable());
    Object().SetActive(true);
}

void Pedestal::SetIsAvailable(bool value) {
    // The old value is compared before it is overwritten. The marker is refreshed even when the
    // value stays the same, because the dormant towers may have changed meanwhile, and listeners
    // are told last so that they find the new state in place.
    const bool changed = isAvailable != value;
    isAvailable = value;
    RefreshMarker();
    if (changed) OnAvailabilityChanged.Raise(*this);
}

void Pedestal::RefreshMarker() {
    const bool somethingToPlace = services.collection != nullptr && services.collection->HasDormantTowers();
    markerShown = isAvailable && somethingToPlace;
    buttonInteractable = isAvailable && somethingToPlace;
}

// ---- the tower ----

Pedestal::TowerController* Pedestal::SpawnTower(Data::Tower::TowerData* towerData, TowerController* reuse) {
    if (towerData == nullptr) return nullptr;
    // The slot is marked as taken and named before the tower is built, because SetUpTower gives
    // the tower's object the name held in towerName.
    isAvailable = false;
    towerName = towerData->Name();
    RefreshMarker();
    OnAvailabilityChanged.Raise(*this);
    if (reuse == nullptr) {
        LoadModel(*towerData);
    } else {
        tower = reuse;
        tower->Object().SetParent(&Object(), false);
        SetUpTower(*tower);
    }
    if (tower == nullptr) return nullptr;
    tower->Initialize(towerData);
    return tower;
}

Pedestal::TowerController* Pedestal::LoadModel(Data::Tower::TowerData& towerData) {
    // A standing tower blocks loading, so a replacement has to go through RemoveTower first.
    if (tower != nullptr || services.towers == nullptr || services.enemies == nullptr || services.random == nullptr) {
        return nullptr;
    }
    const auto* kind = (*services.towers)[towerData.Name()];
    const auto* model = kind ? kind->Model(towerData.Grade()) : nullptr;
    if (model == nullptr) return nullptr;
    auto& object = GetScene().CreateObject(kind->Name(), &Object());
    object.SetTemplateName(model->id);
    object.SetScale(kind->MapScale());
    // Without a cosmetic random stream the play stream serves for both.
    tower = &Tower::AddTowerController(object, Tower::TowerTemplate::FromModel(*model),
                                       {time, *services.enemies, *services.random, services.cosmetic ? *services.cosmetic : *services.random,
                                        services.towerFinder});
    SetUpTower(*tower);
    return tower;
}

void Pedestal::SetUpTower(TowerController& controller) {
    controller.Object().SetName(towerName);
    controller.Object().SetLocalPosition({});
    controller.Object().SetEulerAngles({});
    controller.Reset();
}

void Pedestal::RemoveTower() {
    isAvailable = true;
    towerName.clear();
    RefreshMarker();
    OnAvailabilityChanged.Raise(*this);
    // The subscriptions to the tower's data go before the tower itself, so a later level or grade
    // change can't call back for a tower that is gone.
    towerEvents.Clear();
    if (tower != nullptr) GetScene().Destroy(tower->Object());
    tower = nullptr;
    // Both range flags start over, so the next tower's first tap counts as a first showing again.
    rangeShown = false;
    rangeCreated = false;
}

void Pedestal::ReadyTower() {
    if (tower == nullptr) {
        buttonInteractable = false;
        return;
    }
    OnToggleDeleteButton.Raise(*this, false);
    // Old subscriptions are dropped first, so readying the same tower twice doesn't handle a level
    // or grade change twice.
    towerEvents.Clear();
    if (auto* data = tower->TowerData()) {
        // Zero starts the effect; Update then ages it, and a negative age means that none is
        // running.
        towerEvents += data->OnLevelChanged.Subscribe([this] { levelUpAge = 0.0f; });
        towerEvents += data->OnGradeChanged.Subscribe([this] { OnGradeChanged(); });
    }
    tower->Engage();
}

void Pedestal::OnGradeChanged() {
    // The data pointer is taken before RemoveTower clears the tower, since SpawnTower needs it
    // afterwards. A change to grade 7 returns early and leaves the standing model in place.
    auto* data = tower ? tower->TowerData() : nullptr;
    if (data == nullptr || data->Grade() > kLastModelGrade) return;
    // A new grade has a new model: build it and put it to work at once.
    RemoveTower();
    SpawnTower(data);
    ReadyTower();
}

void Pedestal::ToggleTowerRange(bool show) {
    if (tower == nullptr) return;
    // The first showing for a tower turns the range on; later calls with true flip it. Three taps
    // therefore give shown, hidden, shown, with the collider disabled while the range is shown.
    if (show && !rangeCreated) {
        rangeCreated = true;
        rangeShown = true;
        OnToggleDeleteButton.Raise(*this, true);
        collider->SetEnabled(false);
        return;
    }
    if (show) {
        rangeShown = !rangeShown;
        OnToggleDeleteButton.Raise(*this, rangeShown);
        collider->SetEnabled(!rangeShown);
        return;
    }
    collider->SetEnabled(true);
    // Hiding a range that isn't shown raises no event.
    if (rangeCreated && rangeShown) {
        rangeShown = false;
        OnToggleDeleteButton.Raise(*this, false);
    }
}

void Pedestal::Tap() {
    if (time.GameTimeScale() <= 0.0f) return;
    OnSelected.Raise(*this);
    ToggleTowerRange(true);
    // Without a tower the range call above has done nothing, and a free pedestal goes on to open
    // the list if a dormant tower waits.
    if (isAvailable && services.collection != nullptr && services.collection->HasDormantTowers()) OnOpenTowerList.Raise(*this);
}

void Pedestal::Update() {
    if (levelUpAge >= 0.0f) {
        levelUpAge += GetScene().Clocks().Game().DeltaTime();
        // Past one second of game time the effect ends: an age of 0.95 plus a frame of 0.1 gives
        // 1.05, which becomes -1.
        if (levelUpAge > 1.0f) levelUpAge = -1.0f;
    }
}

}  // namespace Tavrel::K590::Map
