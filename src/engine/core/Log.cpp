// The default log sink writing to standard error, and the recording log for tests.
#include "engine/core/Log.h"

#include <cstdio>

namespace Tavrel::Engine {

namespace {
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        // Standard error words them as the warnings they are; the level only marks them for the player.
        case LogLevel::Player: return "warning";
    }
    return "log";
}
}  // namespace

Log::Sink Log::StandardError() {
    return [](LogLevel level, const std::string& message) {
        std::fprintf(stderr, "k590 %s: %s\n", LevelName(level), message.c_str());
    };
}

Log::Log() : sink(StandardError()) {}

Log Log::Recording(std::vector<std::string>& lines) {
    return Log([&lines](LogLevel, const std::string& message) { lines.push_back(message); });
}

}  // namespace Tavrel::Engine
