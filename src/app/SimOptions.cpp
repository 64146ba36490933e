// How k590-sim reads its command line: each option with its help and the reading of its value,
// declared once for both the parse and the help.
#include "app/SimOptions.h"

#include "app/CommandLine.h"

#include <limits>

namespace Tavrel::K590::App {

namespace {

// Every option of k590-sim and its help, read into `options`.
void DeclareOptions(CommandLine& line, SimOptions& options) {
    // The callbacks below hold `options` by reference and write to it while the line is parsed, so
    // the SimOptions has to outlive `line`. Both callers declare it before `line` for that reason;
    // keep that order.
    DataDirOption(line, options.dataDir);
    // The upper bound is the largest value goToWave can hold, 2147483647, so narrowing the long
    // long in the callback keeps any wave within the range unchanged. The field is optional:
    // without the option it stays empty, which no wave number has to stand for.
    line.Whole("--go-to-wave", "N", "move the run to wave N (1 or more) and save", "a wave number", 1,
               std::numeric_limits<std::int32_t>::max(), [&options](long long wave) { options.goToWave = static_cast<std::int32_t>(wave); });
    line.Flag("--start", "start the run and save", options.start);
    SeedOption(line, options.seed);
    LanguageOption(line, options.language);
    line.Number("--seconds", "N", "run the game for N game seconds after start-up", "a number of game seconds", 0.0, 1e9,
                [&options](double seconds) { options.seconds = seconds; });
    line.Number("--away", "SECONDS", "move the device's clock on that far before start-up (offline gold)", "a number of seconds", 0.0,
                1e9, [&options](double seconds) { options.awaySeconds = seconds; });
    // The limits and the default are written twice: 0.25 and 100 here in the help and as numbers,
    // and 1 in the help and in SimOptions::speed. Change them together. Both limits are exact as
    // floats, so the cast cannot push a value past them.
    line.Number("--speed", "X", "the game speed while it runs, 0.25 to 100 (default 1)", "a game speed", 0.25, 100.0,
                [&options](double speed) { options.speed = static_cast<float>(speed); });
    line.Text("--script", "FILE",
              "a scripted player: a JSON list of timed actions (place, levelUp, rankUp,\n"
              "evolve, start, goToWave, reset, step, claim, collectOffline, tutorial)",
              options.scriptFile, "a file");
    // Sets `automatic` alone and leaves `strategy` at its default or at what --strategy chose, so
    // the two options can come in either order.
    line.Flag("--auto",
              "a built-in player: fills free pedestals with its best towers, starts,\n"
              "and plays as --strategy says (active when not given)",
              options.automatic);
    line.Value("--strategy", "NAME",
               "the built-in player's way (turns it on): idle buys levels only;\n"
               "active also fires skills, summons, buys in the shop, ranks, evolves\n"
               "and claims achievements; resetter plays as active and resets once the\n"
               "next hour would add fewer medals than the reset pays for an hour of the run",
               "idle, active or resetter", [&options](const std::string& name) {
                   // The names come from StrategyName, so reading and printing share one spelling.
                   // A new strategy has to be added to this list, to the switch in StrategyName
                   // and to the help above.
                   for (const auto strategy : {SimStrategy::Idle, SimStrategy::Active, SimStrategy::Resetter}) {
                       if (name != StrategyName(strategy)) continue;
                       // For example, "--strategy idle" without --auto still ends with `automatic`
                       // true and `strategy` Idle.
                       options.strategy = strategy;
                       options.automatic = true;
                       return true;
                   }
                   // No name matched: both fields keep what they had, and false tells the command
                   // line so.
                   return false;
               });
    line.Text("--report", "DIR",
              "write DIR/progress.csv (a row each game minute) and, with gnuplot\n"
              "installed, DIR/progress.png (waves, currencies, damage against bosses);\n"
              "a DIR/progress.csv already there goes on: its rows are kept and the\n"
              "minutes and the highest wave count on from its last row (a run of\n"
              "whole minutes ends on a row); one that is broken or belongs to another\n"
              "save (its kills, resets or towers above this save's) is left as it\n"
              "is and nothing is played (exit 2)",
              options.reportDir, "a folder");
    line.Flag("--json", "print a one-line summary (wave, kills, the player, enemies, towers,\n"
              "achievements, offline gold, state hash)", options.json);
    line.Text("--assets", "DIR", "the data folder to play with (default: the one this build was made with)", options.assetsDir,
              "a folder");
    line.Text("--import", "FILE",
              "replace the save with the save code in FILE (checked first; the save before\n"
              "is kept as a backup file in the save folder), then start",
              options.importFile, "a file");
    line.Text("--export", "FILE", "write the save's code to FILE once the run is saved", options.exportFile, "a file");
    line.Text("--check-assets", "DIR", "check every data file in DIR, list each problem, and exit (1 when any)",
              options.checkAssetsDir, "a folder");
}

// The usage line, footer and column are shared, so the help and the parse build the same
// CommandLine.
constexpr const char* kSimUsage = "usage: k590-sim [options]";
// Codes 3 and 4 are also kSimRefusedExitCode and kSimImportRefusedExitCode in the header; the text
// repeats their numbers and must follow them.
constexpr const char* kSimFooter =
    "Exit codes: 0 when all went well; 1 when the data is broken or the run failed; 2 for a bad option,\n"
    "a broken script or a report that cannot go on (nothing is played);\n"
    "3 when the script asked for an action the game refused (each one is listed on standard error; the\n"
    "run was played to its end and saved); 4 when --import refused the code (the reason is on standard\n"
    "error; the save is unchanged and nothing is played).";
constexpr std::size_t kSimHelpColumn = 21;

}  // namespace

const char* StrategyName(SimStrategy strategy) {
    switch (strategy) {
        case SimStrategy::Idle: return "idle";
        case SimStrategy::Active: return "active";
        case SimStrategy::Resetter: return "resetter";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

// The options here are a throwaway: declaring needs fields to bind to, but nothing is parsed into
// them.
std::string SimUsage() {
    SimOptions options;
    CommandLine line(kSimUsage, kSimFooter, kSimHelpColumn);
    DeclareOptions(line, options);
    return line.Usage();
}

ParsedSimOptions ParseSimOptions(int argc, const char* const* argv) {
    ParsedSimOptions result;
    CommandLine line(kSimUsage, kSimFooter, kSimHelpColumn);
    DeclareOptions(line, result.options);
    // The help switch is handed to Parse on its own rather than declared with the others. Values
    // are written straight into result.options, and nothing here puts them back on an error, so
    // look at `error` first.
    result.error = line.Parse(argc, argv, result.options.help);
    return result;
}

}  // namespace Tavrel::K590::App
