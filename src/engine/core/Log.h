// Where the game says what happened: warnings about recovered saves, errors caught in a frame.
// The sink is handed in; the default one writes to standard error. Messages the player should read
// (about their save or progress) take the Player level, so a window can show them too.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tavrel::Engine {

// Player: a warning about the player's save or progress, for the player's eyes as well as the log's.
enum class LogLevel { Info, Warning, Error, Player };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    Log();
    explicit Log(Sink sink) : sink(std::move(sink)) {}

    void Info(const std::string& message) const { Write(LogLevel::Info, message); }
    void Warning(const std::string& message) const { Write(LogLevel::Warning, message); }
    void Error(const std::string& message) const { Write(LogLevel::Error, message); }
    void Player(const std::string& message) const { Write(LogLevel::Player, message); }
    void Write(LogLevel level, const std::string& message) const {
        if (sink) sink(level, message);
    }

    // The default sink: one line on standard error for each message.
    static Sink StandardError();
    // A log that keeps its lines, for tests.
    static Log Recording(std::vector<std::string>& lines);

private:
    Sink sink;
};

}  // namespace Tavrel::Engine
