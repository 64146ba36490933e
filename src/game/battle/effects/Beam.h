// A continuous line from a muzzle to its target's centre, with a looping muzzle flash and a looping
// impact. The tower keeps it pointed at the target every step; it hides itself, its flash and its
// impact once the target is dead.
#pragma once

#include "engine/random/Random.h"
#include "game/battle/effects/VFX.h"
#include "game/battle/enemy/EnemyController.h"

#include <vector>

namespace Tavrel::K590::VisualEffect {

class Beam : public VFX {
public:
    using EnemyController = Tavrel::K590::Enemy::EnemyController;

    // `frames` are the texture offsets the line flickers through, drawn from the cosmetic stream.
    Beam(VfxTemplate authored, std::vector<Tavrel::Engine::Vector2> frames, Tavrel::Engine::Random& cosmetic)
        : VFX(std::move(authored)), frames(std::move(frames)), cosmetic(cosmetic) {}

    EnemyController* Target() const { return target.Get(); }
    // A flash or impact of none keeps the one stored before.
    Beam* Show(Tavrel::Engine::Vector3 position, Tavrel::Engine::Vector3 localScale, EnemyController* enemy,
               MuzzleFlash* muzzleFlash, Impact* impact);
    void Hide() override;
    void LookAtTarget(Tavrel::Engine::Vector3 position);

    // The line as the front end draws it, in world space.
    Tavrel::Engine::Vector3 Start() const { return Object().Position(); }
    Tavrel::Engine::Vector3 End() const { return end; }
    float Width() const { return width; }
    Tavrel::Engine::Vector2 TextureOffset() const { return textureOffset; }
    MuzzleFlash* Flash() const { return muzzleFlash; }
    Impact* ImpactEffect() const { return impact; }

protected:
    virtual void AnimateBeam();
    void Update() override {}

    std::vector<Tavrel::Engine::Vector2> frames;
    Tavrel::Engine::Random& cosmetic;

private:
    Tavrel::Engine::Handle<EnemyController> target;
    MuzzleFlash* muzzleFlash = nullptr;
    Impact* impact = nullptr;
    Tavrel::Engine::Vector3 end;
    float width = 1.0f;
    Tavrel::Engine::Vector2 textureOffset;
};

// A beam with a second line, flickering on its own, along the same path.
class LightningBeam final : public Beam {
public:
    LightningBeam(VfxTemplate authored, std::vector<Tavrel::Engine::Vector2> frames,
                  std::vector<Tavrel::Engine::Vector2> supportFrames, Tavrel::Engine::Random& cosmetic)
        : Beam(std::move(authored), std::move(frames), cosmetic), supportFrames(std::move(supportFrames)) {}

    Tavrel::Engine::Vector2 SupportTextureOffset() const { return supportOffset; }

protected:
    void AnimateBeam() override;

private:
    std::vector<Tavrel::Engine::Vector2> supportFrames;
    Tavrel::Engine::Vector2 supportOffset;
};

}  // namespace Tavrel::K590::VisualEffect
