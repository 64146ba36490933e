// One frame of a busy battlefield (200 enemies with bars, 12 towers on their pedestals, 50
// projectiles) under SDL's dummy video driver with the software renderer: the draw list alone, and
// the draw list with its rendering; and a frame of the whole screen over a running battle of the
// shipped game (with the tower detail open or not), and of the armory with every kind owned and of
// the shop scrolling from top to bottom, each with how often its pictures were drawn anew; and a new
// player's screen under the tutorial's first hint.
// K590_BENCH_SCREENSHOT=FILE.png saves the busy frame to look at.
#include "ShippedData.h"
#include "engine/audio/AudioOutput.h"
#include "engine/store/KeyValueStore.h"
#include "frontend/BattlefieldRenderer.h"
#include "frontend/FrontendSettingOutputs.h"
#include "frontend/HudScreen.h"
#include "game/Game.h"
#include "game/data/tower/TowersDataBank.h"
#include "frontend/GameWindow.h"
#include "frontend/PlaceholderBattlefield.h"
#include "frontend/RgbaImage.h"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tavrel::K590::Frontend;

// A point at `t` (0 to 1) along a polyline.
WorldPoint Along(const std::vector<WorldPoint>& path, float t) {
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) total += std::hypot(path[i].x - path[i - 1].x, path[i].z - path[i - 1].z);
    float left = t * total;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = std::hypot(path[i].x - path[i - 1].x, path[i].z - path[i - 1].z);
        if (left <= length && length > 0.0f) {
            const float u = left / length;
            return {path[i - 1].x + (path[i].x - path[i - 1].x) * u, path[i - 1].z + (path[i].z - path[i - 1].z) * u};
        }
        left -= length;
    }
    return path.back();
}

BattlefieldSnapshot BusySnapshot() {
    BattlefieldSnapshot snapshot = PlaceholderBattlefield({0.0f, 0.0f, 540.0f, 960.0f});
    for (std::size_t i = 0; i < snapshot.pedestals.size(); ++i) {
        snapshot.pedestals[i].state = i == 3 ? BattlefieldSnapshot::PedestalState::Selected : BattlefieldSnapshot::PedestalState::Occupied;
        snapshot.pedestals[i].range = 3.0f;
        const char* kinds[] = {"Gattling Gun", "Cannon", "Laser Turret", "Frost Tower"};
        // Twelve kinds of their own look, as a full battlefield holds.
        Tavrel::K590::Data::TowerLook look;
        look.body = static_cast<Tavrel::K590::Data::TowerBody>(i % Tavrel::K590::Data::kTowerBodyCount);
        look.barrel = static_cast<Tavrel::K590::Data::TowerBarrel>(i % Tavrel::K590::Data::kTowerBarrelCount);
        look.barrels = static_cast<int>(i % 4) + 1;
        look.accent = 0x305080u + static_cast<std::uint32_t>(i) * 0x101010u;
        look.emblem = static_cast<Tavrel::K590::Data::TowerEmblem>(i % Tavrel::K590::Data::kTowerEmblemCount);
        snapshot.towers.push_back({static_cast<int>(i), kinds[i % 4], static_cast<int>(i % 6), static_cast<int>(i % 5),
                                   static_cast<float>(i) * 0.7f, 0.3f, look});
    }
    for (int i = 0; i < 200; ++i) {
        BattlefieldSnapshot::Enemy enemy;
        const bool flying = i % 5 == 0;
        enemy.position = Along(flying ? snapshot.airPath : snapshot.groundPath, static_cast<float>(i) / 200.0f);
        enemy.flying = flying;
        enemy.boss = i == 199;
        enemy.hitPointFraction = 1.0f - static_cast<float>(i % 10) / 10.0f;
        enemy.showBar = true;
        // The colour schemes come from a small authored table.
        const SnapshotColor schemes[6][2] = {{{200, 60, 60, 255}, {250, 220, 120, 255}}, {{70, 120, 220, 255}, {200, 230, 255, 255}},
                                             {{90, 170, 80, 255}, {230, 240, 160, 255}},  {{150, 80, 200, 255}, {240, 190, 250, 255}},
                                             {{230, 140, 40, 255}, {255, 230, 180, 255}}, {{90, 90, 100, 255}, {200, 200, 210, 255}}};
        enemy.primary = schemes[i % 6][0];
        enemy.secondary = schemes[i % 6][1];
        enemy.heading = static_cast<float>(i);
        // Eight kinds' looks; the flyers with wings.
        enemy.look.body = static_cast<Tavrel::K590::Data::EnemyBody>(i % Tavrel::K590::Data::kEnemyBodyCount);
        enemy.look.limbs = flying ? Tavrel::K590::Data::EnemyLimbs::Wings : static_cast<Tavrel::K590::Data::EnemyLimbs>(i % 4 == 2 ? 1 : 3);
        enemy.look.crest = static_cast<Tavrel::K590::Data::EnemyCrest>(i % 8 % Tavrel::K590::Data::kEnemyCrestCount);
        enemy.look.accent = 0xF0C040u - static_cast<std::uint32_t>(i % 8) * 0x101000u;
        snapshot.enemies.push_back(enemy);
    }
    for (int i = 0; i < 50; ++i) {
        snapshot.projectiles.push_back({Along(snapshot.groundPath, static_cast<float>(i) / 50.0f + 0.01f), static_cast<float>(i)});
    }
    snapshot.tint.a = 64;
    return snapshot;
}

GameWindow& Window() {
    static std::unique_ptr<GameWindow> window = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        WindowSettings settings;
        settings.software = true;
        return std::make_unique<GameWindow>(settings);
    }();
    return *window;
}

// A frame of the busy battlefield: the draw list alone (`withRendering` false), or drawn and shown.
void RunFrames(benchmark::State& state, BattlefieldSnapshot snapshot, bool withRendering) {
    GameWindow& window = Window();
    BattlefieldRenderer renderer(window.Fonts(), &window.Backend());
    // The first frame bakes the ground and the sprites; a running game has them already.
    window.BeginFrame();
    renderer.Draw(*ImGui::GetBackgroundDrawList(), snapshot);
    if (const char* file = std::getenv("K590_BENCH_SCREENSHOT")) {
        RgbaImage image;
        window.EndFrame(&image);
        std::string error;
        WritePng(image, file, error);
    } else {
        window.EndFrame();
    }
    for (auto _ : state) {
        window.BeginFrame();
        snapshot.time += 1.0f / 60.0f;
        renderer.Draw(*ImGui::GetBackgroundDrawList(), snapshot);
        if (withRendering) {
            window.EndFrame();
        } else {
            ImGui::Render();
            benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
        }
    }
    state.counters["vertices"] = static_cast<double>(ImGui::GetDrawData()->TotalVtxCount);
    // Each command is a call into the renderer that looks over every vertex after its own.
    const ImDrawData* data = ImGui::GetDrawData();
    int commands = 0;
    for (int i = 0; i < data->CmdListsCount; ++i) commands += data->CmdLists[i]->CmdBuffer.Size;
    state.counters["commands"] = static_cast<double>(commands);
}

void BM_BusyBattlefieldDrawList(benchmark::State& state) { RunFrames(state, BusySnapshot(), false); }
BENCHMARK(BM_BusyBattlefieldDrawList)->Unit(benchmark::kMillisecond);

void BM_BusyBattlefieldFrame(benchmark::State& state) { RunFrames(state, BusySnapshot(), true); }
BENCHMARK(BM_BusyBattlefieldFrame)->Unit(benchmark::kMillisecond);

// The same with four beams, ten impacts, forty rising damage numbers (a quarter of them critical),
// eight death puffs, the boss's entrance and the boss warning on top.
void BM_BusyBattlefieldFrameWithEffects(benchmark::State& state) {
    BattlefieldSnapshot snapshot = BusySnapshot();
    for (std::size_t i = 0; i < 4; ++i) snapshot.beams.push_back({snapshot.pedestals[i].position, snapshot.enemies[i * 10].position});
    for (std::size_t i = 0; i < 10; ++i) snapshot.impacts.push_back({snapshot.enemies[i * 7].position, static_cast<float>(i) / 10.0f});
    for (std::size_t i = 0; i < 40; ++i) {
        snapshot.numbers.push_back({snapshot.enemies[i * 5].position, static_cast<float>(i % 10) / 10.0f, i % 4 == 0 ? "12.5K" : "3.07K", i % 4 == 0});
    }
    for (std::size_t i = 0; i < 8; ++i) snapshot.puffs.push_back({snapshot.enemies[i * 23].position, static_cast<float>(i) / 8.0f, i == 0});
    snapshot.bossEntrance = 0.4f;
    snapshot.bossWarning = true;
    snapshot.bossWarningText = "BOSS";
    RunFrames(state, snapshot, true);
}
BENCHMARK(BM_BusyBattlefieldFrameWithEffects)->Unit(benchmark::kMillisecond);

using namespace Tavrel;

// A frame of the whole screen over a running battle, with the first tower's detail open or not.
void RunBattleScreenFrames(benchmark::State& state, bool withTowerDetail) {
    const auto assets = K590::Bench::LoadOrSkip(state);
    if (!assets) return;
    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock{638396640000000000};
    std::vector<std::string> messages;
    const auto log = Engine::Log::Recording(messages);
    K590::Frontend::GameWindow& window = Window();
    Engine::SilentAudioOutput audio;
    K590::Frontend::FrontendSettingOutputs outputs(audio, window.Backend());
    K590::Game game({store, clock, log, 7, *assets, &outputs});
    game.Frame();
    // A player past the tutorial: no hint darkens the screen.
    K590::Frontend::HudScreen screen({game, game.GetScene().Clocks().Real(), audio, window.Fonts(), outputs, &window.Backend(), std::nullopt, nullptr,
                                      nullptr, nullptr, false});

    // Every tower the player has on the run's pedestals, a later wave, and a minute of fighting.
    auto& manager = game.Manager();
    manager.GoToWave(25);
    for (auto* pedestal : game.MapController().SessionPedestals()) {
        const auto& waiting = game.Player().Towers().DormantTowers();
        if (waiting.empty()) break;
        manager.SelectPedestal(pedestal);
        manager.SpawnTower(waiting.front());
    }
    manager.SelectPedestal(nullptr);
    manager.StartGame();
    for (int i = 0; i < 60 * 60; ++i) game.Frame();
    // Tapping a placed tower during the run opens its detail over the battle.
    if (withTowerDetail) {
        // The screen makes its tower views on its first frame.
        window.BeginFrame();
        screen.Draw();
        window.EndFrame();
        manager.SelectPedestal(game.MapController().SessionPedestals().front());
        if (screen.TowerViews() == nullptr || !screen.TowerViews()->Detail().IsShown()) {
            state.SkipWithError("the tower detail did not open");
            return;
        }
    }

    std::size_t enemies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.Frame();
        enemies = game.MapController().ActiveEnemies().size();
        state.ResumeTiming();
        window.BeginFrame();
        screen.Draw();
        window.EndFrame();
    }
    state.counters["enemies"] = static_cast<double>(enemies);
    state.counters["towers"] = static_cast<double>(game.Player().Towers().ActiveTowers().size());
    if (withTowerDetail) state.counters["panelRedraws"] = static_cast<double>(screen.TowerDetailRedraws());
}

void BM_RunningBattleScreenFrame(benchmark::State& state) { RunBattleScreenFrames(state, false); }
BENCHMARK(BM_RunningBattleScreenFrame)->Unit(benchmark::kMillisecond);

// The same battle under the tower detail: the model, stars, statistics, skill, toggles and prices.
void BM_RunningBattleTowerDetailFrame(benchmark::State& state) { RunBattleScreenFrames(state, true); }
BENCHMARK(BM_RunningBattleTowerDetailFrame)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A new game on a memory store with its screen, for the benchmarks of the menus over it.
struct MenuStage {
    explicit MenuStage(const K590::GameAssets& assets)
        : log(Engine::Log::Recording(messages)),
          window(Window()),
          outputs(audio, window.Backend()),
          game({store, clock, log, 7, assets, &outputs}) {
        game.Frame();
    }
    // Makes the screen and draws its first frame (the view-models are made there); without
    // `hints`, as for a player past the tutorial, no hint darkens the screen.
    K590::Frontend::HudScreen& Show(bool hints = false) {
        screen.emplace(K590::Frontend::HudScreen::Services{game, game.GetScene().Clocks().Real(), audio, window.Fonts(), outputs, &window.Backend(),
                                                           std::nullopt, nullptr, nullptr, nullptr, hints});
        DrawFrame();
        return *screen;
    }
    void DrawFrame() {
        window.BeginFrame();
        screen->Draw();
        window.EndFrame();
    }

    Engine::MemoryStore store;
    const Engine::ManualDeviceClock clock{638396640000000000};
    std::vector<std::string> messages;
    const Engine::Log log;
    K590::Frontend::GameWindow& window;
    Engine::SilentAudioOutput audio;
    K590::Frontend::FrontendSettingOutputs outputs;
    K590::Game game;
    std::optional<K590::Frontend::HudScreen> screen;
};

// The player menu's armory with every kind of the catalogue owned, scrolled a little every frame,
// from the top to the bottom and again: titles, cards, models, bars and buttons.
void BM_ArmoryScrollFrame(benchmark::State& state) {
    const auto assets = K590::Bench::LoadOrSkip(state);
    if (!assets) return;
    MenuStage stage(*assets);
    auto& game = stage.game;
    for (std::int32_t rarity = 0; rarity < K590::Data::Tower::kTowerRarityCount; ++rarity) {
        for (const auto& kind : assets->tower.towersDataBank.Towers(static_cast<K590::Data::Tower::TowerRarity>(rarity))) {
            game.Player().Towers().AddTower(kind.Name());
        }
    }
    auto& screen = stage.Show();
    if (screen.PlayerMenu() == nullptr) {
        state.SkipWithError("the player menu was not made");
        return;
    }
    screen.PlayerMenu()->Open();
    screen.PlayerMenu()->ActiveToggle(K590::UI::Player::PlayerMenuTab::Armory);
    float offset = 0.0f;
    std::size_t cells = 0;
    for (auto _ : state) {
        offset = offset > 1200.0f ? 0.0f : offset + 37.0f;
        screen.SetCollectionScroll(offset);
        stage.DrawFrame();
        cells = screen.ShownPlayerMenuCells().size();
    }
    state.counters["shownCells"] = static_cast<double>(cells);
    state.counters["kinds"] = static_cast<double>(game.Player().Towers().TotalTowers());
    // Each cell is drawn into its picture once, when it first shows; the panel once.
    state.counters["cellRedraws"] = static_cast<double>(screen.CollectionCells().Redraws());
    state.counters["panelRedraws"] = static_cast<double>(screen.PlayerMenuPanelRedraws());
}
BENCHMARK(BM_ArmoryScrollFrame)->Unit(benchmark::kMillisecond);

// The whole screen under the open shop, turned a page a frame from its top to its end and back.
void BM_ShopScrollFrame(benchmark::State& state) {
    const auto assets = K590::Bench::LoadOrSkip(state);
    if (!assets) return;
    MenuStage stage(*assets);
    auto& screen = stage.Show();
    screen.OpenShop();
    if (screen.Shop() == nullptr || !screen.Shop()->IsShown()) {
        state.SkipWithError("the shop did not open");
        return;
    }
    int page = 0;
    for (auto _ : state) {
        screen.OnKey(page++ % 8 < 4 ? "PageDown" : "PageUp");
        stage.DrawFrame();
    }
    state.counters["offers"] = static_cast<double>(screen.Shop()->Offers().size());
    state.counters["cellRedraws"] = static_cast<double>(screen.ShopCells().Redraws());
    state.counters["panelRedraws"] = static_cast<double>(screen.ShopPanelRedraws());
}
BENCHMARK(BM_ShopScrollFrame)->Unit(benchmark::kMillisecond);

// A new player's first frames: the screen darkened round the pedestal the first hint points at,
// the ring and the hand at the hole, and the hint's text in its box.
void BM_TutorialHintFrame(benchmark::State& state) {
    const auto assets = K590::Bench::LoadOrSkip(state);
    if (!assets) return;
    MenuStage stage(*assets);
    auto& screen = stage.Show(true);
    // The hint shows from the frame after its target was drawn.
    for (int frame = 0; frame < 3 && !screen.TutorialHole(); ++frame) stage.DrawFrame();
    if (!screen.TutorialHole()) {
        state.SkipWithError("no tutorial hint showed");
        return;
    }
    for (auto _ : state) stage.DrawFrame();
    state.counters["hintShown"] = screen.TutorialHole() ? 1.0 : 0.0;
}
BENCHMARK(BM_TutorialHintFrame)->Unit(benchmark::kMillisecond);

}  // namespace
