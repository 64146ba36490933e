// Where the game says what happened: warnings about recovered saves, errors caught in a frame.
// The sink is handed in; the default one writes to standard error.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tavrel::Engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    Log();
    explicit Log(Sink sink) : sink(std::move(sink)) {}

    void Info(const std::string& message) const { Write(LogLevel::Info, message); }
    void Warning(const std::string& message) const { Write(LogLevel::Warning, message); }
    void Error(const std::string& message) const { Write(LogLevel::Error, message); }
    void Write(LogLevel level, const std::string& message) const {
        if (sink) sink(level, message);
    }

    // A log that keeps its lines, for tests.
    static Log Recording(std::vector<std::string>& lines);

private:
    Sink sink;
};

}  // namespace Tavrel::Engine
