// Paths walked at a steady pace whatever the frame rate, tweens that stop from their own callbacks
// or with their object, and pools that hand objects out again.
#include "engine/scene/ObjectPool.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace Tavrel::Engine;

// Drives curves, tweens and the object pool through a real scene, with time moving only when a
// test advances a frame. Tweens are components: a test gives one its path or scales and its
// callbacks, calls Play with a duration in seconds, then steps frames and checks the object's
// transform or which callbacks ran. Pool tests count how often the template's factory runs, which
// tells a reused object from a new one.
TEST(CatmullRomPath, IsMeasuredByArcLength) {
    const CatmullRomPath straight({{0, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(straight.Length(), 10.0f, 1e-3f);
    EXPECT_NEAR(straight.PointAt(2.5f).x, 2.5f, 0.05f);

    const CatmullRomPath bend({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    // The spline passes through its four points, so it can't be shorter than the three straight
    // sides, 30 units; 25 is a loose lower bound.
    EXPECT_GT(bend.Length(), 25.0f);
    // Equal steps along the length are equal steps in space.
    const float step = bend.Length() / 50.0f;
    for (int i = 0; i < 50; ++i) {
        const float chord = Vector3::Distance(bend.PointAt(step * static_cast<float>(i)), bend.PointAt(step * static_cast<float>(i + 1)));
        // A chord is a little shorter than its arc where the path turns, hence the 5 percent
        // allowance.
        EXPECT_NEAR(chord, step, step * 0.05f) << i;
    }
    // Distances outside the path clamp to its first and last points.
    EXPECT_EQ(bend.PointAt(-1.0f), (Vector3{0, 0, 0}));
    EXPECT_EQ(bend.PointAt(1e9f), (Vector3{0, 0, 10}));
    const Vector3 heading = bend.DirectionAt(1.0f, 0.5f);
    EXPECT_NEAR(heading.x, 1.0f, 0.05f);
    // The very end must still give a unit direction, although no path lies beyond it.
    EXPECT_NEAR(bend.DirectionAt(bend.Length(), 1.0f).Length(), 1.0f, 1e-4f);
    EXPECT_THROW(CatmullRomPath({{0, 0, 0}}), std::invalid_argument);
}

class PathWalk : public testing::TestWithParam<float> {};

// A walk of 300 length units at 1 unit a second takes 300 s at 60, 30 or 7 frames a second.
TEST_P(PathWalk, EndsOnTimeAtAnyFrameRate) {
    const float framesPerSecond = GetParam();
    Scene scene;
    // The spans are unequal, 100 and 200 units, so giving each span the same time would make the
    // speed uneven.
    auto path = std::make_shared<CatmullRomPath>(std::vector<Vector3>{{0, 0, 0}, {100, 0, 0}, {300, 0, 0}});
    auto& walker = scene.CreateObject("enemy").AddComponent<PathTween>();
    walker.SetPath(path);
    bool done = false;
    walker.onComplete = [&] { done = true; };
    ASSERT_NEAR(path->Length(), 300.0f, 1e-2f);
    walker.Play(300.0f, &scene.Clocks().Create("Enemy"));
    const int frames = static_cast<int>(std::lround(300.0f * framesPerSecond));
    // Stops one frame short: at 7 frames a second, 2099 of the 2100 frames.
    for (int i = 0; i < frames - 1; ++i) scene.Frame(1.0f / framesPerSecond);
    EXPECT_FALSE(done);
    scene.Frame(1.0f / framesPerSecond);
    // The extra frame absorbs rounding in the summed frame times; the position must stay at the
    // end despite it.
    scene.Frame(1.0f / framesPerSecond);
    EXPECT_TRUE(done);
    EXPECT_NEAR(walker.Object().Position().x, 300.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PathWalk, testing::Values(60.0f, 30.0f, 7.0f));

TEST(Tween, RateAndAStoppedClock) {
    Scene scene;
    auto& grow = scene.CreateObject("boss").AddComponent<ScaleTween>();
    grow.SetScales({1, 1, 1}, {3, 3, 3});
    grow.Play(2.0f);
    scene.Clocks().Game().SetLocalTimeScale(0.0f);
    // Five seconds of frames, more than the tween's two, move nothing while the game clock is
    // stopped.
    for (int i = 0; i < 10; ++i) scene.Frame(0.5f);
    EXPECT_FLOAT_EQ(grow.Object().Scale().x, 1.0f);
    scene.Clocks().Game().SetLocalTimeScale(1.0f);
    grow.SetRate(2.0f);
    // Half a second at rate 2 is one of the tween's two seconds, so the scale is halfway from 1 to
    // 3.
    scene.Frame(0.5f);
    EXPECT_FLOAT_EQ(grow.Object().Scale().x, 2.0f);
}

TEST(Tween, KilledFromItsOwnCallbackOrGoneWithItsObject) {
    Scene scene;
    auto& first = scene.CreateObject("a").AddComponent<ScaleTween>();
    int updates = 0;
    bool completed = false;
    first.onUpdate = [&] {
        ++updates;
        first.Kill();
    };
    first.onComplete = [&] { completed = true; };
    first.Play(0.1f);
    // This frame outlasts the 0.1 s tween, so the update that kills it would otherwise also
    // complete it.
    scene.Frame(1.0f);
    scene.Frame(1.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(completed);

    auto& second = scene.CreateObject("b").AddComponent<ScaleTween>();
    // The tween's owner is destroyed while the tween is still inside its own update.
    second.onUpdate = [&] { scene.Destroy(second.Object()); };
    second.onComplete = [&] { completed = true; };
    second.Play(0.1f);
    scene.Frame(1.0f);
    scene.Frame(1.0f);
    EXPECT_FALSE(completed);
}

TEST(ObjectPool, HandsReleasedObjectsOutAgain) {
    Scene scene;
    ObjectPool pool(scene);
    int built = 0;
    pool.AddTemplate("Goblin", [&](Scene& s) -> GameObject& {
        ++built;
        return s.CreateObject("Goblin");
    });
    GameObject& first = pool.Spawn("Goblin");
    EXPECT_EQ(first.TemplateName(), "Goblin");
    pool.Release(first);
    // A second release must not list the object twice, or two later spawns would share it.
    pool.Release(first);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(pool.FreeCount("Goblin"), 1u);
    GameObject& again = pool.Spawn("Goblin");
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.ActiveSelf());
    pool.Prewarm("Goblin", 5);
    // One object from the first spawn and five from the prewarm, which found the free list empty.
    EXPECT_EQ(built, 6);
    EXPECT_EQ(pool.FreeCount("Goblin"), 5u);
    // A pooled object destroyed elsewhere is not handed out.
    scene.Destroy(pool.Spawn("Goblin"));
    // Spawning took one of the five; destroying that object puts nothing back.
    EXPECT_EQ(pool.FreeCount("Goblin"), 4u);
    EXPECT_THROW(pool.Spawn("Dragon"), std::invalid_argument);
}

}  // namespace
