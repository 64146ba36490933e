// A beam kept on its target with its flash and impact, hidden once the target dies, and the flicker of
// its lines.
#include "game/battle/effects/Beam.h"

#include "game/common/extensions/ListExtensions.h"

namespace Tavrel::K590::VisualEffect {

using Tavrel::Engine::Vector3;

// Returns null both when the enemy is already missing or dead and when LookAtTarget hides the beam
// again during this call, so a caller may keep the pointer only if it is not null.
Beam* Beam::Show(Vector3 position, Vector3 localScale, EnemyController* enemy, MuzzleFlash* flash, Impact* hit) {
    if (enemy == nullptr || enemy->IsDead()) return nullptr;
    target = enemy->HandleOf(enemy);
    VFX::Show(position, localScale);
    width = localScale.x;
    if (flash != nullptr) muzzleFlash = flash;
    if (hit != nullptr) impact = hit;
    LookAtTarget(position);
    return IsActive() ? this : nullptr;
}

void Beam::Hide() {
    if (muzzleFlash) muzzleFlash->Hide();
    if (impact) impact->Hide();
    // With no target left, a later LookAtTarget lands in Hide again. Moving the end onto the start
    // leaves a line of zero length.
    target.Reset();
    end = Object().Position();
    VFX::Hide();
}

void Beam::LookAtTarget(Vector3 position) {
    EnemyController* enemy = target.Get();
    if (enemy == nullptr || enemy->IsDead()) {
        Hide();
        return;
    }
    // Flash and impact are shown as looping, so their own Update does not put them away when their
    // particles' time is up.
    if (muzzleFlash) muzzleFlash->Show(position, true);
    Object().SetPosition(position);
    const Vector3 centre = enemy->Center();
    if (impact) impact->Show(centre, true);
    end = centre;
    AnimateBeam();
}

void Beam::AnimateBeam() {
    if (!frames.empty()) textureOffset = Tavrel::Common::Extensions::Random(&frames, cosmetic);
}

void LightningBeam::AnimateBeam() {
    Beam::AnimateBeam();
    if (!supportFrames.empty()) supportOffset = Tavrel::Common::Extensions::Random(&supportFrames, cosmetic);
}

}  // namespace Tavrel::K590::VisualEffect
