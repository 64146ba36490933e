// Loads the DejaVu fonts into Dear ImGui's atlas at the baked sizes (a missing file names the Debian
// package to install), with the Vietnamese letters, and picks the nearest baked size for a request.
#include "frontend/FontSet.h"

#include "frontend/PlatformBackend.h"

#include <imgui.h>

#include <cmath>
#include <fstream>

namespace Tavrel::K590::Frontend {

namespace {

std::string Required(const std::string& folder, const char* file) {
    const std::string path = folder + "/" + file;
    if (!std::ifstream(path).good()) {
        throw FrontendError("the font \"" + path + "\" is missing; install the Debian package fonts-dejavu-core (scripts/setup)");
    }
    return path;
}

template <typename Fonts, typename Sizes>
ImFont* Nearest(const Fonts& fonts, const Sizes& sizes, float size) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        if (std::fabs(sizes[i] - size) < std::fabs(sizes[best] - size)) best = i;
    }
    return fonts[best];
}

}  // namespace

void FontSet::Load(const std::string& folder) {
    const std::string regularPath = Required(folder, "DejaVuSans.ttf");
    const std::string boldPath = Required(folder, "DejaVuSans-Bold.ttf");
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    // Latin-1 and the Vietnamese letters, so every table's texts have their glyphs.
    const ImWchar* ranges = atlas.GetGlyphRangesVietnamese();
    for (std::size_t i = 0; i < kRegularSizes.size(); ++i) {
        regular[i] = atlas.AddFontFromFileTTF(regularPath.c_str(), kRegularSizes[i], &config, ranges);
    }
    for (std::size_t i = 0; i < kBoldSizes.size(); ++i) {
        bold[i] = atlas.AddFontFromFileTTF(boldPath.c_str(), kBoldSizes[i], &config, ranges);
    }
    for (ImFont* font : regular) {
        if (font == nullptr) throw FrontendError("cannot read the font \"" + regularPath + "\"");
    }
    for (ImFont* font : bold) {
        if (font == nullptr) throw FrontendError("cannot read the font \"" + boldPath + "\"");
    }
    ImGui::GetIO().FontDefault = regular[1];
}

ImFont* FontSet::Pick(float size, bool isBold) const {
    return isBold ? Nearest(bold, kBoldSizes, size) : Nearest(regular, kRegularSizes, size);
}

}  // namespace Tavrel::K590::Frontend
