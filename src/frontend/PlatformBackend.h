// What the front end needs of a platform: a window with a renderer, its input each frame, the
// drawing of Dear ImGui's draw data and the reading back of a frame. The SDL2 backend is one; a
// browser backend can be another without touching the drawing code.
#pragma once

#include "engine/ui/Clipboard.h"
#include "frontend/RgbaImage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct ImDrawData;
struct ImDrawList;

namespace Tavrel::K590::Frontend {

class FrontendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    std::string title = "K590";
    // Portrait phone proportions.
    int width = 540;
    int height = 960;
    // The software renderer even where a GPU is at hand.
    bool software = false;
};

// A finger on the screen, in window pixels.
struct TouchPoint {
    float x = 0.0f;
    float y = 0.0f;
    bool down = false;
};

struct PlatformInput {
    bool quit = false;
    // Keys pressed this frame, by name ("Escape", "Return", "Space", "S").
    std::vector<std::string> keys;
    // The last finger state, once a finger has touched the screen.
    std::optional<TouchPoint> touch;
    // Each time the window went to the background (true: it lost the focus or was minimised, or the
    // phone sent the app away) or came back (false), in the order seen this frame.
    std::vector<bool> background;
};

// What the platform tells of the device, for the diagnostic overlay; empty where it cannot tell.
struct PlatformFacts {
    std::string model;
    std::string graphicsDevice;
    std::string operatingSystem;
    std::string deviceId;
    int maxTextureSize = 0;
    bool nonPowerOfTwo = false;
};

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;

    // Reads the window's events into `input` and into Dear ImGui.
    virtual void PollEvents(PlatformInput& input) = 0;
    // The backend's share of a new frame; ImGui::NewFrame comes after it.
    virtual void NewFrame() = 0;
    // Draws `drawData`; with `capture`, reads the frame back before showing it.
    virtual void Render(ImDrawData* drawData, RgbaImage* capture) = 0;
    virtual void SetKeepScreenAwake(bool keepAwake) = 0;

    // Renders `list` (in pixels from 0,0) into a texture of `width` x `height`, reusing `texture` when
    // it has that size, and answers the texture to draw with ImDrawList::AddImage. An opaque texture is
    // copied without blending; a clear one starts from `clear` (0xAABBGGRR) at alpha 0, the colour its
    // soft edges fade to. Null where the backend keeps no textures.
    virtual void* RenderToTexture(ImDrawList& list, int width, int height, bool opaque, unsigned int clear, void* texture) = 0;
    virtual void DestroyTexture(void* texture) = 0;
    // A clear texture to gather many small pictures in (an atlas): one texture drawn from many times
    // in a row costs far less than many textures. Null where the backend keeps no textures.
    virtual void* CreateCanvas(int width, int height) = 0;
    // Clears the rectangle (x, y, width, height) of `canvas` to `clear` at alpha 0, then renders `list`,
    // whose shapes lie inside that rectangle in the canvas's own pixels.
    virtual void RenderIntoCanvas(void* canvas, ImDrawList& list, int x, int y, int width, int height, unsigned int clear) = 0;
    virtual std::string RendererName() const = 0;
    // Waits at most `seconds` for an event (a touch, a key, the window); true when one came. The
    // event stays for the next PollEvents. Where the backend cannot wait, it answers at once.
    virtual bool WaitForInput(double seconds) {
        (void)seconds;
        return false;
    }
    // How many times a texture was drawn into so far: a picture changed that the draw lists do not show.
    virtual std::uint64_t TextureWrites() const { return 0; }
    virtual PlatformFacts Facts() const { return {}; }
    // Makes the images of `texture` drawn from here on in `list` plain copies (`opaque`) or blended
    // again: a copy costs a software renderer far less. Where the backend cannot, they stay blended.
    virtual void SetOpaqueCopies(ImDrawList& list, void* texture, bool opaque) {
        (void)list;
        (void)texture;
        (void)opaque;
    }
    // A texture of `width` x `height` all of `color` (0xAABBGGRR, its alpha left out) with no alpha of
    // its own: an image of it is blended by the alpha of the image's colour, which a software renderer
    // does far faster than it fills a blended rectangle. Null where the backend has no such texture.
    virtual void* CreatePlainTexture(int width, int height, unsigned int color) {
        (void)width;
        (void)height;
        (void)color;
        return nullptr;
    }
    // The system clipboard's text (empty when it holds none), and putting text there.
    virtual std::string ClipboardText() const { return {}; }
    virtual void SetClipboardText(const std::string&) {}
};

// The platform's clipboard as the game's view-models take it.
class PlatformClipboard final : public Tavrel::Engine::Clipboard {
public:
    explicit PlatformClipboard(PlatformBackend& platform) : platform(platform) {}
    std::string Text() const override { return platform.ClipboardText(); }
    void SetText(const std::string& text) override { platform.SetClipboardText(text); }

private:
    PlatformBackend& platform;
};

// The SDL2 window with an SDL_Renderer. Needs a current Dear ImGui context with its fonts added.
// Throws FrontendError when no window or renderer can be made.
std::unique_ptr<PlatformBackend> CreateSdlBackend(const WindowSettings& settings);
// The platform this build was made for: the SDL2 window on the desktop (SdlBackend.cpp), the page's
// canvas with WebGL2 in the browser (WebBackend.cpp).
std::unique_ptr<PlatformBackend> CreatePlatformBackend(const WindowSettings& settings);
// The language of the first of the system's preferred locales as SDL reports them ("vi"), in the
// browser the page's navigator.language; empty when none is reported.
std::string PreferredLanguage();

}  // namespace Tavrel::K590::Frontend
