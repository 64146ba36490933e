// What both runners need of their command line and their start: the options declared on a CLI11 app
// with their help, each value read strictly by one reader (an empty one refused alike), the options
// the runners share, and the data folder loaded with every problem printed.
#pragma once

#include "game/GameAssets.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace Tavrel::K590::App {

// A runner's command line. The help lists the options in the order they are declared, `--help` last;
// each value is read when the line is parsed, and the first one that does not read ends the parse
// with a one-line message naming the option. A value starting with "-" is taken for a forgotten
// value ("--data-dir --json" needs a folder), but for a negative number given to a number option,
// which its range refuses; the words quoted from the line are cut to a sane length.
class CommandLine {
public:
    // `usage` opens the help ("usage: k590 [options]"), `footer` (when not empty) closes it, and the
    // option names with their values take the first `column` characters of each line.
    CommandLine(const std::string& usage, const std::string& footer, std::size_t column);
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // An option without a value, as --start.
    void Flag(const std::string& name, const std::string& help, bool& target);
    // An option whose value is any text but an empty one ("--data-dir needs a folder" for `needs`
    // "a folder").
    void Text(const std::string& name, const std::string& valueName, const std::string& help, std::string& target,
              const std::string& needs = "a value");
    // An option whose value `read` takes in, giving false when the text is not one; the message then
    // says what the option `takes` ("--size takes <takes>, not \"0x5\"").
    void Value(const std::string& name, const std::string& valueName, const std::string& help, const std::string& takes,
               std::function<bool(const std::string&)> read);
    // A whole number from `min` to `max`; `what` opens the message ("a number of frames").
    void Whole(const std::string& name, const std::string& valueName, const std::string& help, const std::string& what,
               long long min, long long max, std::function<void(long long)> set);
    // A number, fractions allowed, from `min` to `max`; `what` opens the message ("a game speed").
    void Number(const std::string& name, const std::string& valueName, const std::string& help, const std::string& what,
                double min, double max, std::function<void(double)> set);

    // Reads the command line: empty when it was understood (`help` then tells whether --help or -h was
    // given), else the message to show. An option given twice keeps its last value.
    std::string Parse(int argc, const char* const* argv, bool& help);
    std::string Usage() const;

private:
    std::unique_ptr<CLI::App> app;
};

// The options both runners declare alike.
void DataDirOption(CommandLine& line, std::string& dataDir);
void SeedOption(CommandLine& line, std::uint64_t& seed);
void LanguageOption(CommandLine& line, std::string& language);

// The language of the desktop's locale: the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty ("vi_VN.UTF-8" gives "vi"); empty when none names one.
std::string LocaleLanguage();
// The system's language for a window runner: `preferred` (the platform's first preferred locale's,
// as Frontend::PreferredLanguage reads it) when it names one, else the locale's.
std::string SystemLanguage(const std::string& preferred);
// Empty when `language` (from --language) is empty or a code of the data's tables, else the message
// naming the known codes.
std::string CheckLanguage(const std::string& language, const GameAssets& assets);

// True, with `value` set, when `text` is a whole number from `min` to `max` in decimal digits (a "-"
// in front allowed) and nothing else: no spaces, "+", "0x10" or "1e3".
bool ParseWhole(const std::string& text, long long min, long long max, long long& value);

// True, with `value` set, when `text` is a number from `min` to `max` in decimal digits, with an
// optional "-" in front and fraction after a point ("2.5"), and nothing else.
bool ParseNumber(const std::string& text, double min, double max, double& value);

// Loads the data folder into `assets`; prints every problem to standard error and gives false when
// there is any.
bool LoadAssets(const std::string& folder, GameAssets& assets);

}  // namespace Tavrel::K590::App
