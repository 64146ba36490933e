// The safe area's anchors and change reports, and the diagnostic overlay's texts, colours and places.
#include "game/ui/common/UISafeArea.h"
#include "game/ui/debug/HardwareInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace Tavrel::Common;

// Turns screen readings and counters into plain values that can be checked without a window. The
// safe area maps a pixel rectangle to anchors between 0 and 1 on its canvas; panels built on one
// `Shared` record read the screen into it once, and later updates are compared with it to report a
// turn or a resize. The overlay is fed frame by frame and then asked for its labels, whose places
// depend on which of them are switched on.
TEST(UISafeArea, ConformsOnlyToASmallerSafeAreaAndReportsChanges) {
    struct Case {
        UI::SafeRect safe;
        UI::Anchors expected;
    };
    // The rectangle is x, y, width and height. In the second case it starts at 100 and is 2000
    // high, so the anchors run from 100/2200 to 2100/2200.
    const Case cases[] = {
        {{0.0f, 0.0f, 1080.0f, 2200.0f}, {0.0f, 0.0f, 1.0f, 1.0f}},
        {{0.0f, 100.0f, 1080.0f, 2000.0f}, {0.0f, 100.0f / 2200.0f, 1.0f, 2100.0f / 2200.0f}},
    };
    for (const auto& c : cases) {
        UI::UISafeArea::Shared shared;
        UI::Anchors panel;
        UI::UISafeArea area(shared, &panel, 1080.0f, 2200.0f);
        area.Initialize({0, 1080.0f, 2200.0f, c.safe, true});
        area.ConformToSafeArea();
        EXPECT_FLOAT_EQ(panel.minX, c.expected.minX);
        EXPECT_FLOAT_EQ(panel.minY, c.expected.minY);
        EXPECT_FLOAT_EQ(panel.maxX, c.expected.maxX);
        EXPECT_FLOAT_EQ(panel.maxY, c.expected.maxY);
    }

    UI::UISafeArea::Shared shared;
    UI::Anchors panel;
    UI::UISafeArea phone(shared, &panel, 1080.0f, 2200.0f);
    int turned = 0;
    phone.onOrientationChanged = [&] { ++turned; };
    phone.Initialize({0, 1080.0f, 2200.0f, {0.0f, 0.0f, 1080.0f, 2200.0f}, true});
    // A second panel does not read the screen again.
    UI::UISafeArea(shared, nullptr, 1.0f, 1.0f).Initialize({9, 1.0f, 1.0f, {}, true});
    // Had the second panel overwritten the shared record, its 9 would show here.
    EXPECT_EQ(shared.screenOrientation, 0);
    phone.Update({1, 2200.0f, 1080.0f, {0.0f, 0.0f, 2200.0f, 1000.0f}, true});
    EXPECT_EQ(turned, 1);
    // The canvas is still 2200 high although the screen is now 1080, so the safe height of 1000 is
    // divided by 2200.
    EXPECT_FLOAT_EQ(panel.maxY, 1000.0f / 2200.0f);
    // The same reading again is no turn, so the count stays at 1.
    phone.Update({1, 2200.0f, 1080.0f, {0.0f, 0.0f, 2200.0f, 1000.0f}, true});
    EXPECT_EQ(turned, 1);
    // A canvas that follows the turned screen conforms against its new size.
    phone.SetCanvasSize(2200.0f, 1080.0f);
    phone.Update({1, 2200.0f, 1080.0f, {100.0f, 0.0f, 2000.0f, 1000.0f}, true});
    EXPECT_FLOAT_EQ(panel.minX, 100.0f / 2200.0f);
    EXPECT_FLOAT_EQ(panel.maxX, 2100.0f / 2200.0f);
    EXPECT_FLOAT_EQ(panel.maxY, 1000.0f / 1080.0f);

    UI::UISafeArea::Shared desk;
    UI::UISafeArea window(desk, nullptr, 540.0f, 960.0f);
    int resized = 0;
    window.onResolutionChanged = [&] { ++resized; };
    window.Initialize({0, 540.0f, 960.0f, {0.0f, 0.0f, 540.0f, 960.0f}, false});
    // An unchanged size reports nothing; only the next update, with a new size, counts.
    window.Update({0, 540.0f, 960.0f, {}, false});
    window.Update({0, 720.0f, 1280.0f, {}, false});
    EXPECT_EQ(resized, 1);
}

TEST(HardwareInfo, FrameRateMemoryAndDeviceLabels) {
    Debugging::HardwareInfo info;
    // The 5 extra bytes vanish when the text is rounded to one decimal: 300.0 MB.
    info.readMemory = [] { return Debugging::HardwareInfo::Memory{300 * 1048576LL + 5, 512 * 1048576LL, 20 * 1048576LL, 64 * 1048576LL}; };
    info.Enable(1000, 1500);
    // Thirty frames of 1/45 second make about 0.67 seconds, which is enough for a rate of 45.0 to
    // be shown.
    for (int i = 0; i < 30; ++i) info.Update(1.0f, 1.0f / 45.0f);
    auto labels = info.Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "45.0 fps");
    EXPECT_EQ(labels[0].color, info.mediumFPSColor);
    EXPECT_EQ(labels[0].rect.x, 50);
    EXPECT_EQ(labels[0].rect.y, 10);
    EXPECT_EQ(labels[0].rect.height, 20);
    EXPECT_EQ(labels[1].text, "Allocated: 300.0 / 512.0 MB\nHeap: 20.0 / 64.0 MB");
    EXPECT_EQ(labels[1].rect.y, 40);

    info.SetIsShowFPS(false);
    info.SetIsShowDeviceInfo(true);
    labels = info.Labels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].rect.y, 10) << "memory moves up without the frame rate";
    // The memory label starts at 10 and has two lines of 20; with 20 more, the device label starts
    // at 70.
    EXPECT_EQ(labels[1].rect.y, 10 + 2 * 20 + 20);
    EXPECT_NE(labels[1].text.find("Shader Level: Unknown shaderLevel of 0"), std::string::npos);

    EXPECT_EQ(Debugging::HardwareInfo::ShaderLevelText(50), "Shader Model 5.0 (DX11.0)");
    info.Disable();
    // The device switch is still on here, so `Disable` overrides the single switches.
    EXPECT_TRUE(info.Labels().empty());
}

}  // namespace
