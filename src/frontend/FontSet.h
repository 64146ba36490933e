// The fonts the screens draw with: DejaVu Sans, regular and bold, baked at a few sizes so that text
// stays sharp at phone size; a request picks the nearest baked size.
#pragma once

#include <array>
#include <string>

struct ImFont;

namespace Tavrel::K590::Frontend {

class FontSet {
public:
    static constexpr std::array<float, 4> kRegularSizes{14.0f, 18.0f, 22.0f, 28.0f};
    static constexpr std::array<float, 4> kBoldSizes{18.0f, 24.0f, 32.0f, 46.0f};

    // Adds the fonts found in `folder` to the current Dear ImGui context's atlas. Throws
    // FrontendError naming the missing file and its package.
    void Load(const std::string& folder);

    // The baked font nearest to `size` pixels.
    ImFont* Pick(float size, bool bold = false) const;

private:
    std::array<ImFont*, kRegularSizes.size()> regular{};
    std::array<ImFont*, kBoldSizes.size()> bold{};
};

}  // namespace Tavrel::K590::Frontend
