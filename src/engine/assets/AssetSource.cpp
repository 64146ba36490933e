// Reading a data file's text from a folder on disk or from the files held in memory.
#include "engine/assets/AssetSource.h"

#include <fstream>
#include <sstream>

namespace Tavrel::Engine {

std::optional<std::string> DirectoryAssetSource::ReadText(std::string_view relativePath) const {
    std::ifstream file(Describe(relativePath), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string DirectoryAssetSource::Describe(std::string_view relativePath) const {
    return directory + "/" + std::string(relativePath);
}

std::optional<std::string> MemoryAssetSource::ReadText(std::string_view relativePath) const {
    const auto found = files.find(relativePath);
    if (found == files.end()) return std::nullopt;
    return found->second;
}

}  // namespace Tavrel::Engine
