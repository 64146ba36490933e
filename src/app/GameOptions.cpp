#include "app/GameOptions.h"

#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace Tavrel::K590::App {

std::string GameUsage() {
    return "usage: k590 [options]\n"
           "  --data-dir DIR         the folder of the store (default: $XDG_DATA_HOME/k590 or ~/.local/share/k590)\n"
           "  --assets DIR           the folder of the game's data (default: the one this build was made with)\n"
           "  --frames N             run N frames (1 or more), then save and quit\n"
           "  --screenshot FILE.png  save the last frame shown as a PNG\n"
           "  --state FILE.json      write what the main screen shows at the end (counters, wave, start)\n"
           "  --script FILE          play the taps and keys listed in FILE, a JSON list such as\n"
           "                         [{\"frame\": 10, \"tap\": \"start\"}, {\"frame\": 20, \"tap\": [270, 480]},\n"
           "                          {\"frame\": 30, \"key\": \"Escape\"}]\n"
           "  --size WxH             the window's size in pixels (default 540x960)\n"
           "  --safe-area T,R,B,L    lay the screen out as on a phone whose notch and corners cover T, R,\n"
           "                         B and L pixels at the top, right, bottom and left (as 88,0,68,0)\n"
           "  --software             draw with the software renderer\n"
           "  --seed S               the seed of the random draws (default 1)\n"
           "  --help                 show this text\n"
           "Without a display, set SDL_VIDEODRIVER=dummy (and SDL_AUDIODRIVER=dummy).\n";
}

ParsedGameOptions ParseGameOptions(int argc, const char* const* argv) {
    ParsedGameOptions result;
    auto& options = result.options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        auto value = [&](std::string& out) { return OptionValue(argc, argv, i, out, result.error); };
        std::string text;
        long long number = 0;
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--data-dir") {
            if (!value(options.dataDir)) return result;
        } else if (option == "--assets") {
            if (!value(options.assetsDir)) return result;
        } else if (option == "--frames") {
            if (!value(text)) return result;
            if (!ParseWhole(text, 1, std::numeric_limits<int>::max(), number)) {
                result.error = "--frames takes a number of frames from 1 to 2147483647, not \"" + text + "\"";
                return result;
            }
            options.frames = static_cast<int>(number);
        } else if (option == "--screenshot") {
            if (!value(options.screenshot)) return result;
        } else if (option == "--state") {
            if (!value(options.stateFile)) return result;
        } else if (option == "--script") {
            if (!value(options.script)) return result;
        } else if (option == "--size") {
            if (!value(text)) return result;
            const auto x = text.find('x');
            long long width = 0;
            long long height = 0;
            if (x == std::string::npos || !ParseWhole(text.substr(0, x), 160, 8192, width) ||
                !ParseWhole(text.substr(x + 1), 160, 8192, height)) {
                result.error = "--size takes a width and a height from 160 to 8192, as 540x960, not \"" + text + "\"";
                return result;
            }
            options.width = static_cast<int>(width);
            options.height = static_cast<int>(height);
        } else if (option == "--safe-area") {
            if (!value(text)) return result;
            long long sides[4] = {0, 0, 0, 0};
            std::size_t from = 0;
            bool read = true;
            for (int side = 0; side < 4 && read; ++side) {
                const auto comma = side < 3 ? text.find(',', from) : std::string::npos;
                if (side < 3 && comma == std::string::npos) {
                    read = false;
                    break;
                }
                read = ParseWhole(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from), 0, 4096, sides[side]);
                from = comma + 1;
            }
            if (!read) {
                result.error = "--safe-area takes four pixel counts from 0 to 4096 for the top, right, bottom and left, as 88,0,68,0, not \"" +
                               text + "\"";
                return result;
            }
            options.safeArea = GameOptions::Insets{static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
                                                   static_cast<int>(sides[3])};
        } else if (option == "--software") {
            options.software = true;
        } else if (option == "--seed") {
            if (!value(text)) return result;
            result.error = ParseSeed(text, options.seed);
            if (!result.error.empty()) return result;
        } else {
            result.error = "unknown option \"" + option + "\"";
            return result;
        }
    }
    return result;
}

}  // namespace Tavrel::K590::App
