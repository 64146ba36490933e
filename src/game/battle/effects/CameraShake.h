// The camera shake: for a moment the camera's position (or rotation) trembles, fading out.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"

namespace Tavrel::K590::VisualEffect {

// Shakes the camera's position or rotation; the front end adds Offset() to its view.
class CameraShake final : public Tavrel::Engine::Behaviour {
public:
    struct Settings {
        bool shakeRotation = false;
        float duration = 0.15f;
        Tavrel::Engine::Vector3 strength{1.0f, 1.0f, 1.0f};
        int vibrato = 50;
        float randomness = 90.0f;
        bool fadeOut = true;
    };

    CameraShake(Settings settings, Tavrel::Engine::Random& cosmetic) : settings(settings), cosmetic(cosmetic) {}

    void Shake() { remaining = settings.duration; }
    void Shake(const Settings& once) {
        settings = once;
        Shake();
    }
    bool IsShaking() const { return remaining > 0.0f; }
    Tavrel::Engine::Vector3 Offset() const { return offset; }
    bool ShakesRotation() const { return settings.shakeRotation; }

protected:
    void Update() override;

private:
    Settings settings;
    Tavrel::Engine::Random& cosmetic;
    float remaining = 0.0f;
    Tavrel::Engine::Vector3 offset;
};

}  // namespace Tavrel::K590::VisualEffect
