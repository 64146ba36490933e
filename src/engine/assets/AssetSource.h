// Where authored data files come from: a folder on disk, or files held in memory for tests. Paths
// are relative, with forward slashes ("towers/catalogue.json").
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrel::Engine {

class AssetSource {
public:
    // The largest data file read, in bytes (1 MiB); a larger one is refused unread.
    static constexpr std::size_t MaximumFileSize = 1024 * 1024;

    virtual ~AssetSource() = default;
    // The whole text of a file, or nothing when there is no such file or it is refused.
    virtual std::optional<std::string> ReadText(std::string_view relativePath) const = 0;
    // Why ReadText gave nothing for a file, for messages: missing, not a regular file, too large.
    virtual std::string WhyUnreadable(std::string_view relativePath) const;
    // How a file is named in messages.
    virtual std::string Describe(std::string_view relativePath) const { return std::string(relativePath); }
    // The names of the files directly in `relativeFolder` ending in `extension`, sorted.
    virtual std::vector<std::string> ListFiles(std::string_view relativeFolder, std::string_view extension) const = 0;
};

// Reads only regular files (a link is followed to what it names) of at most MaximumFileSize bytes:
// a folder, a device or a named pipe is refused before it is opened, so it never blocks nor runs on.
class DirectoryAssetSource final : public AssetSource {
public:
    explicit DirectoryAssetSource(std::string directory) : directory(std::move(directory)) {}
    std::optional<std::string> ReadText(std::string_view relativePath) const override;
    std::string WhyUnreadable(std::string_view relativePath) const override;
    std::string Describe(std::string_view relativePath) const override;
    std::vector<std::string> ListFiles(std::string_view relativeFolder, std::string_view extension) const override;
    const std::string& Directory() const { return directory; }

private:
    std::string directory;
};

class MemoryAssetSource final : public AssetSource {
public:
    void Put(std::string relativePath, std::string text) { files[std::move(relativePath)] = std::move(text); }
    std::optional<std::string> ReadText(std::string_view relativePath) const override;
    std::vector<std::string> ListFiles(std::string_view relativeFolder, std::string_view extension) const override;

private:
    std::map<std::string, std::string, std::less<>> files;
};

}  // namespace Tavrel::Engine
