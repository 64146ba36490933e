// The window the game runs in: the Dear ImGui context, the fonts and a platform backend, and the
// frame's order: events, the backend's new frame, the pointer (finger, or a scripted tap, which must
// be set after the backend has read the mouse), ImGui::NewFrame, drawing, and rendering.
#pragma once

#include "frontend/FontSet.h"
#include "frontend/PlatformBackend.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ImGuiContext;

namespace Tavrel::K590::Frontend {

// A pointer state that replaces the mouse for one frame.
struct PointerOverride {
    float x = 0.0f;
    float y = 0.0f;
    bool down = false;
    // Notches of the mouse wheel turned this frame; positive turns towards the list's top.
    float wheel = 0.0f;
};

class GameWindow {
public:
    // Opens the window; throws FrontendError when it cannot (no video, no renderer, no font).
    explicit GameWindow(const WindowSettings& settings, const std::string& fontFolder = K590_FONT_DIR);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Starts a frame; after it the caller draws with Dear ImGui. `pointer` (a scripted tap) wins over
    // the mouse and the finger.
    void BeginFrame(const std::optional<PointerOverride>& pointer = std::nullopt);
    // Ends the frame and shows it; with `capture`, the frame is also read back into it.
    void EndFrame(RgbaImage* capture = nullptr);
    // Ends the frame without drawing anything (the window is in the background).
    void DropFrame();
    // A hash of what the last frame drew over the background (its draw lists and the textures drawn
    // into so far): two frames with the same fingerprint look the same but for the background list.
    std::uint64_t Fingerprint() const;

    // What the player did since the last frame.
    bool QuitRequested() const { return input.quit; }
    const std::vector<std::string>& KeysPressed() const { return input.keys; }
    // Each going to the background (true) and coming back (false) since the last frame, in order;
    // repeats are kept (two focus losses in a row are two entries).
    const std::vector<bool>& BackgroundChanges() const { return input.background; }

    const FontSet& Fonts() const { return fonts; }
    PlatformBackend& Backend() { return *backend; }
    float Width() const;
    float Height() const;

private:
    ImGuiContext* context = nullptr;
    FontSet fonts;
    std::unique_ptr<PlatformBackend> backend;
    PlatformInput input;
    std::optional<TouchPoint> lastTouch;
};

}  // namespace Tavrel::K590::Frontend
