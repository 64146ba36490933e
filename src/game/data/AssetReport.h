// Problems found in authored data files, each naming the file, the JSON path and the rule broken.
// Loaders collect every problem they can find rather than stopping at the first, so a designer sees
// the whole list at once (`k590-sim --check-assets`); the game refuses to start while any remain.
#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/json/Json.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tavrel::K590::Data {

struct AssetProblem {
    std::string file;
    std::string path;
    std::string rule;
    std::string ToString() const { return file + ": " + path + ": " + rule; }
};

class AssetReport {
public:
    void Add(std::string file, std::string path, std::string rule) {
        problems.push_back({std::move(file), std::move(path), std::move(rule)});
    }
    void Add(const std::string& file, const Tavrel::Engine::JsonError& error) { Add(file, error.Path(), error.Rule()); }

    bool Ok() const { return problems.empty(); }
    const std::vector<AssetProblem>& Problems() const { return problems; }
    // All problems, one a line.
    std::string ToString() const;

private:
    std::vector<AssetProblem> problems;
};

// Thrown by loaders that cannot go on: holds every problem found up to then.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(AssetReport report);
    const AssetReport& Report() const { return report; }

private:
    AssetReport report;
};

// Reads and parses one file; a missing file or broken JSON is added to `report` and gives nothing.
std::optional<Tavrel::Engine::Json> ReadAssetJson(const Tavrel::Engine::AssetSource& source, const std::string& relativePath,
                                                  AssetReport& report);

}  // namespace Tavrel::K590::Data
