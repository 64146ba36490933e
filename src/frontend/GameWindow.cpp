// The window's Dear ImGui context, fonts and backend, and each frame's steps from the events to the
// rendered draw data; a finger that stays still is held where it was last seen.
#include "frontend/GameWindow.h"

#include <imgui.h>

namespace Tavrel::K590::Frontend {

GameWindow::GameWindow(const WindowSettings& settings, const std::string& fontFolder) {
    IMGUI_CHECKVERSION();
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // No imgui.ini beside the game: the layout is the game's, not the player's.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    try {
        fonts.Load(fontFolder);
        backend = CreateSdlBackend(settings);
    } catch (...) {
        ImGui::DestroyContext(context);
        throw;
    }
}

GameWindow::~GameWindow() {
    backend.reset();
    ImGui::DestroyContext(context);
}

void GameWindow::BeginFrame(const std::optional<PointerOverride>& pointer) {
    const bool quit = input.quit;
    input = {};
    input.quit = quit;
    backend->PollEvents(input);
    backend->NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // A finger that stays still sends no events: it is held where it was last seen.
    if (input.touch) lastTouch = input.touch;
    if (pointer) {
        io.MousePos = ImVec2(pointer->x, pointer->y);
        io.MouseDown[0] = pointer->down;
    } else if (lastTouch) {
        io.MousePos = ImVec2(lastTouch->x, lastTouch->y);
        io.MouseDown[0] = lastTouch->down;
        if (!lastTouch->down && !input.touch) lastTouch.reset();
    }
    ImGui::NewFrame();
}

void GameWindow::EndFrame(RgbaImage* capture) {
    ImGui::Render();
    backend->Render(ImGui::GetDrawData(), capture);
}

float GameWindow::Width() const { return ImGui::GetIO().DisplaySize.x; }
float GameWindow::Height() const { return ImGui::GetIO().DisplaySize.y; }

}  // namespace Tavrel::K590::Frontend
