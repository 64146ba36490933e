// Showing and hiding an effect, and its particles' age putting it away when they end.
#include "game/battle/effects/VFX.h"

namespace Tavrel::K590::VisualEffect {

void VFX::Active() {
    age = 0.0f;
    Object().SetActive(true);
}

void VFX::Show(Tavrel::Engine::Vector3 position) {
    Object().SetPosition(position);
    Active();
}

void VFX::Show(Tavrel::Engine::Vector3 position, bool looping) {
    if (!HasParticles()) return;
    Object().SetPosition(position);
    loop = looping;
    Active();
}

void VFX::Show(Tavrel::Engine::Vector3 position, Tavrel::Engine::Vector3 localScale) {
    Object().SetPosition(position);
    Object().SetScale(localScale);
    Active();
}

void VFX::Show(Tavrel::Engine::Vector3 position, Tavrel::Engine::Vector3 localScale, bool looping) {
    if (!HasParticles()) return;
    Object().SetPosition(position);
    Object().SetScale(localScale);
    loop = looping;
    Active();
}

void VFX::Show(Tavrel::Engine::Vector3 position, Tavrel::Engine::Vector3 localScale, float particleDuration) {
    if (!HasParticles()) return;
    Object().SetPosition(position);
    Object().SetScale(localScale);
    duration = particleDuration;
    Active();
}

void VFX::Hide() { Object().SetActive(false); }

void VFX::Update() {
    age += GetScene().Clocks().Game().DeltaTime();
    // The template's setting: particles that end put their effect away.
    if (HasParticles() && !loop && age >= duration) Object().SetActive(false);
}

}  // namespace Tavrel::K590::VisualEffect
