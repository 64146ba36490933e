// The problem list as text, the error that carries it, and reading one data file into JSON.
#include "game/data/AssetReport.h"

namespace Tavrel::K590::Data {

std::string AssetReport::ToString() const {
    std::string text;
    for (const auto& problem : problems) text += problem.ToString() + "\n";
    return text;
}

AssetError::AssetError(AssetReport report_)
    : std::runtime_error("broken data files:\n" + report_.ToString()), report(std::move(report_)) {}

std::optional<Tavrel::Engine::Json> ReadAssetJson(const Tavrel::Engine::AssetSource& source, const std::string& relativePath,
                                                  AssetReport& report) {
    const auto text = source.ReadText(relativePath);
    if (!text) {
        report.Add(source.Describe(relativePath), "$", "file is missing or unreadable");
        return std::nullopt;
    }
    try {
        return Tavrel::Engine::ParseJson(*text);
    } catch (const Tavrel::Engine::JsonError& error) {
        report.Add(source.Describe(relativePath), error);
        return std::nullopt;
    }
}

}  // namespace Tavrel::K590::Data
