// The day: the sun turns through the sky, the shadows soften at night and the screen takes a tint,
// starting from the current hour in UTC. Kept as plain values for the front end to draw.
#pragma once

#include "engine/device/DeviceClock.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Scene.h"

#include <cstdint>

namespace Tavrel::K590::Map {

class DayNightCycle : public Tavrel::Engine::Behaviour {
public:
    // `clock` advances the cycle (null: the real clock); the light's authored shadow strength.
    DayNightCycle(const Tavrel::Engine::DeviceClock& deviceClock, Tavrel::Engine::Clock* clock = nullptr,
                  float shadowStrength = 0.5f)
        : deviceClock(deviceClock), localClock(clock), authoredShadowStrength(shadowStrength) {}

    float DayDuration() const { return dayDuration; }
    void SetDayDuration(float seconds) { dayDuration = seconds > 0.0f ? seconds : dayDuration; }
    // Seconds into the cycle.
    float CurrentTime() const { return currentTime * dayDuration; }
    // Position in the cycle: 0 is midnight, 0.5 noon.
    float CyclePosition() const { return currentTime; }

    // What the front end draws.
    Tavrel::Engine::Vector3 LightRotation() const { return lightRotation; }
    float LightIntensity() const { return intensity; }
    float ShadowStrength() const { return shadowStrength; }
    std::uint8_t ColorizeAlpha() const { return colorizeAlpha; }

    // One step of the cycle as a frame does it: rotate, light, then advance by `deltaTime`.
    void Step(float deltaTime);

protected:
    void Start() override;
    void Update() override;

private:
    const Tavrel::Engine::DeviceClock& deviceClock;
    Tavrel::Engine::Clock* localClock;
    float authoredShadowStrength;
    float dayDuration = 86400.0f;
    float currentTime = 0.0f;
    Tavrel::Engine::Vector3 lightRotation;
    float intensity = 1.0f;
    float shadowStrength = 0.5f;
    std::uint8_t colorizeAlpha = 0;
};

}  // namespace Tavrel::K590::Map
