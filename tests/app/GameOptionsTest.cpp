// The window's options parsed on their own.
#include "app/GameOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(GameOptions, ParsesEveryOption) {
    const char* argv[] = {"k590", "--data-dir", "/tmp/x", "--frames", "5", "--screenshot", "a.png",
                          "--script", "s.json", "--software", "--seed", "7", "--size", "720x1280", "--assets", "/tmp/a", "--state", "s.json"};
    const auto parsed = Tavrel::K590::App::ParseGameOptions(18, argv);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const auto& o = parsed.options;
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.stateFile, "s.json");
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.script, "s.json");
    EXPECT_TRUE(o.software);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    const char* none[] = {"k590"};
    EXPECT_FALSE(Tavrel::K590::App::ParseGameOptions(1, none).options.frames.has_value());
    EXPECT_FALSE(Tavrel::K590::App::ParseGameOptions(1, none).options.safeArea.has_value());
}

TEST(GameOptions, TheSafeAreaTakesFourInsets) {
    const char* good[] = {"k590", "--safe-area", "88,4,68,0"};
    const auto parsed = Tavrel::K590::App::ParseGameOptions(3, good);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    ASSERT_TRUE(parsed.options.safeArea.has_value());
    EXPECT_EQ(parsed.options.safeArea->top, 88);
    EXPECT_EQ(parsed.options.safeArea->right, 4);
    EXPECT_EQ(parsed.options.safeArea->bottom, 68);
    EXPECT_EQ(parsed.options.safeArea->left, 0);
    for (const char* bad : {"88,0,68", "88,0,68,0,1", "88,,68,0", "-1,0,0,0", "a,b,c,d", "88,0,68,5000"}) {
        const char* argv[] = {"k590", "--safe-area", bad};
        const auto result = Tavrel::K590::App::ParseGameOptions(3, argv);
        EXPECT_NE(result.error.find("--safe-area takes four pixel counts"), std::string::npos) << bad << ": " << result.error;
    }
}

}  // namespace
