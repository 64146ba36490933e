// The camera shake's tremble each frame, counted down on the real clock and fading out if set to.
#include "game/battle/effects/CameraShake.h"

namespace Tavrel::K590::VisualEffect {

void CameraShake::Update() {
    if (remaining <= 0.0f) return;
    remaining -= GetScene().Clocks().Real().DeltaTime();
    if (remaining <= 0.0f) {
        offset = {};
        return;
    }
    const float fade = settings.fadeOut ? remaining / settings.duration : 1.0f;
    // A little randomness in each axis around a steady shake.
    auto axis = [&](float strength) { return strength * fade * cosmetic.Range(-1.0f, 1.0f); };
    offset = Tavrel::Engine::Vector3{axis(settings.strength.x), axis(settings.strength.y), axis(settings.strength.z)};
}

}  // namespace Tavrel::K590::VisualEffect
