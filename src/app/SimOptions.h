// The options of k590-sim, parsed without side effects so that they can be tested.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tavrel::K590::App {

// What k590-sim exits with when the script asked for something the game refused; the run is still
// played to its end, saved and printed.
constexpr int kSimRefusedExitCode = 3;
// What k590-sim exits with when --import refused the code; the save is unchanged and nothing is played.
constexpr int kSimImportRefusedExitCode = 4;

// How the built-in player plays: levels only; also skills, summons, the shop, ranks and claims; and
// as active, resetting once the next hour would add less than the reset pays for an hour of the run.
enum class SimStrategy { Idle, Active, Resetter };

// "idle", "active", "resetter".
const char* StrategyName(SimStrategy strategy);

struct SimOptions {
    bool help = false;
    std::string dataDir;
    std::uint64_t seed = 1;
    // The language of the texts (--language); empty: the settings' or the system's.
    std::string language;
    std::optional<std::int32_t> goToWave;
    bool start = false;
    // The data folder to play with, and one to check without playing.
    std::string assetsDir;
    std::string checkAssetsDir;
    // Game seconds to run after start-up, at this game speed.
    double seconds = 0.0;
    float speed = 1.0f;
    // A scripted player, or the built-in one.
    std::string scriptFile;
    bool automatic = false;
    // The built-in player's way of playing; --strategy also turns the built-in player on.
    SimStrategy strategy = SimStrategy::Active;
    // A folder for progress.csv and progress.png, a row each game minute; empty for none.
    std::string reportDir;
    // Seconds the device's clock moves on before start-up, as after a night away.
    double awaySeconds = 0.0;
    // A one-line summary instead of the whole state.
    bool json = false;
    // A save code to replace the save with before the game starts, and a file to write the saved
    // game's code to once the run is over.
    std::string importFile;
    std::string exportFile;
};

struct ParsedSimOptions {
    SimOptions options;
    // Empty when the command line was understood.
    std::string error;
};

ParsedSimOptions ParseSimOptions(int argc, const char* const* argv);
std::string SimUsage();

}  // namespace Tavrel::K590::App
