// The browser platform: the page's canvas at the phone's pixel ratio with a WebGL2 context made
// through emscripten's GLFW, Dear ImGui's OpenGL3 renderer (ES3), touches and the mouse as the one
// finger, keys, the page going hidden as the background, the clipboard and the browser's language.
// Every emscripten call of the window lives in this file (the sound's are in WebAudio.cpp).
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
#include <cstdlib>
#include <optional>
#include <vector>
#include <cstring>
#include <string>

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
        window = glfwCreateWindow(settings.width, settings.height, settings.title.c_str(), nullptr, nullptr);
        if (window == nullptr) {
            glfwTerminate();
            throw FrontendError("this browser cannot draw the game: WebGL2 is not available");
        }
        glfwMakeContextCurrent(window);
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

    // Pictures are drawn live in the browser: the GPU draws a list faster than a texture's upkeep.
    void* RenderToTexture(ImDrawList&, int, int, bool, unsigned int, void*) override { return nullptr; }
    void DestroyTexture(void*) override {}
    void* CreateCanvas(int, int) override { return nullptr; }
    void RenderIntoCanvas(void*, ImDrawList&, int, int, int, int, unsigned int) override {}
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
