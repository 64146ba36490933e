// One tower slot on the map: its index, whether it is free, and the tower kind standing on it. The
// map shows the pedestals its session uses and hides the others.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "game/battle/PedestalData.h"
#include "game/battle/SessionData.h"

#include <cstdint>
#include <string>

namespace Tavrel::K590::Map {

class Pedestal : public Tavrel::Engine::Behaviour, public Data::SessionPedestal {
public:
    explicit Pedestal(std::int32_t index) : index(index) {}

    // A free pedestal of a new session, shown.
    void Initialize();
    // A pedestal restored from the session's record, shown.
    void Initialize(const Data::PedestalData& pedestalData);
    void Hide() { Object().SetActive(false); }
    bool IsShown() const { return Object().ActiveSelf(); }

    bool IsAvailable() const { return isAvailable; }
    void SetIsAvailable(bool value);

    std::int32_t Index() const override { return index; }
    std::string TowerName() const override { return towerName; }
    Tavrel::Engine::Vector3 WorldPosition() const override { return Object().Position(); }

    // Raised when the pedestal becomes free or taken.
    Tavrel::Engine::Event<Pedestal&> OnAvailabilityChanged;

private:
    std::int32_t index;
    bool isAvailable = false;
    std::string towerName;
};

}  // namespace Tavrel::K590::Map
