// The nuclear explosion: a shock wave that grows over its duration with a scrolling texture, and a
// screen vignette that opens from the centre and is gone after two seconds.
#pragma once

#include "game/battle/effects/VFX.h"

namespace Tavrel::K590::VisualEffect {

class NuclearExplosion final : public Impact {
public:
    static constexpr float kStartScale = 10.0f;
    static constexpr float kEndScale = 200.0f;

    explicit NuclearExplosion(VfxTemplate authored = {}, float duration = 2.0f)
        : Impact(std::move(authored)), duration(duration) {}

    void ShowAt(Tavrel::Engine::Vector3 position);

    float WaveScale() const { return waveScale; }
    Tavrel::Engine::Vector2 WaveOffset() const { return offset; }
    bool IsVignetteOn() const { return vignetteOn; }
    float VignetteRadius() const { return vignetteRadius; }

    Tavrel::Engine::Vector2 shockWaveOffset{0.5f, 0.875f};
    Tavrel::Engine::Vector2 shockWaveMaxOffset{0.6875f, 0.875f};

protected:
    void Update() override;
    void OnDisable() override { vignetteOn = false; }

private:
    float duration;
    float elapsed = 0.0f;
    float waveScale = kStartScale;
    Tavrel::Engine::Vector2 offset;
    bool vignetteOn = false;
    float vignetteRadius = 0.0f;
};

}  // namespace Tavrel::K590::VisualEffect
