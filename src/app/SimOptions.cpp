#include "app/SimOptions.h"

#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace Tavrel::K590::App {

std::string SimUsage() {
    return "usage: k590-sim [options]\n"
           "  --data-dir DIR     the folder of the store (default: $XDG_DATA_HOME/k590 or ~/.local/share/k590)\n"
           "  --go-to-wave N     move the run to wave N (1 or more) and save\n"
           "  --start            start the run and save\n"
           "  --seed S           the seed of the random draws (default 1)\n"
           "  --seconds N        run the game for N game seconds after start-up\n"
           "  --speed X          the game speed while it runs, 0.25 to 100 (default 1)\n"
           "  --script FILE      a scripted player: a JSON list of timed actions (place, levelUp, rankUp,\n"
           "                     start, goToWave, reset)\n"
           "  --auto             a built-in player: fills free pedestals with its best towers, starts,\n"
           "                     and buys the levels it can afford\n"
           "  --json             print a one-line summary (wave, kills, gold, enemies, towers, state hash)\n"
           "  --assets DIR       the data folder to play with (default: the one this build was made with)\n"
           "  --check-assets DIR check every data file in DIR, list each problem, and exit (1 when any)\n"
           "  --help             show this text\n";
}

ParsedSimOptions ParseSimOptions(int argc, const char* const* argv) {
    ParsedSimOptions result;
    auto& options = result.options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        auto value = [&](std::string& out, const char* what = "a value") {
            return OptionValue(argc, argv, i, out, result.error, what);
        };
        std::string text;
        long long number = 0;
        if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--data-dir") {
            if (!value(options.dataDir, "a folder")) return result;
        } else if (option == "--go-to-wave") {
            if (!value(text)) return result;
            if (!ParseWhole(text, 1, std::numeric_limits<std::int32_t>::max(), number)) {
                result.error = "--go-to-wave takes a wave number from 1 to 2147483647, not \"" + text + "\"";
                return result;
            }
            options.goToWave = static_cast<std::int32_t>(number);
        } else if (option == "--start") {
            options.start = true;
        } else if (option == "--assets" || option == "--check-assets") {
            std::string& target = option == "--assets" ? options.assetsDir : options.checkAssetsDir;
            if (!value(target, "a folder")) return result;
        } else if (option == "--seconds") {
            if (!value(text)) return result;
            char* end = nullptr;
            const double seconds = std::strtod(text.c_str(), &end);
            if (text.empty() || end == nullptr || *end != '\0' || !(seconds >= 0.0) || seconds > 1e9) {
                result.error = "--seconds takes a number of game seconds from 0 to 1000000000, not \"" + text + "\"";
                return result;
            }
            options.seconds = seconds;
        } else if (option == "--speed") {
            if (!value(text)) return result;
            char* end = nullptr;
            const double speed = std::strtod(text.c_str(), &end);
            if (text.empty() || end == nullptr || *end != '\0' || !(speed >= 0.25 && speed <= 100.0)) {
                result.error = "--speed takes a game speed from 0.25 to 100, not \"" + text + "\"";
                return result;
            }
            options.speed = static_cast<float>(speed);
        } else if (option == "--script") {
            if (!value(options.scriptFile, "a file")) return result;
        } else if (option == "--auto") {
            options.automatic = true;
        } else if (option == "--json") {
            options.json = true;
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
