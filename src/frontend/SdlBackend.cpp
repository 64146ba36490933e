// The SDL2 platform: window, SDL_Renderer, events, touch and read-back. Every SDL call of the window
// lives in this file.
#include "frontend/PlatformBackend.h"

#include "engine/text/StringTable.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#ifdef __unix__
#include <sys/utsname.h>
#endif

namespace Tavrel::K590::Frontend {

namespace {

// Without a display the GPU renderers are of no use; the software one is fastest there.
bool HeadlessDriver() {
    // Null while no video driver is running, which counts as having a display; the constructor
    // therefore asks after the video system has started.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

class SdlBackend final : public PlatformBackend {
public:
    // Takes the video system, the window, the renderer and the ImGui bindings in that order. A
    // constructor that throws gets no destructor call, so each failure path releases by hand what
    // the steps before it made. An ImGui context must already exist, as the bindings attach to it.
    explicit SdlBackend(const WindowSettings& settings) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            throw FrontendError(std::string("cannot start the video system: ") + SDL_GetError());
        }
        // Otherwise SDL would also report a finger as a mouse, and one tap would arrive twice: as
        // a touch and as a click.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                  settings.height, SDL_WINDOW_RESIZABLE);
        if (window == nullptr) {
            // Copied before the clean-up, whose SDL calls could replace the message.
            const std::string error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw FrontendError("cannot open the window: " + error);
        }
        if (!settings.software && !HeadlessDriver()) {
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        }
        // Reached for three reasons: software was asked for, there is no display, or the
        // accelerated renderer could not be made.
        if (renderer == nullptr) {
            // The software renderer draws into the window surface; an accelerated surface makes it far slower.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer == nullptr) {
            const std::string error = SDL_GetError();
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw FrontendError("cannot make a renderer: " + error);
        }
        SDL_RendererInfo info;
        // If the query fails, the name stays "unknown".
        if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr) rendererName = info.name;
        ImGui_ImplSDL2_InitForSDLRenderer(window);
        ImGui_ImplSDLRenderer_Init(renderer);
    }

    // Undoes the constructor backwards. The ImGui renderer binding holds textures of the SDL
    // renderer and must go before it, and the renderer goes before its window. SDL frees a
    // renderer's remaining textures with it, so texture pointers handed out by this class are dead
    // afterwards.
    ~SdlBackend() override {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Adds to `input` and resets nothing in it, so clearing it between frames is up to the caller.
    void PollEvents(PlatformInput& input) override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // ImGui gets each event first, including those the switch below passes over.
            ImGui_ImplSDL2_ProcessEvent(&event);
            switch (event.type) {
                case SDL_QUIT:
                    input.quit = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_CLOSE && event.window.windowID == SDL_GetWindowID(window)) {
                        input.quit = true;
                    }
                    // The game has this one window: whatever sends it away sends the game away.
                    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                        // Kept as a list, so leaving and returning within one poll are both seen,
                        // in order. Minimising can send a focus loss as well, so the same value
                        // may come twice in a row.
                        input.background.push_back(true);
                    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED) {
                        input.background.push_back(false);
                    }
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    input.background.push_back(true);
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    input.background.push_back(false);
                    break;
                case SDL_KEYDOWN:
                    // Repeats of a held key are dropped: one press gives one name.
                    if (event.key.repeat == 0) input.keys.emplace_back(SDL_GetKeyName(event.key.keysym.sym));
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    int width = 0;
                    int height = 0;
                    // SDL gives finger positions as fractions of the window: x 0.25 in a window
                    // 400 wide becomes 100. The window size is used rather than the renderer's
                    // output size, which can differ on high-density screens, because ImGui's SDL
                    // binding also works in window units.
                    SDL_GetWindowSize(window, &width, &height);
                    input.touch = TouchPoint{event.tfinger.x * static_cast<float>(width),
                                             event.tfinger.y * static_cast<float>(height), event.type != SDL_FINGERUP};
                    break;
                }
                default:
                    break;
            }
        }
    }

    // Both bindings have to run before ImGui::NewFrame, which uses the display size and input they
    // set.
    void NewFrame() override {
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
    }

    // Draws a whole frame: clear, draw data, optional read-back, present. If the output size
    // cannot be read, `capture` keeps what the caller passed in; if reading the pixels fails, it
    // is emptied.
    void Render(ImDrawData* drawData, RgbaImage* capture) override {
        SDL_SetRenderDrawColor(renderer, 20, 24, 32, 255);
        SDL_RenderClear(renderer);
        ImGui_ImplSDLRenderer_RenderDrawData(drawData);
        if (capture != nullptr) {
            // Read before the present: afterwards the back buffer's content is undefined.
            int width = 0;
            int height = 0;
            if (SDL_GetRendererOutputSize(renderer, &width, &height) == 0 && width > 0 && height > 0) {
                capture->width = width;
                capture->height = height;
                // Widened before multiplying, so the product is not computed in int. A 1920 by
                // 1080 frame needs 8,294,400 bytes.
                capture->pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
                // RGBA32 names the byte order in memory, red first on any processor, and a pitch
                // of width * 4 leaves no padding between rows, as RgbaImage expects.
                if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, capture->pixels.data(), width * 4) != 0) {
                    capture->width = capture->height = 0;
                    capture->pixels.clear();
                }
            }
        }
        SDL_RenderPresent(renderer);
    }

    void SetKeepScreenAwake(bool keepAwake) override {
        if (keepAwake) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

    bool WaitForInput(double seconds) override {
        // With a null event SDL leaves the one that arrived in the queue, so PollEvents still gets
        // it. The wait is at least 1 ms: 0.25 s becomes 250, while 0.0004 s would round down to 0
        // and not wait at all.
        return SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(seconds * 1000.0))) == 1;
    }
    // Grows with RenderToTexture, RenderIntoCanvas and CreatePlainTexture; the first clearing in
    // CreateCanvas is not counted.
    std::uint64_t TextureWrites() const override { return textureWrites; }

    // Takes over `reuse`: the texture is drawn into again if its size fits, otherwise destroyed
    // and replaced. The caller must go on with the returned pointer alone, since the old one may
    // be gone, even when the answer is null. An empty size leaves `reuse` untouched and returns
    // it.
    void* RenderToTexture(ImDrawList& list, int width, int height, bool opaque, unsigned int clear, void* reuse) override {
        if (width <= 0 || height <= 0) return reuse;
        ++textureWrites;
        auto* texture = static_cast<SDL_Texture*>(reuse);
        int currentWidth = 0;
        int currentHeight = 0;
        if (texture != nullptr &&
            (SDL_QueryTexture(texture, nullptr, nullptr, &currentWidth, &currentHeight) != 0 || currentWidth != width ||
             currentHeight != height)) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
        if (texture == nullptr) {
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
            if (texture == nullptr) return nullptr;
        }
        // Governs how the finished texture is later copied to the screen, not how the list is
        // drawn into it.
        SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // The target in use is remembered and put back, so the call does not redirect drawing that
        // was under way.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, texture);
        // The colour is packed with red in the lowest byte: 0x102030 gives red 0x30, green 0x20,
        // blue 0x10. Its own alpha byte is ignored; `opaque` decides between 255 and 0.
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(clear & 0xFF), static_cast<Uint8>((clear >> 8) & 0xFF),
                               static_cast<Uint8>((clear >> 16) & 0xFF), opaque ? 255 : 0);
        SDL_RenderClear(renderer);
        RenderList(list, width, height);
        SDL_SetRenderTarget(renderer, previous);
        return texture;
    }

    // Draws one list into the current render target of that size.
    static void RenderList(ImDrawList& list, int width, int height) {
        // The draw data borrows this local array and the list, so it is good for this one call
        // only. With the origin at 0 and a scale of 1, list coordinates are texture pixels.
        ImDrawList* lists[] = {&list};
        ImDrawData data;
        data.Valid = true;
        data.CmdLists = lists;
        data.CmdListsCount = 1;
        data.TotalVtxCount = list.VtxBuffer.Size;
        data.TotalIdxCount = list.IdxBuffer.Size;
        data.DisplayPos = ImVec2(0.0f, 0.0f);
        data.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
        data.FramebufferScale = ImVec2(1.0f, 1.0f);
        ImGui_ImplSDLRenderer_RenderDrawData(&data);
    }

    void* CreateCanvas(int width, int height) override {
        SDL_Texture* canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (canvas == nullptr) return nullptr;
        SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_BLEND);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, canvas);
        // A new target texture has undefined content, so it is wiped to full transparency before
        // anyone draws into part of it.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetRenderTarget(renderer, previous);
        return canvas;
    }

    // Redraws one rectangle of a canvas and leaves the rest as it was. Nothing happens if the
    // canvas is null or cannot be queried.
    void RenderIntoCanvas(void* canvas, ImDrawList& list, int x, int y, int width, int height, unsigned int clear) override {
        auto* texture = static_cast<SDL_Texture*>(canvas);
        int canvasWidth = 0;
        int canvasHeight = 0;
        if (texture == nullptr || SDL_QueryTexture(texture, nullptr, nullptr, &canvasWidth, &canvasHeight) != 0) return;
        ++textureWrites;
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, texture);
        // The fill must replace the old pixels. Blended with alpha 0 it would change nothing, and
        // the earlier picture would show through the new one.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(clear & 0xFF), static_cast<Uint8>((clear >> 8) & 0xFF),
                               static_cast<Uint8>((clear >> 16) & 0xFF), 0);
        const SDL_Rect area{x, y, width, height};
        SDL_RenderFillRect(renderer, &area);
        // Rendered at the size of the whole canvas, so the list's coordinates count from the
        // canvas corner, not from (x, y). The rectangle limits the wipe alone; keeping the drawing
        // inside it is left to the list's own clip rectangles.
        RenderList(list, canvasWidth, canvasHeight);
        SDL_SetRenderTarget(renderer, previous);
    }

    // Makes a texture of one colour, packed with red lowest as in RenderToTexture; the colour's
    // alpha byte is not used. The caller owns the result and gives it back through DestroyTexture.
    void* CreatePlainTexture(int width, int height, unsigned int color) override {
        if (width <= 0 || height <= 0) return nullptr;
        // Without an alpha channel the software renderer blends a copy by the image's alpha alone.
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (texture == nullptr) return nullptr;
        ++textureWrites;
        // Blending lets the alpha given when the image is drawn take effect, although the texture
        // itself is opaque.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, texture);
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(color & 0xFF), static_cast<Uint8>((color >> 8) & 0xFF),
                               static_cast<Uint8>((color >> 16) & 0xFF), 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderTarget(renderer, previous);
        return texture;
    }

    void DestroyTexture(void* texture) override {
        if (texture != nullptr) SDL_DestroyTexture(static_cast<SDL_Texture*>(texture));
    }

    PlatformFacts Facts() const override {
        PlatformFacts facts;
        facts.operatingSystem = SDL_GetPlatform();
        std::string machine;
#ifdef __unix__
        // Adds the kernel release and keeps the machine type for the model line; if uname fails,
        // the platform name stands alone.
        if (utsname name{}; uname(&name) == 0) {
            facts.operatingSystem += std::string(" ") + name.release;
            machine = name.machine;
        }
#endif
        facts.model = "Desktop " + machine + ", " + std::to_string(SDL_GetCPUCount()) + " CPUs, " + std::to_string(SDL_GetSystemRAM()) + " MB";
        const char* driver = SDL_GetCurrentVideoDriver();
        facts.graphicsDevice = rendererName + " renderer, " + (driver != nullptr ? driver : "no") + " video";
        SDL_RendererInfo info;
        // The width limit stands for both directions; on failure the field keeps its default.
        if (SDL_GetRendererInfo(renderer, &info) == 0) facts.maxTextureSize = info.max_texture_width;
        // SDL_Renderer textures take any size.
        facts.nonPowerOfTwo = true;
        std::ifstream id("/etc/machine-id");
        // A file that is missing or empty leaves the id empty rather than failing the call.
        if (!std::getline(id, facts.deviceId)) facts.deviceId.clear();
        return facts;
    }

    std::string RendererName() const override { return rendererName; }
    std::string ClipboardText() const override {
        // SDL hands over memory that the caller must release with SDL_free, so the text is copied
        // first. A null answer becomes an empty string.
        char* text = SDL_GetClipboardText();
        std::string copy = text != nullptr ? text : "";
        SDL_free(text);
        return copy;
    }
    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    // Queues a change of the texture's blend mode at this point of the list. The mode belongs to
    // the texture and lasts until something sets it again, so a caller that wants plain copies for
    // some images has to queue the way back after them. The texture must still exist when the draw
    // data is rendered.
    void SetOpaqueCopies(ImDrawList& list, void* texture, bool opaque) override {
        // Run as the draw data is rendered, between the images queued before and after.
        list.AddCallback(opaque ? &CopyPlainly : &CopyBlended, texture);
    }
    // Static because ImGui takes a plain function pointer; the texture arrives through the
    // command's user data.
    static void CopyPlainly(const ImDrawList*, const ImDrawCmd* command) {
        SDL_SetTextureBlendMode(static_cast<SDL_Texture*>(command->UserCallbackData), SDL_BLENDMODE_NONE);
    }
    static void CopyBlended(const ImDrawList*, const ImDrawCmd* command) {
        SDL_SetTextureBlendMode(static_cast<SDL_Texture*>(command->UserCallbackData), SDL_BLENDMODE_BLEND);
    }

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::uint64_t textureWrites = 0;
    std::string rendererName = "unknown";
};

}  // namespace

// Lets the constructor's FrontendError through, so a caller gets either a working backend or an
// exception, not null.
std::unique_ptr<PlatformBackend> CreateSdlBackend(const WindowSettings& settings) {
    return std::make_unique<SdlBackend>(settings);
}

std::unique_ptr<PlatformBackend> CreatePlatformBackend(const WindowSettings& settings) { return CreateSdlBackend(settings); }

}  // namespace Tavrel::K590::Frontend

namespace Tavrel::K590::Frontend {

std::string PreferredLanguage() {
    // SDL lists the locales by preference and ends the list with an entry whose language is null,
    // so the first entry is checked before use. The whole list is one allocation: the language is
    // turned into its own string first, then a single SDL_free releases everything. An empty
    // answer means that no preference is known.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return {};
    std::string language = locales[0].language != nullptr ? Tavrel::Engine::LanguageOfLocale(locales[0].language) : std::string();
    SDL_free(locales);
    return language;
}

}  // namespace Tavrel::K590::Frontend
