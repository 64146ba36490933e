// The nuclear explosion's growing shock wave, its scrolling texture and its opening vignette.
#include "game/battle/effects/NuclearExplosion.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::K590::VisualEffect {

namespace {
// Slow at both ends, with the two halves meeting at 0.5: a t of 0.25 gives 0.125 and 0.75 gives
// 0.875.
float InOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f; }
}  // namespace

void NuclearExplosion::ShowAt(Tavrel::Engine::Vector3 position) {
    waveScale = kStartScale;
    elapsed = 0.0f;
    offset = shockWaveOffset;
    vignetteOn = true;
    vignetteRadius = 0.0f;
    VFX::Show(position);
}

void NuclearExplosion::Update() {
    const float delta = GetScene().Clocks().Game().DeltaTime();
    elapsed += delta;
    // The cap at 1 holds the wave at kEndScale once the duration is over. At a quarter of it the
    // scale is 10 + 190 × 0.125 = 33.75.
    waveScale = kStartScale + (kEndScale - kStartScale) * InOutQuad(std::min(elapsed / duration, 1.0f));
    offset.x += delta / 100.0f;
    // Scrolls 0.01 a second, so 0.5 passes 0.6875 after about 18.75 seconds and starts over.
    if (offset.x > shockWaveMaxOffset.x) offset = shockWaveOffset;
    if (vignetteOn) {
        vignetteRadius += delta * 0.5f;
        if (vignetteRadius >= 1.0f) vignetteOn = false;
    }
    VFX::Update();
}

}  // namespace Tavrel::K590::VisualEffect
