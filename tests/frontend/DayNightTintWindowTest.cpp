// The day-night tint on the battlefield in a headless software window: the cycle started from the
// device clock's hour gives the screen its tint, so the same field drawn at a morning hour and at
// an evening hour comes out lighter in the morning and darker and bluer in the evening.
#include "engine/audio/AudioOutput.h"
#include "engine/store/KeyValueStore.h"
#include "frontend/FrontendSettingOutputs.h"
#include "frontend/GameWindow.h"
#include "frontend/HudScreen.h"
#include "frontend/RgbaImage.h"
#include "game/Game.h"
#include "game/battle/DayNightCycle.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"
#include "support/SoftwareWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;

struct Light {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    std::uint8_t tint = 0;
};

// The mean colour of the field's middle band after a few frames of a game started at `hour` UTC;
// K590_TINT_SHOTS=PREFIX saves each frame as PREFIX-HOUR.png.
Light FieldAt(int hour) {
    K590::Frontend::GameWindow window(K590Test::HeadlessSoftwareWindow());
    Engine::SilentAudioOutput audio;
    K590::Frontend::FrontendSettingOutputs outputs(audio, window.Backend());
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock{K590Test::kFixedNow + hour * Engine::kTicksPerHour};
    std::vector<std::string> messages;
    const auto log = Engine::Log::Recording(messages);
    K590::Game game({store, clock, log, 7, K590Test::ShippedAssets(), &outputs});
    const auto& cycle = game.GetScene().CreateObject("DayNightCycle").AddComponent<K590::Map::DayNightCycle>(clock);
    K590::Frontend::HudScreen screen({game, game.GetScene().Clocks().Real(), audio, window.Fonts(), outputs, &window.Backend()});
    K590::Frontend::RgbaImage image;
    for (int frame = 0; frame < 5; ++frame) {
        window.BeginFrame();
        game.Frame();
        screen.SetTintAlpha(cycle.ColorizeAlpha());
        screen.Draw();
        window.EndFrame(frame == 4 ? &image : nullptr);
    }
    if (const char* prefix = std::getenv("K590_TINT_SHOTS")) {
        std::string error;
        K590::Frontend::WritePng(image, std::string(prefix) + "-" + std::to_string(hour) + ".png", error);
    }
    Light light;
    light.tint = cycle.ColorizeAlpha();
    std::size_t count = 0;
    for (int y = image.height * 3 / 10; y < image.height * 6 / 10; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
            light.red += image.pixels[at];
            light.green += image.pixels[at + 1];
            light.blue += image.pixels[at + 2];
            ++count;
        }
    }
    light.red /= static_cast<double>(count);
    light.green /= static_cast<double>(count);
    light.blue /= static_cast<double>(count);
    return light;
}

TEST(DayNightTintWindowTest, TheFieldIsTintedAtAnEveningHourAndNotInTheMorning) {
    const Light morning = FieldAt(8);
    const Light evening = FieldAt(20);
    EXPECT_EQ(morning.tint, 0);
    EXPECT_GT(evening.tint, 0);
    // Darker overall, and the blue share higher.
    EXPECT_LT(evening.red + evening.green + evening.blue, (morning.red + morning.green + morning.blue) * 0.85);
    EXPECT_GT(evening.blue / (evening.red + evening.green + evening.blue), morning.blue / (morning.red + morning.green + morning.blue));
}

}  // namespace
