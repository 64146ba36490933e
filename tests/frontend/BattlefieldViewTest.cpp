// The battlefield's world-to-screen mapping: uniform scale, centred in the screen area, the far side
// of the world at the top, shake as a pixel offset, and a way back for taps.
#include "frontend/BattlefieldView.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel::K590::Frontend;

TEST(BattlefieldView, MapsTheWorldIntoTheScreenArea) {
    struct Case {
        BattlefieldSnapshot::Area world;
        BattlefieldSnapshot::Area screen;
        float shakeX;
        WorldPoint point;
        ScreenPoint expected;
    };
    const Case cases[] = {
        // 10 x 16 into 540 x 960: 54 px a unit, 48 px bands above and below.
        {{0, 0, 10, 16}, {0, 0, 540, 960}, 0.0f, {0, 0}, {0, 912}},
        {{0, 0, 10, 16}, {0, 0, 540, 960}, 0.0f, {10, 16}, {540, 48}},
        {{0, 0, 10, 16}, {0, 0, 540, 960}, 0.0f, {5, 8}, {270, 480}},
        // A wide screen: the height decides, bands left and right.
        {{0, 0, 10, 16}, {0, 100, 1000, 420}, 0.0f, {0, 16}, {400, 100}},
        // An offset world and a shake.
        {{-5, 10, 5, 20}, {0, 0, 100, 100}, 3.0f, {0, 15}, {53, 50}},
    };
    for (const Case& c : cases) {
        const BattlefieldView view(c.world, c.screen, c.shakeX, 0.0f);
        const ScreenPoint p = view.ToScreen(c.point);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.point.x << "," << c.point.z;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.point.x << "," << c.point.z;
        const WorldPoint back = view.ToWorld(p);
        EXPECT_NEAR(back.x, c.point.x, 1e-4f);
        EXPECT_NEAR(back.z, c.point.z, 1e-4f);
    }
}

TEST(BattlefieldView, AnEmptyAreaMapsNothing) {
    for (const auto& world : {BattlefieldSnapshot::Area{0, 0, 0, 16}, BattlefieldSnapshot::Area{0, 5, 10, 5}}) {
        const BattlefieldView view(world, {0, 0, 540, 960});
        EXPECT_EQ(view.Scale(), 0.0f);
        EXPECT_EQ(view.ToWorld({10, 10}).x, 0.0f);
    }
    EXPECT_EQ(BattlefieldView({0, 0, 10, 16}, {0, 0, 0, 960}).Scale(), 0.0f);
}

}  // namespace
