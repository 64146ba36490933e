// The save's text files in the browser: kept in the page's folder (IndexedDB, out of the player's
// reach) and handed to the player as downloads as well, so an exported code or the backup an import
// leaves can be taken to another device.
#pragma once

#include "engine/store/SaveFiles.h"

namespace Tavrel::K590::App {

class DownloadingSaveFiles final : public Engine::SaveFiles {
public:
    explicit DownloadingSaveFiles(Engine::SaveFiles& folder) : folder(folder) {}

    void Write(const std::string& name, const std::string& text) override;
    std::string WriteNew(const std::string& stem, const std::string& extension, const std::string& text) override;
    std::string Read(const std::string& name, std::size_t limit) const override { return folder.Read(name, limit); }
    std::string Where(const std::string& name) const override { return folder.Where(name); }

private:
    Engine::SaveFiles& folder;
};

}  // namespace Tavrel::K590::App
