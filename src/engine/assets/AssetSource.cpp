// Reading a data file's text from a folder on disk or from the files held in memory.
#include "engine/assets/AssetSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Tavrel::Engine {

namespace fs = std::filesystem;

namespace {

// Nothing when the file may be read, else why not.
std::optional<std::string> Refusal(const std::string& path) {
    std::error_code error;
    const auto status = fs::status(path, error);
    // The error_code overloads report failure without throwing, so a path whose status cannot be
    // read also counts as missing.
    if (error || !fs::exists(status)) return "file is missing";
    if (!fs::is_regular_file(status)) return "is not a regular file (a folder, device or named pipe is not read)";
    const auto size = fs::file_size(path, error);
    if (error) return "file is unreadable";
    // A file of exactly 1048576 bytes still passes; one byte more is refused.
    if (size > AssetSource::MaximumFileSize) {
        return "file is larger than the " + std::to_string(AssetSource::MaximumFileSize) + " bytes a data file may hold";
    }
    return std::nullopt;
}

}  // namespace

// The default for sources such as MemoryAssetSource, where an absent path is the one reason
// ReadText gives nothing.
std::string AssetSource::WhyUnreadable(std::string_view) const { return "file is missing"; }

std::optional<std::string> DirectoryAssetSource::ReadText(std::string_view relativePath) const {
    const std::string path = Describe(relativePath);
    if (Refusal(path)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    // Read no more than the limit allows, even from a file that grew since it was looked at.
    std::string text(MaximumFileSize + 1, '\0');
    // Asking for one byte over the limit makes a short read the normal case. That sets the end and
    // fail bits but not bad, so only bad means an error, and gcount gives the true length: 10 for
    // a ten-byte file.
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) return std::nullopt;
    text.resize(static_cast<std::size_t>(file.gcount()));
    text.shrink_to_fit();
    if (text.size() > MaximumFileSize) return std::nullopt;
    return text;
}

std::string DirectoryAssetSource::WhyUnreadable(std::string_view relativePath) const {
    const std::string path = Describe(relativePath);
    // Looks at the file afresh rather than remembering ReadText's failure; when nothing is refused
    // now, opening or reading is what is left to blame.
    if (const auto refusal = Refusal(path)) return *refusal;
    return "file is unreadable";
}

std::string DirectoryAssetSource::Describe(std::string_view relativePath) const {
    return directory + "/" + std::string(relativePath);
}

std::vector<std::string> DirectoryAssetSource::ListFiles(std::string_view relativeFolder, std::string_view extension) const {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened yields an empty list, and an error while advancing ends the
    // walk with the names found so far.
    for (fs::directory_iterator it(Describe(relativeFolder), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // The name must be longer than the extension, which keeps the subtraction below from
        // wrapping and leaves out a file called just ".json".
        if (it->is_regular_file(error) && name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
            names.push_back(name);
        }
    }
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> MemoryAssetSource::ListFiles(std::string_view relativeFolder, std::string_view extension) const {
    const std::string prefix = std::string(relativeFolder) + "/";
    std::vector<std::string> names;
    for (const auto& [path, text] : files) {
        // For "towers" and ".json" a path needs more than 7 + 5 characters: "towers/.json" is
        // passed over, "towers/a.json" goes on.
        if (path.size() <= prefix.size() + extension.size() || path.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string name = path.substr(prefix.size());
        // A slash left after the prefix means the file lies in a deeper folder.
        if (name.find('/') == std::string::npos && name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
            names.push_back(name);
        }
    }
    // Already sorted: the map walks its paths in order, and cutting off the same prefix keeps it.
    return names;
}

std::optional<std::string> MemoryAssetSource::ReadText(std::string_view relativePath) const {
    const auto found = files.find(relativePath);
    if (found == files.end()) return std::nullopt;
    return found->second;
}

}  // namespace Tavrel::Engine
