// Each file written is offered as a download once it is safely in the folder.
#include "app/DownloadingSaveFiles.h"

#include <emscripten.h>

namespace Tavrel::K590::App {

namespace {

void OfferDownload(const std::string& name, const std::string& text) {
    EM_ASM({ if (Module.k590Download) Module.k590Download(UTF8ToString($0), UTF8ToString($1)); }, name.c_str(), text.c_str());
}

}  // namespace

void DownloadingSaveFiles::Write(const std::string& name, const std::string& text) {
    folder.Write(name, text);
    OfferDownload(name, text);
}

std::string DownloadingSaveFiles::WriteNew(const std::string& stem, const std::string& extension, const std::string& text) {
    const std::string name = folder.WriteNew(stem, extension, text);
    OfferDownload(name, text);
    return name;
}

}  // namespace Tavrel::K590::App
