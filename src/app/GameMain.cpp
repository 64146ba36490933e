// k590: the game in a window. It opens the store and the window, drives the game one fixed frame at
// a time, draws the screen over it, plays a script of taps when asked, and saves when closed. The
// messages about the save the game raises are collected for the screen from the start; a save that
// cannot be opened at all is said on standard error and in the window, and nothing is played.
#include "app/CommandLine.h"
#include "app/GameOptions.h"
#include "app/StateHash.h"

#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"
#include "engine/core/ShownName.h"
#include "engine/device/DeviceClock.h"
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
#include "game/persistence/SaveFolder.h"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <thread>

using namespace Tavrel;

namespace {

// What the main screen showed last, for tests and scripts: the counters and the player level, the
// wave label, the start button, the boost indicators, the tower list's cells, the overlay's device
// facts and every text drawn.
bool WriteScreenState(const K590::Frontend::HudScreen& screen, const std::string& stateHash, const std::string& file) {
    Engine::Json state = Engine::Json::object();
    // The game's state as k590-sim hashes it, at the end of the last frame.
    state["stateHash"] = stateHash;
    if (const auto* menu = screen.MainScreen()) {
        state["gold"] = menu->GoldText();
        state["gem"] = menu->GemText();
        state["medal"] = menu->MedalText();
        state["mana"] = menu->ManaText();
        state["level"] = menu->LevelText();
        state["wave"] = menu->Wave().Text();
        state["startVisible"] = menu->IsStartVisible();
        state["startInteractable"] = menu->IsStartInteractable();
        // Each boost indicator's time, empty while it is hidden.
        state["damageBoost"] = menu->DamageBoostIcon().IsShown() ? menu->DamageBoostIcon().TimeText() : "";
        state["speedBoost"] = menu->SpeedBoostIcon().IsShown() ? menu->SpeedBoostIcon().TimeText() : "";
        state["goldBoost"] = menu->GoldBoostIcon().IsShown() ? menu->GoldBoostIcon().TimeText() : "";
    }
    state["towerListShown"] = screen.Towers() != nullptr && screen.Towers()->IsShown();
    Engine::Json cells = Engine::Json::array();
    for (const auto& cell : screen.ShownTowerCells()) {
        cells.push_back({{"name", cell.name},
                         {"level", cell.level},
                         {"statistics", cell.statistics},
                         {"skill", cell.skill},
                         {"skillDescription", cell.skillDescription}});
    }
    state["towerCells"] = cells;
    state["deviceInfo"] = screen.ShownDeviceInfo();
    // The open tower detail's name (with its rank), stars, level and prices, empty while it is closed.
    const auto* views = screen.TowerViews();
    const auto* detail = views != nullptr && views->Detail().IsShown() ? &views->Detail() : nullptr;
    state["towerDetailName"] = detail ? detail->NameText() : "";
    state["towerDetailGrade"] = detail ? detail->GradeText() : "";
    state["towerDetailLevel"] = detail ? detail->LevelText() : "";
    state["towerDetailUpgrade"] = detail ? detail->UpgradePriceText() : "";
    state["towerDetailEnhance"] = detail ? detail->EnhancePriceText() : "";
    // The open evolution page's evolution points, held and needed, empty while it is closed.
    const auto* evolution = views != nullptr && views->Evolution().IsShown() ? &views->Evolution() : nullptr;
    state["evolutionPoints"] = evolution ? evolution->PointsText() : "";
    // The reveal's tower and its evolution points, held and needed, empty while no reveal shows it.
    const auto* summon = screen.Summon();
    const auto* reveal = summon != nullptr && summon->Dialog().IsInformationShown() ? &summon->Dialog() : nullptr;
    state["summonTower"] = reveal ? reveal->NameText() : "";
    state["summonEvolutionPoints"] = reveal ? std::to_string(reveal->BarValue()) + "/" + std::to_string(reveal->BarMaximum()) : "";
    // The skill buttons (name, mana cost, seconds of cooldown and of effect left, empty for none; a
    // locked slot has no name), the open player menu's cells, and the walking enemies' hit points.
    Engine::Json skills = Engine::Json::array();
    for (const auto& button : screen.SkillButtons()) {
        skills.push_back({{"name", button.Name()}, {"cost", button.CostText()}, {"cooldown", button.CooldownText()},
                          {"active", button.ActiveText()}, {"usable", button.IsUsable()}});
    }
    state["skillButtons"] = skills;
    state["playerMenuCells"] = screen.ShownPlayerMenuCells();
    state["enemyHitPoints"] = screen.EnemyHitPoints();
    state["notices"] = screen.ShownNotices();
    // The achievement button's mark, the achievement menu's cells drawn (none while it is closed) and
    // the offline gold on offer in its dialog (empty while it is closed).
    state["achievementMark"] = screen.AchievementButton() != nullptr && screen.AchievementButton()->IsMarkShown();
    Engine::Json achievements = Engine::Json::array();
    for (const auto& cell : screen.ShownAchievementCells()) {
        achievements.push_back({{"name", cell.name}, {"progress", cell.progress}, {"reward", cell.reward}, {"claimable", cell.claimable}});
    }
    state["achievementCells"] = achievements;
    const auto* offline = screen.OfflineGold();
    state["offlineGold"] = offline != nullptr && offline->IsShown() ? offline->Gold().ToString() : "";
    // Every button of the last frame with its box, and whether a dialog above took its taps away.
    Engine::Json targets = Engine::Json::array();
    for (const auto& [name, target] : screen.Targets().All()) {
        targets.push_back({{"name", name}, {"x", target.min.x}, {"y", target.min.y}, {"width", target.max.x - target.min.x},
                           {"height", target.max.y - target.min.y}, {"blocked", target.blocked}});
    }
    state["tapTargets"] = targets;
    // The tutorial's hint: the button it points at and its text, empty while none can be tapped.
    const auto* tutorial = screen.Tutorial();
    const bool hinted = tutorial != nullptr && screen.TutorialHole().has_value();
    state["tutorialTarget"] = hinted ? tutorial->Target() : "";
    state["tutorialHint"] = hinted ? tutorial->Hint() : "";
    // Every text the screens drew, each once: the language checks read them.
    Engine::Json drawn = Engine::Json::array();
    for (const auto& text : screen.DrawnTexts()) drawn.push_back(text);
    state["drawnTexts"] = std::move(drawn);
    state["saveError"] = false;
    std::ofstream out(file, std::ios::binary);
    out << Engine::DumpJson(state) << "\n";
    return static_cast<bool>(out);
}

std::optional<K590::Frontend::SafeInsets> SafeArea(const K590::App::GameOptions& options) {
    if (const auto& cut = options.safeArea) {
        return K590::Frontend::SafeInsets{static_cast<float>(cut->top), static_cast<float>(cut->right),
                                          static_cast<float>(cut->bottom), static_cast<float>(cut->left)};
    }
    return std::nullopt;
}

// The window when the save cannot be opened: the reason on screen until QUIT, the window closing or
// the last of --frames; the state file says so. Answers the exit code: 1, the game did not start.
int ShowSaveError(K590::Frontend::GameWindow& window, const Engine::StringTable& strings, const std::string& reason,
                  const K590::App::GameOptions& options, std::optional<K590::Frontend::InputScript>& script) {
    K590::Frontend::SaveErrorScreen screen(window.Fonts(), strings, reason, SafeArea(options));
    K590::Frontend::RgbaImage lastFrame;
    const bool capture = !options.screenshot.empty();
    constexpr auto kFrameTime = std::chrono::microseconds(16667);
    for (int frame = 1;; ++frame) {
        K590::Frontend::InputScript::FrameInput scripted;
        if (script) scripted = script->At(frame, screen.Targets());
        window.BeginFrame(scripted.pointer);
        screen.Draw();
        const bool last = options.frames && frame >= *options.frames;
        // A still screen: every frame may be the last one kept.
        window.EndFrame(capture ? &lastFrame : nullptr);
        const auto& keys = window.KeysPressed();
        const bool escaped = std::find(keys.begin(), keys.end(), "Escape") != keys.end();
        if (last || escaped || window.QuitRequested() || screen.QuitConfirmed()) break;
        if (!options.frames) std::this_thread::sleep_for(kFrameTime);
    }
    if (!options.stateFile.empty()) {
        Engine::Json state = Engine::Json::object();
        state["notices"] = screen.ShownNotices();
        Engine::Json drawn = Engine::Json::array();
        for (const auto& text : screen.DrawnTexts()) drawn.push_back(text);
        state["drawnTexts"] = std::move(drawn);
        state["saveError"] = true;
        std::ofstream out(options.stateFile, std::ios::binary);
        out << Engine::DumpJson(state) << "\n";
    }
    if (capture) {
        std::string error;
        if (!K590::Frontend::WritePng(lastFrame, options.screenshot, error)) std::fprintf(stderr, "k590: %s\n", error.c_str());
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = K590::App::ParseGameOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "k590: %s\n%s", parsed.error.c_str(), K590::App::GameUsage().c_str());
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::fputs(K590::App::GameUsage().c_str(), stdout);
        return 0;
    }

    // Every message goes to standard error; those about the save also wait for the screen.
    Engine::PlayerNotices playerNotices;
    const Engine::Log log(playerNotices.Collecting(Engine::Log::StandardError()));
    try {
        std::optional<K590::Frontend::InputScript> script;
        if (!options.script.empty()) script = K590::Frontend::InputScript::Load(options.script);

        const std::string assetsFolder = options.assetsDir.empty() ? K590::DefaultAssetsFolder() : options.assetsDir;
        K590::GameAssets assets;
        if (!K590::App::LoadAssets(assetsFolder, assets)) {
            std::fprintf(stderr, "k590: the data in %s is broken; the game does not start\n", Engine::ShownName(assetsFolder).c_str());
            return 1;
        }
        if (const auto problem = K590::App::CheckLanguage(options.language, assets); !problem.empty()) {
            std::fprintf(stderr, "k590: %s\n", problem.c_str());
            return 2;
        }
        const std::string folder = options.dataDir.empty() ? K590::Persistence::DefaultSaveFolder() : options.dataDir;
        std::unique_ptr<Engine::SqliteStore> store;
        std::string storeProblem;
        try {
            store = K590::Persistence::OpenSaveStore(folder, log);
        } catch (const Engine::StoreError& error) {
            // Said at once: if no window can be made either, this line is all the player gets.
            storeProblem = error.what();
            std::fprintf(stderr, "k590: the save cannot be opened: %s; the game does not start\n", storeProblem.c_str());
        }

        K590::Frontend::WindowSettings windowSettings;
        windowSettings.software = options.software;
        windowSettings.width = options.width;
        windowSettings.height = options.height;
        K590::Frontend::GameWindow window(windowSettings);
        const std::string systemLanguage = K590::App::SystemLanguage(K590::Frontend::PreferredLanguage());
        if (!store) {
            // The stored settings cannot be read: the command line's language, else the system's.
            Engine::StringTable strings(assets.strings, log);
            strings.ShowFirstKnown({options.language, systemLanguage});
            return ShowSaveError(window, strings, storeProblem, options, script);
        }
        const auto audio = K590::Frontend::OpenAudio(log);
        K590::Frontend::FrontendSettingOutputs outputs(*audio, window.Backend());

        const Engine::SystemDeviceClock system;
        const Engine::ShiftedDeviceClock clock(system, static_cast<std::int64_t>(options.awaySeconds * Engine::kTicksPerSecond));
        Engine::FolderSaveFiles files(folder);
        K590::Frontend::PlatformClipboard clipboard(window.Backend());
        K590::Frontend::RgbaImage lastFrame;
        const bool capture = !options.screenshot.empty();
        // A player's window keeps the pace of real time and the settings; a scripted or counted run
        // steps and draws one frame at a time, the same way every time (a script without a count at
        // sixty a second, as a player would see it).
        const bool paced = !options.frames && !script;
        constexpr auto kFrameTime = std::chrono::microseconds(16667);
        auto nextFrame = std::chrono::steady_clock::now();
        K590::Frontend::FramePacer pacer(K590::Game::kFrameSeconds);
        const auto started = std::chrono::steady_clock::now();
        const auto now = [started] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
        // Taps that found no button: the run goes on, and the exit code says so at the end.
        int missedTaps = 0;
        bool scriptEndTold = false;
        int frame = 0;
        // An imported save ends this game without saving it, and a new one starts on the store, as at launch.
        for (bool imported = true; imported;) {
            imported = false;
            K590::Game game({*store, clock, log, options.seed, assets, &outputs, options.language, systemLanguage});
            K590::SaveTransfer transfer({*store, clock, assets, files, log, [&game] { game.Quit(); }});
            auto& scene = game.GetScene();
            const auto& cycle = scene.CreateObject("DayNightCycle").AddComponent<K590::Map::DayNightCycle>(clock);
            K590::Frontend::HudScreen screen({game, scene.Clocks().Real(), *audio, window.Fonts(), outputs, &window.Backend(),
                                              SafeArea(options), &playerNotices, &transfer, &clipboard, !options.noHints});
            screen.StartMusic();
            if (!options.stateFile.empty()) screen.RecordDrawnTexts();
            K590::Frontend::BackgroundPause background(game);

            for (++frame;; ++frame) {
                K590::Frontend::InputScript::FrameInput scripted;
                if (script) scripted = script->At(frame, screen.Targets());
                for (const auto& missed : scripted.missed) {
                    ++missedTaps;
                    std::fprintf(stderr, "k590: the script's tap at frame %d found no button \"%s\" on the screen\n", frame,
                                 Engine::ShownName(missed).c_str());
                }

                window.BeginFrame(scripted.pointer);
                background.Follow(window.BackgroundChanges());
                if (paced && background.InBackground()) {
                    // Nothing is drawn in the background; the window's events still come.
                    window.DropFrame();
                    if (window.QuitRequested() || game.Manager().QuitRequested()) break;
                    window.Backend().WaitForInput(0.25);
                    pacer.Restart(now());
                    continue;
                }
                for (int step = paced ? pacer.StepsDue(now()) : 1; step > 0; --step) background.Frame(K590::Game::kFrameSeconds);
                game.Manager().SetInputHeld(ImGui::GetIO().MouseDown[0]);
                for (const auto& key : window.KeysPressed()) screen.OnKey(key);
                for (const auto& key : scripted.keys) screen.OnKey(key);
                screen.SetTintAlpha(cycle.ColorizeAlpha());
                screen.Draw();
                // Reading the frame back costs time: only the last frame of a fixed run, or every frame when
                // the window may close at any moment.
                const bool last = options.frames && frame >= *options.frames;
                window.EndFrame(capture && (last || !options.frames) ? &lastFrame : nullptr);
                // Said once, after the frame whose drawing took the script's last tap: what it bought is stored.
                if (script && !scriptEndTold && script->IsDone(frame)) {
                    scriptEndTold = true;
                    log.Info("the script ended at frame " + std::to_string(frame));
                }

                if (screen.SaveImported()) {
                    imported = true;
                    break;
                }
                if (last || window.QuitRequested() || screen.QuitConfirmed() || game.Manager().QuitRequested()) break;
                if (paced) {
                    // A field on the move makes every frame a new one.
                    const std::uint64_t moving = screen.FieldMoves() ? static_cast<std::uint64_t>(frame) * 0x9E3779B97F4A7C15ULL : 0;
                    pacer.Drawn(window.Fingerprint() ^ moving, now());
                    // A touch or a key ends the wait: the answer to it is drawn at once.
                    const double wait = pacer.NextDraw(outputs.TargetFrameRate()) - now();
                    if (wait > 0.0 && window.Backend().WaitForInput(wait)) pacer.Wake(now());
                } else if (!options.frames) {
                    nextFrame += kFrameTime;
                    const auto at = std::chrono::steady_clock::now();
                    if (nextFrame > at) {
                        std::this_thread::sleep_until(nextFrame);
                    } else {
                        nextFrame = at;
                    }
                }
            }
            if (imported) continue;
            const std::string stateHash = K590::App::StateHash(game);
            game.Quit();

            if (!options.stateFile.empty() && !WriteScreenState(screen, stateHash, options.stateFile)) {
                std::fprintf(stderr, "k590: cannot write %s\n", Engine::ShownName(options.stateFile).c_str());
                return 1;
            }
            if (capture) {
                std::string error;
                if (!K590::Frontend::WritePng(lastFrame, options.screenshot, error)) {
                    std::fprintf(stderr, "k590: %s\n", error.c_str());
                    return 1;
                }
            }
        }
        return missedTaps == 0 ? 0 : K590::App::kGameMissedTapExitCode;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "k590: %s\n", error.what());
        return 1;
    }
}
