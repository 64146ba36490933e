// An air-drop crate at work: its flight along the path, its spin, the tap that opens it, the hiding,
// and the pointer's pick.
#include "game/rewards/AirDropCrate.h"

#include "engine/geometry/Shapes.h"

#include <cmath>

namespace Tavrel::K590::Rewards {

AirDropCrate::AirDropCrate(Data::Boosters::AirDropFlight flight_) : flight(std::move(flight_)) {
    std::vector<Tavrel::Engine::Vector3> points{flight.startPosition};
    points.insert(points.end(), flight.path.begin(), flight.path.end());
    if (points.size() < 2) points.push_back(flight.startPosition);
    path = std::make_shared<const Tavrel::Engine::CatmullRomPath>(std::move(points));
}

void AirDropCrate::Awake() {
    tween = &Object().AddComponent<Tavrel::Engine::PathTween>();
    tween->SetPath(path);
    tween->onComplete = [this] { Hide(); };
    Object().SetPosition(flight.startPosition);
}

void AirDropCrate::Show(std::function<void()> click) {
    onClick = std::move(click);
    shown = true;
    spin = 0.0f;
    Object().SetActive(true);
    Object().SetPosition(flight.startPosition);
    tween->Play(flight.duration);
}

void AirDropCrate::Tap() {
    if (!shown) return;
    // The handler is taken first: it may show dialogs that hide the crate again.
    auto click = std::move(onClick);
    onClick = nullptr;
    if (click) click();
    Hide();
}

void AirDropCrate::Hide() {
    if (!shown) return;
    shown = false;
    onClick = nullptr;
    tween->Kill();
    Object().SetPosition(flight.startPosition);
    Object().SetActive(false);
    if (onHide) onHide();
}

void AirDropCrate::Update() {
    if (!shown) return;
    spin = std::fmod(spin + GetScene().Clocks().Game().DeltaTime() * kSpinDegreesPerSecond, 360.0f);
}

bool AirDropCrate::IsHitBy(const Tavrel::Engine::Ray& ray) const {
    if (!shown) return false;
    return Tavrel::Engine::Intersect(ray, Tavrel::Engine::Sphere{Object().Position(), kPickRadius}).has_value();
}

}  // namespace Tavrel::K590::Rewards
