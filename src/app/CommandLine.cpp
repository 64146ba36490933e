// The runners' command line on CLI11: CLI11 finds the options and their values and lays out the
// help; the readers here turn each value into what the runner needs, or into a message naming the
// option and what is wrong with the value.
#include "app/CommandLine.h"

#include "engine/assets/AssetSource.h"
#include "engine/core/ShownName.h"
#include "engine/text/StringTable.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Tavrel::K590::App {

namespace {

// Why the command line was not understood, thrown from a reader through CLI11's parse.
struct OptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The help as the runners have always shown it: the usage line, one line (or a few) per option with
// its long name only, --help last, then the footer.
class HelpFormatter : public CLI::Formatter {
public:
    HelpFormatter(std::string usage, std::size_t column) : usage(std::move(usage)) { column_width(column); }

    std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const override {
        std::string text = usage + "\n";
        const CLI::Option* help = app->get_help_ptr();
        for (const CLI::Option* option : app->get_options()) {
            if (option != help) text += make_option(option, false);
        }
        if (help != nullptr) text += make_option(help, false);
        return text + make_footer(app);
    }

    std::string make_option_name(const CLI::Option* option, bool) const override { return option->get_name(); }

private:
    std::string usage;
};

// Whether `text` starts as a negative number does ("-1", "-0.5"), which a numeric option reads and
// refuses by its range rather than taking it for an option.
bool LooksNegative(const std::string& text) {
    return text.size() > 1 && text[0] == '-' && (std::isdigit(static_cast<unsigned char>(text[1])) != 0 || text[1] == '.');
}

// The one reading of a value for every option that takes one. The value is optional to CLI11 so
// that a missing one ("--frames" last, or followed by another option) reaches `take` as empty, and
// is refused here like an empty one. A value that starts with "-" is an option forgotten after its
// own ("--data-dir --json"), never a folder or a file, and is refused the same way; only a
// `numeric` option lets a negative number through to its reader. Each value given is read, and the
// last one stays.
void AddValue(CLI::App& app, const std::string& name, const std::string& valueName, const std::string& help,
              const std::string& needs, bool numeric, std::function<void(const std::string&)> take) {
    app.add_option(
           name,
           [name, needs, numeric, take = std::move(take)](const CLI::results_t& values) {
               for (const auto& text : values) {
                   if (text.empty() || (text[0] == '-' && !(numeric && LooksNegative(text)))) {
                       throw OptionError(name + " needs " + needs);
                   }
                   take(text);
               }
               return true;
           },
           help)
        ->expected(0, 1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->option_text(valueName);
}

// A bound as the messages show it: 0.25, 100, 1000000000.
std::string NumberText(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", number);
    return text;
}

}  // namespace

CommandLine::CommandLine(const std::string& usage, const std::string& footer, std::size_t column)
    : app(std::make_unique<CLI::App>()) {
    app->formatter(std::make_shared<HelpFormatter>(usage, column));
    app->footer(footer);
    app->set_help_flag("-h,--help", "show this text");
    // Whatever is left is reported in Parse, in the words of the other messages.
    app->allow_extras();
}

CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& name, const std::string& help, bool& target) {
    // CLI11 gives "true" for the flag alone and the text after "=" for "--start=no".
    app->add_option(
           name,
           [name, &target](const CLI::results_t& values) {
               for (const auto& text : values) {
                   if (text != "true") throw OptionError(name + " takes no value, not \"" + Engine::ShownName(text) + "\"");
               }
               target = true;
               return true;
           },
           help)
        ->expected(0)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

void CommandLine::Text(const std::string& name, const std::string& valueName, const std::string& help, std::string& target,
                       const std::string& needs) {
    AddValue(*app, name, valueName, help, needs, false, [&target](const std::string& text) { target = text; });
}

void CommandLine::Value(const std::string& name, const std::string& valueName, const std::string& help, const std::string& takes,
                        std::function<bool(const std::string&)> read) {
    AddValue(*app, name, valueName, help, "a value", true, [name, takes, read = std::move(read)](const std::string& text) {
        if (!read(text)) throw OptionError(name + " takes " + takes + ", not \"" + Engine::ShownName(text) + "\"");
    });
}

void CommandLine::Whole(const std::string& name, const std::string& valueName, const std::string& help, const std::string& what,
                        long long min, long long max, std::function<void(long long)> set) {
    Value(name, valueName, help, what + " from " + std::to_string(min) + " to " + std::to_string(max) + " in decimal digits",
          [min, max, set = std::move(set)](const std::string& text) {
              long long number = 0;
              if (!ParseWhole(text, min, max, number)) return false;
              set(number);
              return true;
          });
}

void CommandLine::Number(const std::string& name, const std::string& valueName, const std::string& help, const std::string& what,
                         double min, double max, std::function<void(double)> set) {
    Value(name, valueName, help, what + " from " + NumberText(min) + " to " + NumberText(max) + " in decimal digits, as 12 or 2.5",
          [min, max, set = std::move(set)](const std::string& text) {
              double number = 0.0;
              if (!ParseNumber(text, min, max, number)) return false;
              set(number);
              return true;
          });
}

std::string CommandLine::Parse(int argc, const char* const* argv, bool& help) {
    help = false;
    try {
        app->parse(argc, argv);
    } catch (const OptionError& error) {
        return error.what();
    } catch (const CLI::CallForHelp&) {
        help = true;
        return {};
    } catch (const CLI::ParseError& error) {
        return error.what();
    }
    const auto left = app->remaining();
    if (left.empty()) return {};
    const std::string& first = left.front();
    if (first.size() > 1 && first[0] == '-') return "unknown option \"" + Engine::ShownName(first.substr(0, first.find('='))) + "\"";
    return "unexpected argument \"" + Engine::ShownName(first) + "\"";
}

std::string CommandLine::Usage() const { return app->help(); }

void DataDirOption(CommandLine& line, std::string& dataDir) {
    line.Text("--data-dir", "DIR", "the folder of the store (default: $XDG_DATA_HOME/k590 or ~/.local/share/k590)", dataDir,
              "a folder");
}

void LanguageOption(CommandLine& line, std::string& language) {
    line.Text("--language", "CODE", "show the game's texts in this language (en, vi, ...; default: the settings', else the system's)",
              language, "a language code");
}

std::string LocaleLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return Engine::LanguageOfLocale(value);
    }
    return {};
}

std::string SystemLanguage(const std::string& preferred) { return preferred.empty() ? LocaleLanguage() : preferred; }

std::string CheckLanguage(const std::string& language, const GameAssets& assets) {
    if (language.empty() || assets.strings.count(language) > 0) return {};
    std::vector<std::string> codes;
    for (const auto& [code, table] : assets.strings) codes.push_back(code);
    return "--language: unknown language \"" + language + "\"; known: " + Engine::JoinCodes(codes);
}

void SeedOption(CommandLine& line, std::uint64_t& seed) {
    line.Value("--seed", "S", "the seed of the random draws (default 1)", "a whole number of 0 or more in decimal digits", [&seed](const std::string& text) {
        long long number = 0;
        if (!ParseWhole(text, 0, std::numeric_limits<long long>::max(), number)) return false;
        seed = static_cast<std::uint64_t>(number);
        return true;
    });
}

namespace {

// The digits from `at` on, as many as there are.
std::size_t Digits(const std::string& text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) ++end;
    return end - at;
}

}  // namespace

// Only decimal digits with an optional "-" in front: the C readers would also take spaces, a "+",
// "0x10" as sixteen and "1e3" as a thousand, none of which a player means by a number of frames.
bool ParseWhole(const std::string& text, long long min, long long max, long long& value) {
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.empty() || Digits(text, sign) == 0 || sign + Digits(text, sign) != text.size()) return false;
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0' || parsed < min || parsed > max) return false;
    value = parsed;
    return true;
}

// Decimal digits, with an optional "-" in front and an optional fraction after a point ("2.5").
bool ParseNumber(const std::string& text, double min, double max, double& value) {
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t whole = Digits(text, sign);
    std::size_t read = sign + whole;
    if (whole == 0) return false;
    if (read < text.size() && text[read] == '.') {
        const std::size_t fraction = Digits(text, read + 1);
        if (fraction == 0) return false;
        read += 1 + fraction;
    }
    if (read != text.size()) return false;
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    // Written so that NaN fails too.
    if (end == nullptr || *end != '\0' || !(parsed >= min && parsed <= max)) return false;
    value = parsed;
    return true;
}

bool LoadAssets(const std::string& folder, GameAssets& assets) {
    const Tavrel::Engine::DirectoryAssetSource source(folder);
    Data::AssetReport report;
    assets = LoadGameAssets(source, report);
    for (const auto& problem : report.Problems()) std::fprintf(stderr, "%s\n", problem.ToString().c_str());
    return report.Ok();
}

}  // namespace Tavrel::K590::App
