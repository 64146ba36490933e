// The text files a game keeps beside its store (exported save codes, backups): written, written
// under a name not taken yet, and read. The folder on disk is one kind; memory serves tests, and a
// browser can offer a download behind the same door.
#pragma once

#include "engine/store/KeyValueStore.h"

#include <cstddef>
#include <map>
#include <string>

namespace Tavrel::Engine {

class SaveFiles {
public:
    virtual ~SaveFiles() = default;

    // Writes `text` as `name`, replacing an earlier file of that name. Throws StoreError.
    virtual void Write(const std::string& name, const std::string& text) = 0;
    // Writes `text` under the first name not taken of stem + extension, stem + "-2" + extension, ...,
    // never over an existing file, and answers the name. Throws StoreError.
    virtual std::string WriteNew(const std::string& stem, const std::string& extension, const std::string& text) = 0;
    // The file's text, at most `limit` + 1 bytes of it (so the reader sees that it is too long).
    // Throws StoreError when there is no such file or it cannot be read.
    virtual std::string Read(const std::string& name, std::size_t limit) const = 0;
    // Where a file of that name lives, for messages.
    virtual std::string Where(const std::string& name) const = 0;
};

class FolderSaveFiles final : public SaveFiles {
public:
    explicit FolderSaveFiles(std::string folder) : folder(std::move(folder)) {}

    void Write(const std::string& name, const std::string& text) override;
    std::string WriteNew(const std::string& stem, const std::string& extension, const std::string& text) override;
    std::string Read(const std::string& name, std::size_t limit) const override;
    std::string Where(const std::string& name) const override { return folder + "/" + name; }

private:
    std::string folder;
};

class MemorySaveFiles final : public SaveFiles {
public:
    void Write(const std::string& name, const std::string& text) override { files[name] = text; }
    std::string WriteNew(const std::string& stem, const std::string& extension, const std::string& text) override;
    std::string Read(const std::string& name, std::size_t limit) const override;
    std::string Where(const std::string& name) const override { return name; }

    std::map<std::string, std::string> files;
};

}  // namespace Tavrel::Engine
