// Visual effects as state the front end draws: each is a behaviour on its own object, free for reuse
// exactly when that object is inactive. Showing activates it; hiding, or the end of a non-looping
// effect's particles, deactivates it. Effects never deal damage: projectiles call their owner back.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Scene.h"

#include <string>

namespace Tavrel::K590::VisualEffect {

// How an effect's template is authored: whether it has particles, how long they play, whether they
// loop. A non-looping effect with particles puts itself away when they end.
struct VfxTemplate {
    std::string name;
    bool hasParticles = true;
    float particleDuration = 0.5f;
    bool loop = false;
    // A shock: its particles come off the body of the enemy it is shown on.
    bool wrapsEnemy = false;
};

class VFX : public Tavrel::Engine::Behaviour {
public:
    explicit VFX(VfxTemplate authored = {}) : authored(std::move(authored)), loop(this->authored.loop), duration(this->authored.particleDuration) {}

    const VfxTemplate& Template() const { return authored; }
    bool IsActive() const { return Object().ActiveSelf(); }
    bool HasParticles() const { return authored.hasParticles; }
    bool IsLooping() const { return loop; }
    float ParticleDuration() const { return duration; }
    // Seconds of game time since the effect was last shown, for the front end's animation.
    float Age() const { return age; }

    void Show() { Active(); }
    void Show(Tavrel::Engine::Vector3 position);
    void Show(Tavrel::Engine::Vector3 position, bool looping);
    void Show(Tavrel::Engine::Vector3 position, Tavrel::Engine::Vector3 localScale);
    void Show(Tavrel::Engine::Vector3 position, Tavrel::Engine::Vector3 localScale, bool looping);
    void Show(Tavrel::Engine::Vector3 position, Tavrel::Engine::Vector3 localScale, float particleDuration);
    virtual void Hide();

protected:
    void Active();
    void Update() override;

    VfxTemplate authored;

private:
    bool loop;
    float duration;
    float age = 0.0f;
};

class Impact : public VFX {
public:
    using VFX::VFX;
};

class MuzzleFlash : public Impact {
public:
    using Impact::Impact;
};

// Particles wrapped around an enemy's body; the front end draws them on the enemy it names.
class Shock : public Impact {
public:
    using Impact::Impact;
    void ShowOn(const std::string& enemyName, Tavrel::Engine::Vector3 position) {
        wrapped = enemyName;
        Show(position);
    }
    const std::string& Wrapped() const { return wrapped; }

private:
    std::string wrapped;
};

class Aura : public VFX {
public:
    using VFX::VFX;
};

}  // namespace Tavrel::K590::VisualEffect
