// How k590 reads its command line: each option with its help and the reading of its value, declared
// once for both the parse and the help.
#include "app/GameOptions.h"

#include "app/CommandLine.h"

#include <limits>
#include <vector>

namespace Tavrel::K590::App {

namespace {

// The parts of `text` between the `separator`s, empty ones included.
std::vector<std::string> Split(const std::string& text, char separator) {
    // A text with n separators gives n + 1 parts: "540x" gives "540" and "", and an empty text
    // gives one empty part. The option readers below rely on this when they refuse a value by its
    // number of parts.
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        // The next search starts past the separator; from the separator itself, find would return
        // the same place again and the loop would not end.
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

// Every option of k590 and its help, read into `options`.
void DeclareOptions(CommandLine& line, GameOptions& options) {
    // The lambdas below hold `options` by reference, so the struct has to stay alive and in place
    // until `line` has done its parsing.
    DataDirOption(line, options.dataDir);
    line.Text("--assets", "DIR", "the folder of the game's data (default: the one this build was made with)", options.assetsDir,
              "a folder");
    // The upper bound is the largest int, so the narrowing cast keeps the number. Without the
    // option `frames` stays unset, which is different from any count that can be asked for.
    line.Whole("--frames", "N", "run N frames (1 or more), then save and quit", "a number of frames", 1,
               std::numeric_limits<int>::max(), [&options](long long frames) { options.frames = static_cast<int>(frames); });
    line.Text("--screenshot", "FILE.png", "save the last frame shown as a PNG", options.screenshot);
    line.Text("--state", "FILE.json", "write what the main screen shows at the end (counters, wave, start)", options.stateFile);
    line.Text("--script", "FILE",
              "play the taps and keys listed in FILE, a JSON list such as\n"
              "[{\"frame\": 10, \"tap\": \"start\"}, {\"frame\": 20, \"tap\": [270, 480]},\n"
              " {\"frame\": 30, \"key\": \"Escape\"}]",
              options.script);
    line.Value("--size", "WxH", "the window's size in pixels (default 540x960)", "a width and a height from 160 to 8192, as 540x960",
               [&options](const std::string& text) {
                   const auto sides = Split(text, 'x');
                   long long width = 0;
                   long long height = 0;
                   // The count is tested first, which makes the two indexings valid. Both sides
                   // are read into locals, so a value such as "540x99999" is refused without
                   // changing the width. The separator is a small x: "540X960" is one part and is
                   // refused.
                   if (sides.size() != 2 || !ParseWhole(sides[0], 160, 8192, width) || !ParseWhole(sides[1], 160, 8192, height)) {
                       return false;
                   }
                   options.width = static_cast<int>(width);
                   options.height = static_cast<int>(height);
                   return true;
               });
    line.Value("--safe-area", "T,R,B,L",
               "lay the screen out as on a phone whose notch and corners cover T, R,\n"
               "B and L pixels at the top, right, bottom and left (as 88,0,68,0)",
               "four pixel counts from 0 to 4096 for the top, right, bottom and left, as 88,0,68,0", [&options](const std::string& text) {
                   const auto parts = Split(text, ',');
                   long long sides[4] = {0, 0, 0, 0};
                   if (parts.size() != 4) return false;
                   // The pixel counts are gathered in a local array, so a bad last part leaves
                   // `safeArea` as it was.
                   for (std::size_t side = 0; side < 4; ++side) {
                       if (!ParseWhole(parts[side], 0, 4096, sides[side])) return false;
                   }
                   // The order is that of the fields of Insets: "88,0,68,0" gives top 88, right 0,
                   // bottom 68 and left 0. Even four zeros set the optional, unlike leaving the
                   // option out.
                   options.safeArea = GameOptions::Insets{static_cast<int>(sides[0]), static_cast<int>(sides[1]),
                                                          static_cast<int>(sides[2]), static_cast<int>(sides[3])};
                   return true;
               });
    line.Flag("--software", "draw with the software renderer", options.software);
    line.Flag("--no-hints", "leave out the tutorial's hints (a new player plays without them)", options.noHints);
    SeedOption(line, options.seed);
    LanguageOption(line, options.language);
    line.Number("--away", "SECONDS", "move the device's clock on that far before start-up (offline gold)", "a number of seconds", 0.0,
                1e9, [&options](double seconds) { options.awaySeconds = seconds; });
}

constexpr const char* kGameUsage = "usage: k590 [options]";
// The exit codes are plain text here, so the 3 must be kept in step with kGameMissedTapExitCode by
// hand.
constexpr const char* kGameFooter =
    "Without a display, set SDL_VIDEODRIVER=dummy (and SDL_AUDIODRIVER=dummy).\n"
    "Exit codes: 0 when all went well; 1 when the data is broken, the script cannot be read or a file\n"
    "cannot be written; 2 for a bad option; 3 when a tap of the script found no button on the screen\n"
    "at its frame (each one is listed on standard error; the run went on to its end and saved).";
constexpr std::size_t kGameHelpColumn = 25;

}  // namespace

// The help comes from the same declarations as the parse. They need fields to bind to, so a local
// GameOptions stands in; nothing is parsed into it.
std::string GameUsage() {
    GameOptions options;
    CommandLine line(kGameUsage, kGameFooter, kGameHelpColumn);
    DeclareOptions(line, options);
    return line.Usage();
}

ParsedGameOptions ParseGameOptions(int argc, const char* const* argv) {
    ParsedGameOptions result;
    CommandLine line(kGameUsage, kGameFooter, kGameHelpColumn);
    // The declarations bind to the fields of `result`, so Parse writes straight into what is
    // returned. It has to run before the return, while those references hold.
    DeclareOptions(line, result.options);
    result.error = line.Parse(argc, argv, result.options.help);
    return result;
}

}  // namespace Tavrel::K590::App
