// Shapes and their overlaps, box queries, pointer picking, and triggers that report entries and exits
// in a fixed order.
#include "engine/geometry/Collision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Tavrel::Engine;

TEST(Shapes, OverlapsOfEveryPair) {
    struct Case {
        Shape a;
        Shape b;
        bool overlap;
    };
    // A box is given by its centre and half its size, so this one reaches from -1 to 1 on each
    // axis.
    const Box unit{{0, 0, 0}, {1, 1, 1}};
    // Some distances worked out: the sphere at (2, 2, 0) is √2 from the box's nearest edge, more
    // than its radius of 1. The flat capsule at height 3 with radius 2 just reaches the box top at
    // 1. For the last two upright cases the nearest box edge lies at (0.8, 4.6) and (1.0, 4.8), so
    // √(0.8² + 0.6²) = 1 and √(1² + 0.8²) = 1.28 from the capsule's upper end. The latter misses
    // although the bounds meet.
    for (const Case& c : {Case{unit, Box{{2, 0, 0}, {1, 1, 1}}, true},  // touching counts
                          Case{unit, Box{{2.01f, 0, 0}, {1, 1, 1}}, false},
                          Case{unit, Sphere{{2, 0, 0}, 1.0f}, true}, Case{unit, Sphere{{2, 2, 0}, 1.0f}, false},
                          Case{Sphere{{0, 0, 0}, 1}, Sphere{{1.5f, 0, 0}, 0.5f}, true},
                          Case{Capsule{{-5, 3, 0}, {5, 3, 0}, 2.0f}, unit, true},
                          Case{Capsule{{-5, 3.5f, 0}, {5, 3.5f, 0}, 2.0f}, unit, false},
                          Case{Capsule{{0, 0, -5}, {0, 0, 5}, 0.5f}, Capsule{{-5, 0.9f, 0}, {5, 0.9f, 0}, 0.5f}, true},
                          Case{Sphere{{0, 0, 6}, 1.0f}, Capsule{{0, 0, -5}, {0, 0, 5}, 0.5f}, true},
                          // Upright capsules, as range volumes are.
                          Case{Capsule{{0, -2, 0}, {0, 4, 0}, 1.0f}, Box{{1.5f, 0, 0}, {1, 1, 1}}, true},
                          Case{Capsule{{0, -2, 0}, {0, 4, 0}, 1.0f}, Box{{0, 6.5f, 0}, {1, 1, 1}}, false},
                          Case{Capsule{{0, -2, 0}, {0, 4, 0}, 1.0f}, Box{{1.8f, 5.6f, 0}, {1, 1, 1}}, true},
                          Case{Capsule{{0, -2, 0}, {0, 4, 0}, 1.0f}, Box{{2.0f, 5.8f, 0}, {1, 1, 1}}, false}}) {
        EXPECT_EQ(Overlaps(c.a, c.b), c.overlap);
        // The answer must not depend on the order of the shapes, though each pair of kinds may be
        // handled by code written for one order.
        EXPECT_EQ(Overlaps(c.b, c.a), c.overlap);
        // The refresh's shortcut, taken once the bounds are found to meet, answers alike.
        if (BoundsOf(c.a).Intersects(BoundsOf(c.b))) {
            EXPECT_EQ(OverlapsWhereBoundsMeet(c.a, c.b), c.overlap);
            EXPECT_EQ(OverlapsWhereBoundsMeet(c.b, c.a), c.overlap);
        }
    }
}

TEST(Shapes, RaysMeetTheNearestSurface) {
    const Ray down{{0, 10, 0}, {0, -1, 0}};
    // The result is the distance to the surface: from height 10 down to the box top at 1 is 9, and
    // down to the sphere top at 2 is 8. No value means a miss.
    EXPECT_NEAR(*Intersect(down, Box{{0, 0, 0}, {1, 1, 1}}), 9.0f, 1e-5f);
    EXPECT_NEAR(*Intersect(down, Sphere{{0, 0, 0}, 2.0f}), 8.0f, 1e-5f);
    EXPECT_FALSE(Intersect(down, Box{{5, 0, 0}, {1, 1, 1}}));
    // The sphere lies behind the start of this upward ray, and a hit behind the start does not
    // count.
    EXPECT_FALSE(Intersect(Ray{{0, 10, 0}, {0, 1, 0}}, Sphere{{0, 0, 0}, 2.0f}));
}

class CollisionTest : public testing::Test {
protected:
    // The box is given relative to its object, so the collider is a cube of side 1 centred on the
    // position passed in.
    Collider& Make(const std::string& name, Vector3 position) {
        auto& object = scene.CreateObject(name);
        object.SetPosition(position);
        return object.AddComponent<Collider>(Box{{0, 0, 0}, {0.5f, 0.5f, 0.5f}});
    }

    std::vector<std::string> events;
    Scene scene;
};

TEST_F(CollisionTest, BoxQueriesAndPickingFollowTheObjects) {
    auto& near = Make("near", {0, 0, 0});
    auto& far = Make("far", {0, 0, 10});
    // A size of 3 reaches 1.5 to each side; the far cube starts at 9.5 and stays out.
    EXPECT_EQ(CollisionWorld::Instance(scene)->QueryBox(Box::FromCenterSize({0, 0, 0}, {3, 3, 3})),
              (std::vector<Collider*>{&near}));
    // No frame runs between the move and the query, so the query itself has to pick up new
    // positions. The far cube now spans 0.5 to 1.5 along z.
    far.Object().SetPosition({0, 0, 1});
    EXPECT_EQ(CollisionWorld::Instance(scene)->QueryBox(Box::FromCenterSize({0, 0, 0}, {3, 3, 3})),
              (std::vector<Collider*>{&near, &far}));
    const auto hit = CollisionWorld::Instance(scene)->Raycast(Ray{{0, 0, 10}, {0, 0, -1}});
    ASSERT_TRUE(hit);
    // Coming from z = 10, the ray meets the far cube at 1.5 before the near one at 0.5, so the
    // nearest hit wins and not the first collider made.
    EXPECT_EQ(hit->collider, &far);
    // Switching an object off takes it out of the queries at once, again without a frame.
    near.Object().SetActive(false);
    EXPECT_EQ(CollisionWorld::Instance(scene)->QueryBox(Box::FromCenterSize({0, 0, 0}, {3, 3, 3})),
              (std::vector<Collider*>{&far}));
}

TEST_F(CollisionTest, TriggersReportEntriesAndExitsInColliderOrder) {
    auto& a = Make("a", {10, 0, 0});
    auto& b = Make("b", {12, 0, 0});
    auto& range = scene.CreateObject("tower").AddComponent<TriggerVolume>(Sphere{{0, 0, 0}, 3.0f});
    auto enter = range.OnEnter.Subscribe([&](Collider& c) { events.push_back("enter " + c.Object().Name()); });
    auto exit = range.OnExit.Subscribe([&](Collider& c) { events.push_back("exit " + c.Object().Name()); });
    // Both cubes start well beyond the radius of 3, so the first frame reports nothing.
    scene.Frame(0.1f);
    EXPECT_TRUE(events.empty());
    // b is moved first and ends up closer to the centre, yet "enter a" comes first. The order is
    // that of the colliders, not of movement or distance.
    b.Object().SetPosition({1, 0, 0});
    a.Object().SetPosition({2, 0, 0});
    scene.Frame(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"enter a", "enter b"}));
    events.clear();
    a.Object().SetPosition({10, 0, 0});
    b.Object().SetActive(false);
    scene.Frame(0.1f);
    // Moved out, and switched off inside: both leave.
    EXPECT_EQ(events, (std::vector<std::string>{"exit a", "exit b"}));
    EXPECT_TRUE(range.Inside().empty());
}

TEST_F(CollisionTest, AVolumeSwitchedOnReportsWhatIsAlreadyInside) {
    Make("inside", {0, 0, 0});
    auto& range = scene.CreateObject("tower").AddComponent<TriggerVolume>(Sphere{{0, 0, 0}, 3.0f});
    auto enter = range.OnEnter.Subscribe([&](Collider& c) { events.push_back("enter " + c.Object().Name()); });
    scene.Frame(0.1f);
    // Switched off, the volume forgets what it held. Once it is back on, the cube that never moved
    // counts as a new entry, hence the second event.
    range.SetEnabled(false);
    scene.Frame(0.1f);
    range.SetEnabled(true);
    scene.Frame(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"enter inside", "enter inside"}));
}

TEST_F(CollisionTest, AnObjectDestroyedInsideLeavesQuietly) {
    auto& victim = Make("victim", {0, 0, 0});
    auto& range = scene.CreateObject("tower").AddComponent<TriggerVolume>(Sphere{{0, 0, 0}, 3.0f});
    auto exit = range.OnExit.Subscribe([&](Collider& c) { events.push_back("exit " + c.Object().Name()); });
    scene.Frame(0.1f);
    // The reference to the victim must not be used from here on.
    scene.Destroy(victim.Object());
    scene.Frame(0.1f);
    // Listeners are handed a reference to the collider, and here there is none left to give, so
    // the body is dropped without an exit event.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(range.Inside().empty());
}

}  // namespace

namespace {

// Many bodies (the last case enough for the refresh to sort them along x), some at no finite place, some of
// other widths and shapes: every volume holds exactly those a test of every pair finds, in collider order.
TEST(Triggers, AmongManyBodiesAVolumeHoldsExactlyThoseItOverlaps) {
    struct Case {
        int bodies;
        float spread;
    };
    // Each case pairs a number of bodies with the width they are spread over along x.
    for (const Case c : {Case{40, 30.0f}, Case{150, 60.0f}, Case{400, 200.0f}, Case{600, 240.0f}}) {
        SCOPED_TRACE(c.bodies);
        Scene scene;
        std::vector<Collider*> bodies;
        for (int i = 0; i < c.bodies; ++i) {
            auto& object = scene.CreateObject("body");
            // Steps of 7.37 wrap around the spread and are centred on zero, so body 5 of the first
            // case lands at 36.85 - 30 - 15 = -8.15. The order along x thus differs from the order
            // of creation, and a result left in sorted order would fail.
            const float x = std::fmod(static_cast<float>(i) * 7.37f, c.spread) - c.spread * 0.5f;
            object.SetPosition({x, 0.0f, static_cast<float>(i % 9) - 4.0f});
            if (i % 50 == 7) object.SetPosition({std::numeric_limits<float>::infinity(), 0.0f, 0.0f});
            // NaN compares false with everything, which can break the ordering a sort relies on.
            // Such bodies must not disturb the results of the others.
            if (i % 50 == 8) object.SetPosition({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f});
            Shape shape = Box{{0.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.5f}};
            // Eight units wide, so it can overlap a volume from a centre well away from it. A
            // search that assumed equal widths would miss it.
            if (i % 11 == 3) shape = Box{{0.0f, 0.5f, 0.0f}, {4.0f, 0.5f, 0.5f}};
            // Comes last and so wins where both rules apply, as for body 135.
            if (i % 13 == 5) shape = Sphere{{0.0f, 0.5f, 0.0f}, 1.5f};
            bodies.push_back(&object.AddComponent<Collider>(shape));
        }
        std::vector<TriggerVolume*> volumes;
        for (int i = 0; i < 12; ++i) {
            auto& tower = scene.CreateObject("tower");
            // Twelve towers stand evenly from the left end of the spread; for a spread of 30 they
            // are 2.5 apart, from -15 to 12.5.
            tower.SetPosition({-c.spread * 0.5f + c.spread * static_cast<float>(i) / 12.0f, 0.0f, 1.0f});
            volumes.push_back(&tower.AddComponent<TriggerVolume>(Capsule{{0.0f, -5.0f, 0.0f}, {0.0f, 5.0f, 0.0f}, 2.0f + static_cast<float>(i % 4)}));
        }
        // Called directly in place of running a frame; it fills the volumes' lists that are read
        // below.
        CollisionWorld::Instance(scene)->Refresh();
        std::size_t held = 0;
        for (TriggerVolume* volume : volumes) {
            // Tests every pair in creation order, so the comparison checks the order of the list
            // as well as its content.
            std::vector<Collider*> expected;
            for (Collider* body : bodies) {
                if (Overlaps(volume->WorldShape(), body->WorldShape())) expected.push_back(body);
            }
            std::vector<Collider*> inside;
            for (const auto& handle : volume->Inside()) inside.push_back(handle.Get());
            EXPECT_EQ(inside, expected);
            held += inside.size();
        }
        // Guards against an empty success: on average each volume must hold more than one body, or
        // the lists compared could all have been empty.
        EXPECT_GT(held, volumes.size());
    }
}

}  // namespace
