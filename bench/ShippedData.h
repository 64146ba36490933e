// The data the benchmarks play on: the shipped data folder, loaded through the game's own loader,
// optionally with some of its files replaced. A benchmark whose data does not load is skipped with
// every problem named.
#pragma once

#include "game/GameAssets.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrel::K590::Bench {

// The shipped data folder, with the files given to Replace read from memory instead.
class ShippedData final : public Engine::AssetSource {
public:
    ShippedData();
    void Replace(std::string relativePath, std::string text);
    std::optional<std::string> ReadText(std::string_view relativePath) const override;
    std::string Describe(std::string_view relativePath) const override;
    std::vector<std::string> ListFiles(std::string_view relativeFolder, std::string_view extension) const override {
        return folder.ListFiles(relativeFolder, extension);
    }

private:
    Engine::DirectoryAssetSource folder;
    std::map<std::string, std::string, std::less<>> replaced;
};

// Loads `source` as the game does at start; throws an AssetError naming every problem.
GameAssets LoadOrThrow(const Engine::AssetSource& source);

// The same, for a benchmark: when the data does not load, `state` is skipped naming every problem
// and nothing is returned.
std::optional<GameAssets> LoadOrSkip(benchmark::State& state, const Engine::AssetSource& source = ShippedData());

// Skips `state` naming the problems of `report`; true when there were none.
bool OkOrSkip(benchmark::State& state, const Data::AssetReport& report);

}  // namespace Tavrel::K590::Bench
