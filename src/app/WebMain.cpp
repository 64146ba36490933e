// The game in a phone's browser: the page preloads the data and the fonts, this runner brings the
// save back from IndexedDB, opens the file store in it (copied back to IndexedDB after each flush),
// and drives the game from the browser's animation frames as k590 does from its loop. The page asks
// it for what the screen shows (k590_state) and learns of the first drawn frame.
// A query of ?seed=S&script=JSON&frames=N steps one game frame per drawn frame with those taps and
// stands still after frame N, as k590 --script does before it saves and quits; ?hints=0 leaves out the
// tutorial's hints, as k590 --no-hints does.
#include "app/CommandLine.h"
#include "app/DownloadingSaveFiles.h"
#include "app/StateHash.h"

#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "engine/store/FileStore.h"
#include "engine/store/SaveFiles.h"
#include "engine/text/StringTable.h"
#include "engine/ui/PlayerNotices.h"
#include "frontend/BackgroundPause.h"
#include "frontend/FramePacer.h"
#include "frontend/FrontendSettingOutputs.h"
#include "frontend/GameWindow.h"
#include "frontend/HudScreen.h"
#include "frontend/InputScript.h"
#include "frontend/SaveErrorScreen.h"
#include "frontend/SdlMixerAudio.h"
#include "game/Game.h"
#include "game/GameAssets.h"
#include "game/SaveTransfer.h"
#include "game/battle/DayNightCycle.h"
#include "game/battle/SessionData.h"
#include "game/battle/map/MapController.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <imgui.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>

using namespace Tavrel;

namespace {

constexpr const char* kSaveFolder = "/save";

// A text the page hands over, or empty.
std::string PageText(const char* name) {
    char* text = reinterpret_cast<char*>(EM_ASM_INT(
        {
            var value = Module.k590Query ? Module.k590Query(UTF8ToString($0)) : null;
            return value === null ? 0 : allocateUTF8(value);
        },
        name));
    std::string copy = text != nullptr ? text : "";
    std::free(text);
    return copy;
}

// The safe-area insets the page read from the browser, in CSS pixels.
double PageInset(int side) { return EM_ASM_DOUBLE({ return Module.k590Inset ? Module.k590Inset($0) : 0; }, side); }

// The insets in the canvas's pixels.
K590::Frontend::SafeInsets PageInsets() {
    const double ratio = EM_ASM_DOUBLE({ return window.devicePixelRatio || 1; });
    return {static_cast<float>(PageInset(0) * ratio), static_cast<float>(PageInset(1) * ratio), static_cast<float>(PageInset(2) * ratio),
            static_cast<float>(PageInset(3) * ratio)};
}

// The state of the page's Web Audio: "none" before the first touch made it, then "running" or "suspended".
std::string PageAudio() {
    char* text = reinterpret_cast<char*>(EM_ASM_INT({
        var audio = Module.k590Audio;
        return allocateUTF8(audio && audio.context ? audio.context.state : 'none');
    }));
    std::string copy = text != nullptr ? text : "";
    std::free(text);
    return copy;
}

// One game on the store, with its screen: made anew after an imported save.
struct Session {
    Session(Engine::KeyValueStore& store, const Engine::DeviceClock& clock, const Engine::Log& log, std::uint64_t seed,
            const K590::GameAssets& assets, K590::Frontend::FrontendSettingOutputs& outputs, Engine::SaveFiles& files,
            K590::Frontend::GameWindow& window, Engine::AudioOutput& audio, Engine::PlayerNotices& notices,
            Engine::Clipboard& clipboard, std::optional<K590::Frontend::SafeInsets> insets, bool hints,
            const std::string& systemLanguage)
        : game({store, clock, log, seed, assets, &outputs, "", systemLanguage}),
          transfer({store, clock, assets, files, log, [this] { game.Quit(); }}),
          cycle(game.GetScene().CreateObject("DayNightCycle").AddComponent<K590::Map::DayNightCycle>(clock)),
          screen({game, game.GetScene().Clocks().Real(), audio, window.Fonts(), outputs, &window.Backend(), insets, &notices,
                  &transfer, &clipboard, hints}),
          background(game) {
        screen.StartMusic();
    }

    K590::Game game;
    K590::SaveTransfer transfer;
    const K590::Map::DayNightCycle& cycle;
    K590::Frontend::HudScreen screen;
    K590::Frontend::BackgroundPause background;
};

struct WebGame {
    Engine::PlayerNotices notices;
    Engine::Log log{notices.Collecting(Engine::Log::StandardError())};
    K590::GameAssets assets;
    std::unique_ptr<Engine::FileStore> store;
    std::unique_ptr<K590::Frontend::GameWindow> window;
    std::unique_ptr<Engine::AudioOutput> audio;
    std::unique_ptr<K590::Frontend::FrontendSettingOutputs> outputs;
    Engine::SystemDeviceClock clock;
    std::unique_ptr<Engine::FolderSaveFiles> folder;
    std::unique_ptr<K590::App::DownloadingSaveFiles> files;
    std::unique_ptr<K590::Frontend::PlatformClipboard> clipboard;
    std::optional<K590::Frontend::SafeInsets> insets;
    std::unique_ptr<Session> session;
    std::unique_ptr<K590::Frontend::SaveErrorScreen> saveError;
    std::optional<K590::Frontend::InputScript> script;
    K590::Frontend::FramePacer pacer{K590::Game::kFrameSeconds};
    std::uint64_t seed = 1;
    bool hints = true;
    // The browser's language, shown unless the settings chose another.
    std::string systemLanguage;
    // A resize or a turn of the phone: the insets are read again before the next frame.
    bool insetsDue = false;
    int lastFrame = 0;
    int frame = 0;
    // The last frame's time, and its shares: the game's steps (how many) and the building of the screen.
    double frameMilliseconds = 0.0;
    double stepMilliseconds = 0.0;
    double drawMilliseconds = 0.0;
    int steps = 0;
    double renderMilliseconds = 0.0;
    int drawCommands = 0;
    int vertices = 0;
    bool firstFrameTold = false;
};

WebGame* web = nullptr;

void NewSession() {
    web->session.reset();
    web->session = std::make_unique<Session>(*web->store, web->clock, web->log, web->seed, web->assets, *web->outputs, *web->files,
                                             *web->window, *web->audio, web->notices, *web->clipboard, web->insets, web->hints,
                                             web->systemLanguage);
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
    web->insetsDue = true;
    return EM_FALSE;
}

EM_BOOL OnTurn(int, const EmscriptenOrientationChangeEvent*, void*) {
    web->insetsDue = true;
    return EM_FALSE;
}

void Frame() {
    if (web->lastFrame > 0 && web->frame >= web->lastFrame) {
        emscripten_cancel_main_loop();
        return;
    }
    const double began = emscripten_get_now();
    auto& window = *web->window;
    ++web->frame;
    if (web->saveError) {
        window.BeginFrame();
        web->saveError->Draw();
        window.EndFrame();
    } else {
        auto& session = *web->session;
        if (web->insetsDue) {
            web->insetsDue = false;
            web->insets = PageInsets();
            session.screen.SetSafeArea(web->insets);
        }
        K590::Frontend::InputScript::FrameInput scripted;
        if (web->script) scripted = web->script->At(web->frame, session.screen.Targets());
        for (const auto& missed : scripted.missed) {
            web->log.Warning("the script's tap at frame " + std::to_string(web->frame) + " found no button \"" + missed + "\"");
        }
        window.BeginFrame(scripted.pointer);
        session.background.Follow(window.BackgroundChanges());
        const double now = began / 1000.0;
        if (!web->script && session.background.InBackground()) {
            // A hidden page draws nothing; the time away is not stepped through.
            window.DropFrame();
            web->pacer.Restart(now);
            return;
        }
        // A scripted page steps one frame a drawn frame, the same way every time.
        const int steps = web->script ? 1 : web->pacer.StepsDue(now);
        for (int step = steps; step > 0; --step) session.background.Frame(K590::Game::kFrameSeconds);
        web->steps = steps;
        const double stepped = emscripten_get_now();
        session.game.Manager().SetInputHeld(ImGui::GetIO().MouseDown[0]);
        for (const auto& key : window.KeysPressed()) session.screen.OnKey(key);
        for (const auto& key : scripted.keys) session.screen.OnKey(key);
        session.screen.SetTintAlpha(session.cycle.ColorizeAlpha());
        session.screen.Draw();
        const double drawn = emscripten_get_now();
        window.EndFrame();
        web->renderMilliseconds = emscripten_get_now() - drawn;
        if (const ImDrawData* data = ImGui::GetDrawData()) {
            web->drawCommands = 0;
            // The backend's callbacks (blending off and on around opaque copies) draw nothing.
            for (int n = 0; n < data->CmdListsCount; ++n) {
                for (const ImDrawCmd& command : data->CmdLists[n]->CmdBuffer) web->drawCommands += command.UserCallback == nullptr ? 1 : 0;
            }
            web->vertices = data->TotalVtxCount;
        }
        web->stepMilliseconds = stepped - began;
        web->drawMilliseconds = drawn - stepped;
        if (session.screen.SaveImported()) NewSession();
    }
    web->frameMilliseconds = emscripten_get_now() - began;
    if (!web->firstFrameTold) {
        web->firstFrameTold = true;
        EM_ASM({ if (Module.k590FirstFrame) Module.k590FirstFrame(); });
    }
}

}  // namespace

extern "C" {

// What the screen shows, as JSON: the counters, the wave, the start button, every button's box (in
// canvas pixels), the insets in use, the shop's and the tower list's scroll, the state of the page's
// sound, the notices, the frame and its time, and the state hash k590-sim prints.
EMSCRIPTEN_KEEPALIVE const char* k590_state() {
    static std::string text;
    Engine::Json state = Engine::Json::object();
    state["frame"] = web != nullptr ? web->frame : 0;
    if (web != nullptr && web->session) {
        auto& screen = web->session->screen;
        if (const auto* menu = screen.MainScreen()) {
            state["gold"] = menu->GoldText();
            state["gem"] = menu->GemText();
            state["wave"] = menu->Wave().Text();
            state["startVisible"] = menu->IsStartVisible();
        }
        state["walkingEnemies"] = web->session->game.MapController().ActiveEnemies().size();
        // The run as stored: started or not, and the tower on each pedestal.
        if (const auto* run = web->session->game.Manager().SessionData()) {
            state["started"] = run->IsStarted();
            Engine::Json towers = Engine::Json::array();
            for (const auto& pedestal : run->CurrentPedestals()) towers.push_back(pedestal.TowerId());
            state["towers"] = towers;
        }
        Engine::Json targets = Engine::Json::array();
        for (const auto& [name, target] : screen.Targets().All()) {
            targets.push_back({{"name", name}, {"x", target.min.x}, {"y", target.min.y}, {"width", target.max.x - target.min.x},
                               {"height", target.max.y - target.min.y}, {"blocked", target.blocked}});
        }
        state["tapTargets"] = targets;
        const K590::Frontend::SafeInsets cut = screen.SafeArea().value_or(K590::Frontend::SafeInsets{});
        state["safeArea"] = {cut.top, cut.right, cut.bottom, cut.left};
        state["shopScroll"] = screen.ShopScroll();
        state["towerListScroll"] = screen.TowerListScroll();
        state["audio"] = PageAudio();
        state["notices"] = screen.ShownNotices();
        state["stateHash"] = K590::App::StateHash(web->session->game);
        state["frameMilliseconds"] = web->frameMilliseconds;
        state["stepMilliseconds"] = web->stepMilliseconds;
        state["drawMilliseconds"] = web->drawMilliseconds;
        state["steps"] = web->steps;
        state["renderMilliseconds"] = web->renderMilliseconds;
        state["drawCommands"] = web->drawCommands;
        state["vertices"] = web->vertices;
    }
    state["saveError"] = web != nullptr && web->saveError != nullptr;
    text = Engine::DumpJson(state);
    return text.c_str();
}

// Called by the page once IndexedDB's copy of the save is back in /save.
EMSCRIPTEN_KEEPALIVE void k590_start() {
    web = new WebGame();
    try {
        const std::string seed = PageText("seed");
        if (!seed.empty()) web->seed = std::strtoull(seed.c_str(), nullptr, 10);
        const std::string script = PageText("script");
        if (!script.empty()) web->script = K590::Frontend::InputScript::Parse(script);
        const std::string frames = PageText("frames");
        if (!frames.empty()) web->lastFrame = std::atoi(frames.c_str());
        web->hints = PageText("hints") != "0";
        if (!K590::App::LoadAssets(K590::DefaultAssetsFolder(), web->assets)) {
            EM_ASM({ Module.k590Fail("The game's data is broken; the game does not start."); });
            return;
        }
        K590::Frontend::WindowSettings settings;
        web->window = std::make_unique<K590::Frontend::GameWindow>(settings, "/fonts");
        web->insets = PageInsets();
        web->systemLanguage = K590::App::SystemLanguage(K590::Frontend::PreferredLanguage());
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, &OnResize);
        emscripten_set_orientationchange_callback(nullptr, false, &OnTurn);
        try {
            web->store = std::make_unique<Engine::FileStore>(std::string(kSaveFolder) + "/k590.json", web->log,
                                                             [] { EM_ASM({ Module.k590Sync(); }); });
        } catch (const Engine::StoreError& error) {
            std::fprintf(stderr, "k590: the save cannot be opened: %s; the game does not start\n", error.what());
            // The stored settings cannot be read: the browser's language.
            Engine::StringTable strings(web->assets.strings, web->log);
            strings.ShowFirstKnown({web->systemLanguage});
            web->saveError = std::make_unique<K590::Frontend::SaveErrorScreen>(web->window->Fonts(), strings, error.what(), web->insets);
        }
        if (!web->saveError) {
            web->audio = K590::Frontend::OpenAudio(web->log);
            web->outputs = std::make_unique<K590::Frontend::FrontendSettingOutputs>(*web->audio, web->window->Backend());
            web->folder = std::make_unique<Engine::FolderSaveFiles>(kSaveFolder);
            web->files = std::make_unique<K590::App::DownloadingSaveFiles>(*web->folder);
            web->clipboard = std::make_unique<K590::Frontend::PlatformClipboard>(web->window->Backend());
            NewSession();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "k590: %s\n", error.what());
        EM_ASM({ Module.k590Fail(UTF8ToString($0)); }, error.what());
        return;
    }
    emscripten_set_main_loop(Frame, 0, false);
}

}  // extern "C"

int main() {
    // The save lives in IndexedDB; its files come back before the game starts.
    EM_ASM(
        {
            FS.mkdir(UTF8ToString($0));
            FS.mount(IDBFS, {}, UTF8ToString($0));
            FS.syncfs(true, function(error) {
                if (error) console.warn('k590: the saved game could not be read back: ' + error);
                Module._k590_start();
            });
        },
        kSaveFolder);
    return 0;
}
