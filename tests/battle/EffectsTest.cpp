// Effects: one hit per projectile flight, beams that put themselves away with their target, effects
// that end with their particles, and the explosion's timings.
#include "game/battle/effects/Beam.h"
#include "game/battle/effects/NuclearExplosion.h"
#include "game/battle/effects/Projectile.h"
#include "support/TestEnemies.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel;
using namespace K590::VisualEffect;
using K590::Enemy::EnemyController;
using Engine::Vector3;

// Gives each test a scene, enemies to aim at and a record of reported hits. Time moves only
// through Frames, so a test decides exactly how much of a flight has passed.
class EffectsTest : public testing::Test {
protected:
    void Frames(int count, float step = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) scene.Frame(step);
    }
    template <typename T, typename... Args>
    T& Make(Args&&... args) {
        // The object is switched off before its effect is added, so nothing is on show until a
        // test asks for it.
        auto& object = scene.CreateObject("effect");
        object.SetActive(false);
        return object.AddComponent<T>(std::forward<Args>(args)...);
    }

    // Declared before the enemies because they are built on it; it is also destroyed after them.
    Engine::Scene scene;
    K590Test::TestEnemies enemies{scene};
    Engine::Random cosmetic{9};
    std::vector<EnemyController*> hits;
    // Keeps whatever the projectile reports, null included, so a flight without a hit can be told
    // from one that reported nothing.
    Projectile::EnemyHit record = [this](EnemyController* enemy, Vector3) { hits.push_back(enemy); };
};

TEST_F(EffectsTest, AHomingProjectileArrivesWithinItsFlightTimeAndHitsOnce) {
    auto& target = enemies.Make({10, 0, 0});
    auto& projectile = Make<Projectile>();
    ASSERT_EQ(projectile.Show({0, 0, 0}, &target, 1.0f, record), &projectile);
    // 29 frames are 0.483 s and 31 are 0.517 s, so the hit falls at about half a second, well
    // within the 1.0 passed to Show.
    Frames(29);
    EXPECT_TRUE(hits.empty());
    Frames(2);
    EXPECT_EQ(hits, std::vector<EnemyController*>{&target});
    EXPECT_FALSE(projectile.IsActive());
    // Another second passes to show that an arrived projectile does not report again.
    Frames(60);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(EffectsTest, AProjectileWhoseTargetDiesInFlightReportsNoHit) {
    auto& target = enemies.Make({10, 0, 0});
    auto& projectile = Make<Projectile>();
    projectile.Show({0, 0, 0}, &target, 1.0f, record);
    Frames(10);
    target.ReceiveDamage(target.MaximumHP());
    Frames(1);
    // The callback still runs, once, with null in place of the enemy. Code that receives hits must
    // expect that.
    EXPECT_EQ(hits, std::vector<EnemyController*>{nullptr});
    EXPECT_FALSE(projectile.IsActive());
    // Nothing is shot at the dead.
    EXPECT_EQ(projectile.Show({0, 0, 0}, &target, 1.0f, record), nullptr);
}

TEST_F(EffectsTest, AProjectileLaunchedInsideItsTargetHitsAtOnce) {
    auto& target = enemies.Make({0, 0, 0});
    auto& projectile = Make<Projectile>();
    projectile.Show(target.Center(), &target, 1.0f, record);
    // No frame has run: the hit is reported from within Show, so whatever the callback uses must
    // be ready before the call.
    EXPECT_EQ(hits, std::vector<EnemyController*>{&target});
}

TEST_F(EffectsTest, AProjectileToAPointLandsThereOnTime) {
    auto& projectile = Make<Projectile>();
    std::vector<Vector3> landed;
    projectile.Show({0, 0, 0}, Vector3{0, 0, 6}, 0.5f, [&](Vector3 point) { landed.push_back(point); });
    // 14 frames are 0.233 s and 16 are 0.267 s, which puts the landing at about a quarter of a
    // second.
    Frames(14);
    EXPECT_TRUE(landed.empty());
    Frames(2);
    ASSERT_EQ(landed.size(), 1u);
    // Compared exactly: the reported point is the one asked for and not where the last step
    // happened to end.
    EXPECT_EQ(landed[0], (Vector3{0, 0, 6}));
    EXPECT_FALSE(projectile.IsActive());
}

TEST_F(EffectsTest, ABeamHidesItselfItsFlashAndItsImpactWhenTheTargetDies) {
    auto& target = enemies.Make({5, 0, 0});
    auto& flash = Make<MuzzleFlash>(VfxTemplate{"flash", true, 0.2f, false});
    auto& impact = Make<Impact>(VfxTemplate{"impact", true, 0.2f, false});
    auto& beam = Make<Beam>(VfxTemplate{"beam", false}, std::vector<Engine::Vector2>{{0, 0.25f}, {0, 0.5f}}, cosmetic);
    ASSERT_EQ(beam.Show({0, 1, 0}, {0.3f, 1, 1}, &target, &flash, &impact), &beam);
    // The flash was shown by the beam, not by the test, and it loops because the beam asked for
    // that.
    EXPECT_TRUE(flash.IsActive() && flash.IsLooping());
    EXPECT_TRUE(impact.IsActive());
    EXPECT_EQ(beam.End(), target.Center());
    EXPECT_FLOAT_EQ(beam.Width(), 0.3f);
    // One second is five times the flash's 0.2 s, so a flash that did not loop would be gone by
    // now.
    Frames(60);
    EXPECT_TRUE(flash.IsActive()) << "a looping flash stays while the beam lasts";

    // Shown again without a flash and an impact: the stored ones stay.
    beam.Show({0, 1, 0}, {0.3f, 1, 1}, &target, nullptr, nullptr);
    EXPECT_EQ(beam.Flash(), &flash);
    EXPECT_EQ(beam.ImpactEffect(), &impact);

    target.ReceiveDamage(target.MaximumHP());
    // No frame runs between the death and the checks, so the beam and both its companions have to
    // be gone by the time this call returns.
    beam.LookAtTarget({0, 1, 0});
    EXPECT_FALSE(beam.IsActive());
    EXPECT_FALSE(flash.IsActive());
    EXPECT_FALSE(impact.IsActive());
}

// An empty list of frames is valid input and must not be indexed; the offset then stays at zero.
TEST_F(EffectsTest, WithoutFramesTheBeamKeepsItsTextureOffset) {
    auto& target = enemies.Make({5, 0, 0});
    auto& beam = Make<Beam>(VfxTemplate{"beam", false}, std::vector<Engine::Vector2>{}, cosmetic);
    beam.Show({0, 1, 0}, {1, 1, 1}, &target, nullptr, nullptr);
    EXPECT_EQ(beam.TextureOffset(), (Engine::Vector2{}));
}

TEST_F(EffectsTest, EffectsEndWithTheirParticlesUnlessTheyLoop) {
    auto& once = Make<Impact>(VfxTemplate{"hit", true, 0.5f, false});
    auto& looping = Make<Impact>(VfxTemplate{"fire", true, 0.5f, false});
    auto& bare = Make<Impact>(VfxTemplate{"mark", false, 0.5f, false});
    once.Show({0, 0, 0});
    looping.Show({0, 0, 0}, true);
    bare.Show({0, 0, 0}, true);
    EXPECT_FALSE(bare.IsActive()) << "looping needs particles";
    // 31 frames are 0.517 s, just past the 0.5 s of the particles. The looping effect outlasts
    // them and goes only when hidden.
    Frames(31);
    EXPECT_FALSE(once.IsActive());
    EXPECT_TRUE(looping.IsActive());
    looping.Hide();
    EXPECT_FALSE(looping.IsActive());
}

TEST_F(EffectsTest, TheExplosionScrollsItsWaveAndClosesItsVignette) {
    auto& explosion = Make<NuclearExplosion>(VfxTemplate{"nuke", true, 30.0f, false});
    explosion.ShowAt({0, 0, 0});
    EXPECT_TRUE(explosion.IsVignetteOn());
    // Ten steps of 0.1 s are one second: 0.5 + 0.01 = 0.51.
    Frames(10, 0.1f);
    EXPECT_NEAR(explosion.WaveOffset().x, 0.51f, 1e-4f);
    // Brings the time to 2.1 s, by which the vignette has closed and the wave has reached its
    // final scale.
    Frames(11, 0.1f);
    EXPECT_FALSE(explosion.IsVignetteOn());
    EXPECT_FLOAT_EQ(explosion.WaveScale(), NuclearExplosion::kEndScale);
    // 0.5 to 0.6875 at 0.01 a second: back to the start after about 18.75 s.
    Frames(166, 0.1f);
    EXPECT_GT(explosion.WaveOffset().x, 0.68f);
    // The steps before this add up to 18.7 s, an offset of about 0.687. These two make it 18.9 s,
    // past the turn at 18.75 s, so the offset is back near 0.5.
    Frames(2, 0.1f);
    EXPECT_LT(explosion.WaveOffset().x, 0.51f);
}

}  // namespace
