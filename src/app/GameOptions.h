// The options of k590, the game in a window, parsed without side effects so that they can be tested.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tavrel::K590::App {

// What k590 exits with when a tap of its script found no button on the screen at its frame (a name
// no screen has, or a button not shown then); the run still goes to its end and saves.
constexpr int kGameMissedTapExitCode = 3;

struct GameOptions {
    bool help = false;
    std::string dataDir;
    // The folder of the authored data; the build's own folder when empty.
    std::string assetsDir;
    // Run this many frames, then save and quit.
    std::optional<int> frames;
    // Save the last frame shown as a PNG.
    std::string screenshot;
    // Write what the main screen shows at the end (JSON) to this file.
    std::string stateFile;
    // Play the taps and keys of this JSON file.
    std::string script;
    bool software = false;
    // The tutorial's hints are left out (its state still counts): for scripts that play a new
    // player without following them.
    bool noHints = false;
    // The window's size in pixels; portrait phone proportions by default.
    int width = 540;
    int height = 960;
    std::uint64_t seed = 1;
    // The language of the texts (--language); empty: the settings' or the system's.
    std::string language;
    // Seconds the device's clock moves on before start-up, as after a night away.
    double awaySeconds = 0.0;
    // A phone's notch and rounded corners, as the pixels they cover at the top, right, bottom and
    // left; the screen is laid out inside what they leave. None on a desktop window.
    struct Insets {
        int top = 0;
        int right = 0;
        int bottom = 0;
        int left = 0;
    };
    std::optional<Insets> safeArea;
};

struct ParsedGameOptions {
    GameOptions options;
    // Empty when the command line was understood.
    std::string error;
};

ParsedGameOptions ParseGameOptions(int argc, const char* const* argv);
std::string GameUsage();

}  // namespace Tavrel::K590::App
