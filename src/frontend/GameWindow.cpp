// The window's Dear ImGui context, fonts and backend, and each frame's steps from the events to the
// rendered draw data; a finger that stays still is held where it was last seen.
#include "frontend/GameWindow.h"

#include <imgui.h>

#include <cstring>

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
        backend = CreatePlatformBackend(settings);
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
        io.MouseWheel += pointer->wheel;
    } else if (lastTouch) {
        io.MousePos = ImVec2(lastTouch->x, lastTouch->y);
        io.MouseDown[0] = lastTouch->down;
        if (!lastTouch->down && !input.touch) lastTouch.reset();
    }
    ImGui::NewFrame();
}

namespace {

// FNV-1a over the bytes, eight at a time: fast enough to run over every vertex of a frame.
std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 1099511628211ULL;
    }
    for (; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ULL;
    return hash;
}

std::uint64_t DrawFingerprint(const ImDrawData& data, std::uint64_t textureWrites) {
    std::uint64_t hash = Mix(1469598103934665603ULL, &textureWrites, sizeof textureWrites);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        // The battlefield's list sways and pulses on its own; whether anything there moves is the screen's to say.
        if (&list == ImGui::GetBackgroundDrawList()) continue;
        hash = Mix(hash, list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
        for (const ImDrawCmd& command : list.CmdBuffer) {
            hash = Mix(hash, &command.ClipRect, sizeof command.ClipRect);
            hash = Mix(hash, &command.TextureId, sizeof command.TextureId);
            hash = Mix(hash, &command.ElemCount, sizeof command.ElemCount);
        }
    }
    return hash;
}

}  // namespace

std::uint64_t GameWindow::Fingerprint() const {
    const ImDrawData* data = ImGui::GetDrawData();
    return data != nullptr ? DrawFingerprint(*data, backend->TextureWrites()) : 0;
}

void GameWindow::DropFrame() { ImGui::EndFrame(); }

void GameWindow::EndFrame(RgbaImage* capture) {
    ImGui::Render();
    backend->Render(ImGui::GetDrawData(), capture);
}

float GameWindow::Width() const { return ImGui::GetIO().DisplaySize.x; }
float GameWindow::Height() const { return ImGui::GetIO().DisplaySize.y; }

}  // namespace Tavrel::K590::Frontend
