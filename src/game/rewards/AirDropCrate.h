// A crate the aircraft drops over the map: hidden until dropped, then it appears at its start
// position, spins a full turn every 20 seconds and flies its waypoint path. A tap opens it (its
// `onClick`); at the path's end it flies off unopened. Either way it hides, and hiding tells the
// game manager to draw the next drop times.
#pragma once

#include "engine/geometry/Shapes.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/data/boosters/AirDropFlight.h"

#include <functional>
#include <memory>

namespace Tavrel::K590::Rewards {

class AirDropCrate : public Tavrel::Engine::Behaviour {
public:
    // Degrees a second about the vertical axis: one turn in 20 seconds.
    static constexpr float kSpinDegreesPerSecond = 360.0f / 20.0f;
    // The radius, in world units, within which a pointer ray picks the crate.
    static constexpr float kPickRadius = 1.2f;

    explicit AirDropCrate(Data::Boosters::AirDropFlight flight);

    // Shows the crate at its start and sends it along its path; a tap runs `click`.
    void Show(std::function<void()> click);
    // Runs `onClick` (when set) and hides.
    void Tap();
    // Back to the start, `onClick` cleared, hidden; the hide action runs. Nothing when hidden already.
    void Hide();
    bool IsShown() const { return shown; }

    const Data::Boosters::AirDropFlight& Flight() const { return flight; }
    // The spin about the vertical axis, degrees (the flight turns the object itself towards its way).
    float Spin() const { return spin; }
    // True when `ray` passes within the pick radius of the shown crate.
    bool IsHitBy(const Tavrel::Engine::Ray& ray) const;

    std::function<void()> onClick;
    // Run every time the crate hides.
    std::function<void()> onHide;

protected:
    void Awake() override;
    void Update() override;

private:
    Data::Boosters::AirDropFlight flight;
    std::shared_ptr<const Tavrel::Engine::CatmullRomPath> path;
    Tavrel::Engine::PathTween* tween = nullptr;
    float spin = 0.0f;
    bool shown = false;
};

}  // namespace Tavrel::K590::Rewards
