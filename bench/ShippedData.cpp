// The shipped data folder for the benchmarks, read through the game's loader, with files replaced
// in memory where a benchmark needs other data.
#include "ShippedData.h"

namespace Tavrel::K590::Bench {

ShippedData::ShippedData() : folder(DefaultAssetsFolder()) {}

// A second text for the same path takes the place of the first. The path must be spelt exactly as
// the loader asks for it, or the file on disk is read.
void ShippedData::Replace(std::string relativePath, std::string text) { replaced[std::move(relativePath)] = std::move(text); }

std::optional<std::string> ShippedData::ReadText(std::string_view relativePath) const {
    if (const auto found = replaced.find(relativePath); found != replaced.end()) return found->second;
    return folder.ReadText(relativePath);
}

std::string ShippedData::Describe(std::string_view relativePath) const {
    // Looks in the same order as ReadText, so a problem in a replaced file is not blamed on the
    // one on disk.
    if (replaced.find(relativePath) != replaced.end()) return std::string(relativePath) + " (replaced by the benchmark)";
    return folder.Describe(relativePath);
}

GameAssets LoadOrThrow(const Engine::AssetSource& source) {
    Data::AssetReport report;
    auto assets = LoadGameAssets(source, report);
    if (!report.Ok()) throw Data::AssetError(report);
    return assets;
}

std::optional<GameAssets> LoadOrSkip(benchmark::State& state, const Engine::AssetSource& source) {
    Data::AssetReport report;
    auto assets = LoadGameAssets(source, report);
    if (!OkOrSkip(state, report)) return std::nullopt;
    return assets;
}

bool OkOrSkip(benchmark::State& state, const Data::AssetReport& report) {
    if (report.Ok()) return true;
    // SkipWithError does not leave the benchmark's loop by itself, so a caller inside one has to
    // break when this returns false.
    state.SkipWithError(("the data did not load:\n" + report.ToString()).c_str());
    return false;
}

}  // namespace Tavrel::K590::Bench
