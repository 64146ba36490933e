// A Dear ImGui context without a window, with the game's fonts loaded and the font atlas built, for
// tests that lay out or draw with the real fonts.
#pragma once

#include "frontend/FontSet.h"

#include <imgui.h>

namespace K590Test {

class HeadlessImGui {
public:
    HeadlessImGui() {
        context = ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        fonts.Load(K590_FONT_DIR);
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        ImGui::GetIO().DisplaySize = ImVec2(540, 960);
    }
    ~HeadlessImGui() { ImGui::DestroyContext(context); }
    HeadlessImGui(const HeadlessImGui&) = delete;
    HeadlessImGui& operator=(const HeadlessImGui&) = delete;

    Tavrel::K590::Frontend::FontSet fonts;

private:
    ImGuiContext* context = nullptr;
};

}  // namespace K590Test
