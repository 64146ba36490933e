// The browser platform: the page's canvas at the phone's pixel ratio with a WebGL2 context made
// through emscripten's GLFW, Dear ImGui's OpenGL3 renderer (ES3), pictures kept in textures drawn
// through framebuffers, touches and the mouse as the one finger, keys, the page going hidden as the
// background, the clipboard and the browser's language. Every emscripten call of the window lives in
// this file (the sound's are in WebAudio.cpp).
#include "frontend/PlatformBackend.h"

#include "engine/text/StringTable.h"

#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tavrel::K590::Frontend {

namespace {

constexpr const char* kCanvas = "#canvas";

class WebBackend final : public PlatformBackend {
public:
    explicit WebBackend(const WindowSettings& settings) {
        if (glfwInit() != GLFW_TRUE) throw FrontendError("cannot start GLFW");
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
        // Dear ImGui draws flat, in order: no depth, stencil nor multisampling.
        glfwWindowHint(GLFW_DEPTH_BITS, 0);
        glfwWindowHint(GLFW_STENCIL_BITS, 0);
        glfwWindowHint(GLFW_SAMPLES, 0);
        // An opaque canvas: the page's compositor copies it instead of blending it over the page.
        glfwWindowHint(GLFW_ALPHA_BITS, 0);
        window = glfwCreateWindow(settings.width, settings.height, settings.title.c_str(), nullptr, nullptr);
        if (window == nullptr) {
            glfwTerminate();
            throw FrontendError("this browser cannot draw the game: WebGL2 is not available");
        }
        glfwMakeContextCurrent(window);
        EM_ASM({ if (Module.k590KeepGlState && Module.ctx) Module.k590KeepGlState(Module.ctx); });
        FitCanvas();
        if (!ImGui_ImplOpenGL3_Init("#version 300 es")) throw FrontendError("cannot start the WebGL2 renderer");
        const char* version = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        rendererName = version != nullptr ? version : "WebGL2";
        emscripten_set_touchstart_callback(kCanvas, this, false, &WebBackend::OnTouch);
        emscripten_set_touchmove_callback(kCanvas, this, false, &WebBackend::OnTouch);
        emscripten_set_touchend_callback(kCanvas, this, false, &WebBackend::OnTouch);
        emscripten_set_touchcancel_callback(kCanvas, this, false, &WebBackend::OnTouch);
        emscripten_set_mousedown_callback(kCanvas, this, false, &WebBackend::OnMouse);
        emscripten_set_mousemove_callback(kCanvas, this, false, &WebBackend::OnMouse);
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &WebBackend::OnMouse);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &WebBackend::OnKey);
        emscripten_set_visibilitychange_callback(this, false, &WebBackend::OnVisibility);
    }

    ~WebBackend() override {
        for (const auto& [texture, target] : targets) {
            glDeleteFramebuffers(1, &target.framebuffer);
            glDeleteTextures(1, &texture);
        }
        ImGui_ImplOpenGL3_Shutdown();
        glfwDestroyWindow(window);
        glfwTerminate();
    }

    void PollEvents(PlatformInput& input) override {
        // The browser's events came between the frames; they are handed over here.
        input.keys = std::move(keys);
        keys.clear();
        input.touch = touch;
        // A release kept back by Finger comes on the frame after its press.
        touch = pendingRelease;
        pendingRelease.reset();
        input.background = std::move(background);
        background.clear();
    }

    void NewFrame() override {
        FitCanvas();
        ImGui_ImplOpenGL3_NewFrame();
        ImGuiIO& io = ImGui::GetIO();
        // The game lays itself out in the canvas's own pixels.
        io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
        io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
        const double now = emscripten_get_now() / 1000.0;
        io.DeltaTime = lastFrame > 0.0 && now > lastFrame ? static_cast<float>(now - lastFrame) : 1.0f / 60.0f;
        lastFrame = now;
    }

    void Render(ImDrawData* drawData, RgbaImage* capture) override {
        glViewport(0, 0, width, height);
        glClearColor(20.0f / 255.0f, 24.0f / 255.0f, 32.0f / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        OpaqueCopiesPlain(*drawData);
        ImGui_ImplOpenGL3_RenderDrawData(drawData);
        if (capture != nullptr) {
            capture->width = width;
            capture->height = height;
            capture->pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
            glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, capture->pixels.data());
            // WebGL's rows run bottom up.
            const std::size_t row = static_cast<std::size_t>(width) * 4;
            std::string swap(row, '\0');
            for (int y = 0; y < height / 2; ++y) {
                auto* top = capture->pixels.data() + static_cast<std::size_t>(y) * row;
                auto* bottom = capture->pixels.data() + static_cast<std::size_t>(height - 1 - y) * row;
                std::memcpy(swap.data(), top, row);
                std::memcpy(top, bottom, row);
                std::memcpy(bottom, swap.data(), row);
            }
        }
        // The browser shows the frame when the main loop's callback returns.
    }

    void SetKeepScreenAwake(bool) override {}

    std::uint64_t TextureWrites() const override { return textureWrites; }

    void* RenderToTexture(ImDrawList& list, int newWidth, int newHeight, bool opaque, unsigned int clear, void* reuse) override {
        if (newWidth <= 0 || newHeight <= 0) return reuse;
        GLuint texture = Name(reuse);
        const auto found = targets.find(texture);
        if (found != targets.end() && (found->second.width != newWidth || found->second.height != newHeight)) {
            DestroyTexture(reuse);
            texture = 0;
        }
        if (texture == 0) texture = NewTarget(newWidth, newHeight);
        if (texture == 0) return nullptr;
        ++textureWrites;
        Target& target = targets.at(texture);
        // Alpha stays 1 under ImGui's blending once cleared to 1.
        target.opaque = opaque;
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glDisable(GL_SCISSOR_TEST);
        ClearTo(clear, opaque ? 1.0f : 0.0f);
        RenderFlipped(list, newWidth, newHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return Handle(texture);
    }

    void* CreateCanvas(int canvasWidth, int canvasHeight) override {
        const GLuint texture = NewTarget(canvasWidth, canvasHeight);
        if (texture == 0) return nullptr;
        glBindFramebuffer(GL_FRAMEBUFFER, targets.at(texture).framebuffer);
        glDisable(GL_SCISSOR_TEST);
        ClearTo(0, 0.0f);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return Handle(texture);
    }

    void RenderIntoCanvas(void* canvas, ImDrawList& list, int x, int y, int areaWidth, int areaHeight, unsigned int clear) override {
        const auto found = targets.find(Name(canvas));
        if (found == targets.end()) return;
        ++textureWrites;
        const Target& target = found->second;
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        // The texture's rows run top down as the game's do (see RenderFlipped): the area is cut there.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, areaWidth, areaHeight);
        ClearTo(clear, 0.0f);
        glDisable(GL_SCISSOR_TEST);
        RenderFlipped(list, target.width, target.height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void DestroyTexture(void* texture) override {
        const auto found = targets.find(Name(texture));
        if (found == targets.end()) return;
        glDeleteFramebuffers(1, &found->second.framebuffer);
        glDeleteTextures(1, &found->first);
        targets.erase(found);
    }

    void SetOpaqueCopies(ImDrawList& list, void*, bool opaque) override {
        // Run as the draw data is rendered, between the images queued before and after.
        list.AddCallback(opaque ? &CopyPlainly : &CopyBlended, nullptr);
    }

    std::string RendererName() const override { return rendererName; }

    PlatformFacts Facts() const override {
        PlatformFacts facts;
        char* agent = reinterpret_cast<char*>(EM_ASM_INT({ return allocateUTF8(navigator.userAgent); }));
        facts.model = agent != nullptr ? agent : "";
        std::free(agent);
        facts.operatingSystem = "Web";
        facts.graphicsDevice = rendererName + ", WebGL2";
        GLint size = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
        facts.maxTextureSize = size;
        facts.nonPowerOfTwo = true;
        return facts;
    }

    // The page's own copy: reading the system clipboard needs a permission a game should not ask for.
    std::string ClipboardText() const override { return clipboard; }
    void SetClipboardText(const std::string& text) override {
        clipboard = text;
        EM_ASM({ if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString($0)).catch(function() {}); }, text.c_str());
    }

private:
    // A texture the game draws into, through its own framebuffer.
    struct Target {
        GLuint framebuffer = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
    };

    // Draws each image of an opaque texture that no vertex makes see-through without blending, as the
    // desktop's renderer copies its opaque textures: SwiftShader then skips reading the canvas back.
    void OpaqueCopiesPlain(ImDrawData& data) const {
        for (int n = 0; n < data.CmdListsCount; ++n) {
            ImDrawList& list = *data.CmdLists[n];
            const auto plain = [&](const ImDrawCmd& command) {
                if (command.UserCallback != nullptr) return false;
                const auto found = targets.find(Name(command.GetTexID()));
                if (found == targets.end() || !found->second.opaque) return false;
                for (unsigned int i = 0; i < command.ElemCount; ++i) {
                    const ImDrawIdx index = list.IdxBuffer[static_cast<int>(command.IdxOffset + i)];
                    if ((list.VtxBuffer[static_cast<int>(command.VtxOffset + index)].col & IM_COL32_A_MASK) != IM_COL32_A_MASK) return false;
                }
                return true;
            };
            bool any = false;
            for (const ImDrawCmd& command : list.CmdBuffer) any = any || plain(command);
            if (!any) continue;
            ImVector<ImDrawCmd> commands;
            for (const ImDrawCmd& command : list.CmdBuffer) {
                const bool copy = plain(command);
                if (copy) commands.push_back(Callback(command, &CopyPlainly));
                commands.push_back(command);
                if (copy) commands.push_back(Callback(command, &CopyBlended));
            }
            list.CmdBuffer.swap(commands);
        }
    }

    static ImDrawCmd Callback(const ImDrawCmd& near, ImDrawCallback callback) {
        ImDrawCmd command = near;
        command.ElemCount = 0;
        command.UserCallback = callback;
        command.UserCallbackData = nullptr;
        return command;
    }

    static GLuint Name(void* texture) { return static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(texture)); }
    static void* Handle(GLuint texture) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(texture)); }

    // A texture of that size with its framebuffer, or 0 where WebGL could make none.
    GLuint NewTarget(int targetWidth, int targetHeight) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, targetWidth, targetHeight);
        // Copied pixel for pixel, as the desktop's renderer copies its textures.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            glDeleteFramebuffers(1, &framebuffer);
            glDeleteTextures(1, &texture);
            return 0;
        }
        targets[texture] = {framebuffer, targetWidth, targetHeight};
        return texture;
    }

    // Clears the bound framebuffer (within the scissor, if on) to `clear` (0xAABBGGRR's colour) at `alpha`.
    static void ClearTo(unsigned int clear, float alpha) {
        glClearColor(static_cast<float>(clear & 0xFF) / 255.0f, static_cast<float>((clear >> 8) & 0xFF) / 255.0f,
                     static_cast<float>((clear >> 16) & 0xFF) / 255.0f, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Renders `list` into the bound framebuffer of that size upside down, so that the texture's first
    // row is the picture's top and ImGui's texture coordinates (0,0 at the top left) read it upright.
    static void RenderFlipped(const ImDrawList& list, int targetWidth, int targetHeight) {
        ImDrawList* flipped = list.CloneOutput();
        const float bottom = static_cast<float>(targetHeight);
        for (ImDrawVert& vertex : flipped->VtxBuffer) vertex.pos.y = bottom - vertex.pos.y;
        for (ImDrawCmd& command : flipped->CmdBuffer) {
            command.ClipRect = ImVec4(command.ClipRect.x, bottom - command.ClipRect.w, command.ClipRect.z, bottom - command.ClipRect.y);
        }
        ImDrawList* lists[] = {flipped};
        ImDrawData data;
        data.Valid = true;
        data.CmdLists = lists;
        data.CmdListsCount = 1;
        data.TotalVtxCount = flipped->VtxBuffer.Size;
        data.TotalIdxCount = flipped->IdxBuffer.Size;
        data.DisplayPos = ImVec2(0.0f, 0.0f);
        data.DisplaySize = ImVec2(static_cast<float>(targetWidth), bottom);
        data.FramebufferScale = ImVec2(1.0f, 1.0f);
        ImGui_ImplOpenGL3_RenderDrawData(&data);
        IM_DELETE(flipped);
    }

    static void CopyPlainly(const ImDrawList*, const ImDrawCmd*) { glDisable(GL_BLEND); }
    static void CopyBlended(const ImDrawList*, const ImDrawCmd*) { glEnable(GL_BLEND); }

    // The canvas's backing store follows its size on the page times the pixel ratio.
    void FitCanvas() {
        double cssWidth = 0.0;
        double cssHeight = 0.0;
        emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
        ratio = emscripten_get_device_pixel_ratio();
        const int newWidth = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
        const int newHeight = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
        if (newWidth != width || newHeight != height) {
            width = newWidth;
            height = newHeight;
            emscripten_set_canvas_element_size(kCanvas, width, height);
        }
    }

    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
        auto& self = *static_cast<WebBackend*>(user);
        // The first finger on the screen is the one the game follows.
        for (int i = 0; i < event->numTouches; ++i) {
            const EmscriptenTouchPoint& point = event->touches[i];
            if (!point.isChanged) continue;
            const bool down = type == EMSCRIPTEN_EVENT_TOUCHSTART || type == EMSCRIPTEN_EVENT_TOUCHMOVE;
            self.Finger(static_cast<double>(point.targetX), static_cast<double>(point.targetY), down);
            break;
        }
        // No mouse events are made up after the touch, and the page does not scroll.
        return EM_TRUE;
    }

    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
        auto& self = *static_cast<WebBackend*>(user);
        if (event->button != 0) return EM_FALSE;
        if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && (event->buttons & 1) == 0) {
            self.Finger(static_cast<double>(event->targetX), static_cast<double>(event->targetY), false);
            return EM_FALSE;
        }
        self.Finger(static_cast<double>(event->targetX), static_cast<double>(event->targetY), type != EMSCRIPTEN_EVENT_MOUSEUP);
        return EM_TRUE;
    }

    void Finger(double x, double y, bool down) {
        // A press and its release within one frame are kept apart: the press is shown first.
        if (touch && touch->down && !down) {
            pendingRelease = TouchPoint{static_cast<float>(x * ratio), static_cast<float>(y * ratio), false};
        }
        touch = TouchPoint{static_cast<float>(x * ratio), static_cast<float>(y * ratio), down};
        if (pendingRelease && !down) touch->down = true;
    }

    static EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* event, void* user) {
        auto& self = *static_cast<WebBackend*>(user);
        if (event->repeat) return EM_FALSE;
        std::string name = event->key;
        if (name == "Enter") name = "Return";
        if (name == " ") name = "Space";
        if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
        self.keys.push_back(name);
        return name == "Escape" || name == "F3" ? EM_TRUE : EM_FALSE;
    }

    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
        static_cast<WebBackend*>(user)->background.push_back(event->hidden != 0);
        return EM_FALSE;
    }

private:
    GLFWwindow* window = nullptr;
    std::string rendererName = "WebGL2";
    std::string clipboard;
    std::unordered_map<GLuint, Target> targets;
    std::uint64_t textureWrites = 0;
    int width = 0;
    int height = 0;
    double ratio = 1.0;
    double lastFrame = 0.0;
    std::vector<std::string> keys;
    std::optional<TouchPoint> touch;
    std::optional<TouchPoint> pendingRelease;
    std::vector<bool> background;
};

}  // namespace

std::unique_ptr<PlatformBackend> CreatePlatformBackend(const WindowSettings& settings) { return std::make_unique<WebBackend>(settings); }

std::string PreferredLanguage() {
    char* locale = reinterpret_cast<char*>(EM_ASM_INT({ return allocateUTF8(navigator.language || ''); }));
    const std::string language = Tavrel::Engine::LanguageOfLocale(locale != nullptr ? locale : "");
    std::free(locale);
    return language;
}

}  // namespace Tavrel::K590::Frontend
