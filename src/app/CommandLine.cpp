#include "app/CommandLine.h"

#include "engine/assets/AssetSource.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace Tavrel::K590::App {

bool OptionValue(int argc, const char* const* argv, int& i, std::string& value, std::string& error, const char* what) {
    const std::string option = argv[i];
    if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = option + " needs " + what;
        return false;
    }
    value = argv[++i];
    return true;
}

bool ParseWhole(const std::string& text, long long min, long long max, long long& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == nullptr || *end != '\0' || parsed < min || parsed > max) return false;
    value = parsed;
    return true;
}

std::string ParseSeed(const std::string& text, std::uint64_t& seed) {
    long long number = 0;
    if (!ParseWhole(text, 0, std::numeric_limits<long long>::max(), number)) {
        return "--seed takes a whole number of 0 or more, not \"" + text + "\"";
    }
    seed = static_cast<std::uint64_t>(number);
    return {};
}

bool LoadAssets(const std::string& folder, GameAssets& assets) {
    const Tavrel::Engine::DirectoryAssetSource source(folder);
    Data::AssetReport report;
    assets = LoadGameAssets(source, report);
    for (const auto& problem : report.Problems()) std::fprintf(stderr, "%s\n", problem.ToString().c_str());
    return report.Ok();
}

}  // namespace Tavrel::K590::App
