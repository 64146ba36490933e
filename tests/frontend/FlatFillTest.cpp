// A flat fill in a headless software window against the filled rectangle it stands in for: the
// same pixels at the same alpha over a varied background, edges cut to whole pixels alike, and the
// texture made once for the largest rectangle asked.
#include "frontend/FlatFill.h"
#include "frontend/GameWindow.h"
#include "frontend/RgbaImage.h"
#include "support/SoftwareWindow.h"

#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace Tavrel::K590::Frontend;

class FlatFillTest : public testing::Test {
protected:
    // Stripes of colour under the left and right halves alike, so that the blend meets many backgrounds.
    static void Background(ImDrawList& d) {
        for (int i = 0; i < 24; ++i) {
            const auto y = static_cast<float>(i * 40);
            const ImU32 color = IM_COL32(i * 10, 255 - i * 10, (i * 70) % 256, 255);
            d.AddRectFilled(ImVec2(0.0f, y), ImVec2(270.0f, y + 40.0f), color);
            d.AddRectFilled(ImVec2(270.0f, y), ImVec2(540.0f, y + 40.0f), color);
        }
    }

    GameWindow window{K590Test::HeadlessSoftwareWindow()};
};

TEST_F(FlatFillTest, CoversThePixelsOfTheFilledRectangleAtItsAlpha) {
    struct Case {
        ImU32 color;
        int alpha;
        ImVec2 min;
        ImVec2 max;
    };
    // The boss warning's glow strip and band, and the tutorial's darkening, at uneven corners.
    const Case cases[] = {{IM_COL32(255, 30, 30, 255), 48, ImVec2(21.6f, 0.0f), ImVec2(43.2f, 960.0f)},
                          {IM_COL32(20, 10, 10, 255), 200, ImVec2(0.0f, 360.3f), ImVec2(270.0f, 446.7f)},
                          {IM_COL32(0, 0, 8, 255), 185, ImVec2(3.5f, 10.9f), ImVec2(199.99f, 700.2f)}};
    for (const Case& c : cases) {
        FlatFill fill(&window.Backend(), c.color);
        const auto writes = window.Backend().TextureWrites();
        window.BeginFrame();
        ImDrawList& d = *ImGui::GetBackgroundDrawList();
        Background(d);
        const ImU32 color = (c.color & 0x00FFFFFFu) | (static_cast<ImU32>(c.alpha) << IM_COL32_A_SHIFT);
        d.AddRectFilled(c.min, c.max, color);
        fill.Reserve(ImVec2(c.max.x - c.min.x, c.max.y - c.min.y));
        fill.Draw(d, ImVec2(c.min.x + 270.0f, c.min.y), ImVec2(c.max.x + 270.0f, c.max.y), color);
        RgbaImage image;
        window.EndFrame(&image);
        EXPECT_EQ(window.Backend().TextureWrites(), writes + 1) << "the fill is copied from its texture";
        ASSERT_EQ(image.width, 540);
        int worst = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < 270; ++x) {
                for (int channel = 0; channel < 3; ++channel) {
                    const auto at = [&](int column) { return static_cast<int>(image.pixels[(y * image.width + column) * 4 + channel]); };
                    worst = std::max(worst, std::abs(at(x) - at(x + 270)));
                }
            }
        }
        // The copy rounds its blend a level or two apart from the fill; an edge a pixel off or a
        // wrong colour is far more.
        EXPECT_LE(worst, 2) << "alpha " << c.alpha;
    }
}

TEST_F(FlatFillTest, MakesItsTextureAgainOnlyForALargerRectangle) {
    FlatFill fill(&window.Backend(), IM_COL32(255, 30, 30, 255));
    const auto writes = window.Backend().TextureWrites();
    for (const ImVec2 largest : {ImVec2(22.0f, 960.0f), ImVec2(10.0f, 500.0f), ImVec2(22.0f, 960.0f), ImVec2(540.0f, 86.0f)}) {
        window.BeginFrame();
        fill.Reserve(largest);
        fill.Draw(*ImGui::GetBackgroundDrawList(), ImVec2(0.0f, 0.0f), largest, IM_COL32(255, 30, 30, 90));
        window.EndFrame();
    }
    EXPECT_EQ(window.Backend().TextureWrites(), writes + 2);
}

}  // namespace
