// Tweens playing on their clock to the end, and the path tween's walk along its path.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace Tavrel::Engine {

void Tween::Play(float playDuration, Clock* playClock) {
    clock = playClock;
    duration = std::max(playDuration, 0.0f);
    elapsed = 0.0;
    playing = true;
    paused = false;
    Apply(0.0f);
}

void Tween::Kill() { playing = false; }

void Tween::Update() {
    if (!playing || paused) return;
    const Clock& source = clock ? *clock : GetScene().Clocks().Game();
    elapsed = std::min(elapsed + static_cast<double>(source.DeltaTime() * rate), duration);
    Apply(Progress());
    if (onUpdate) onUpdate();
    // The callback may have killed the tween, or destroyed its object.
    if (!playing || Object().IsDestroyed()) return;
    // Within a microsecond counts as the end, so float frame steps land on it.
    if (elapsed + 1e-6 >= duration) {
        playing = false;
        if (onComplete) onComplete();
    }
}

void PathTween::Apply(float progress) {
    if (!path) return;
    const float distance = progress * path->Length();
    Object().SetPosition(path->PointAt(distance));
    const Vector3 direction = path->DirectionAt(distance, lookAhead * path->Length());
    // Heading about the vertical axis, in degrees.
    const float yaw = std::atan2(direction.x, direction.z) * 57.29578f;
    Object().SetEulerAngles({0.0f, yaw, 0.0f});
}

}  // namespace Tavrel::Engine
