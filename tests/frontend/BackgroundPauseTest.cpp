// The window going to the background as a phone app does, through SDL's window events: a focus loss
// or a minimising pauses the game once (the session's moment and the waiting kill gold are written at
// once, the gem bonus icon hides), repeats do nothing, and coming back resumes it (the bonuses are
// planned again).
#include "engine/audio/AudioOutput.h"
#include "engine/store/KeyValueStore.h"
#include "frontend/BackgroundPause.h"
#include "frontend/FrontendSettingOutputs.h"
#include "frontend/GameWindow.h"
#include "frontend/HudScreen.h"
#include "game/Game.h"
#include "game/common/time/BinaryTimeStamp.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"
#include "support/SoftwareWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using K590::Managers::GameManager;
using K590::Managers::PlayerController;
using K590::Frontend::BackgroundPause;

void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// A game in a headless window with its screen, driven one drawn frame at a time.
class BackgroundPauseTest : public testing::Test {
protected:
    BackgroundPauseTest() {
        window = std::make_unique<K590::Frontend::GameWindow>(K590Test::HeadlessSoftwareWindow());
        outputs = std::make_unique<K590::Frontend::FrontendSettingOutputs>(audio, window->Backend());
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 7, K590Test::ShippedAssets(), outputs.get()});
        screen = std::make_unique<K590::Frontend::HudScreen>(
            K590::Frontend::HudScreen::Services{*game, game->GetScene().Clocks().Real(), audio, window->Fonts(), *outputs, nullptr});
        background = std::make_unique<BackgroundPause>(*game);
        Frame();
    }

    void Frame() {
        window->BeginFrame();
        background->Follow(window->BackgroundChanges());
        background->Frame(K590::Game::kFrameSeconds);
        screen->Draw();
        window->EndFrame();
    }
    // The moment the stored session says the game was last active, in UTC ticks.
    std::int64_t StoredLastActive() const {
        const auto text = store.GetString(GameManager::SessionSaveKey);
        if (!text) return 0;
        return Common::BinaryTimeStamp::DecodeUtcTicks(Engine::ParseJson(*text)["lastActive"].get<std::int64_t>()).value_or(0);
    }
    std::string StoredGold() const { return store.GetString(PlayerController::PlayerDataGoldKey).value_or(""); }
    const K590::UI::Main::MainMenu& Menu() const { return *screen->MainScreen(); }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    Engine::SilentAudioOutput audio;
    std::unique_ptr<K590::Frontend::GameWindow> window;
    std::unique_ptr<K590::Frontend::FrontendSettingOutputs> outputs;
    std::unique_ptr<K590::Game> game;
    std::unique_ptr<K590::Frontend::HudScreen> screen;
    std::unique_ptr<BackgroundPause> background;
};

TEST_F(BackgroundPauseTest, GoingAwayWritesTheMomentAndTheKillGoldAtOnceAndHidesTheGemIconOncePerChange) {
    struct Case {
        const char* name;
        Uint8 away;
        Uint8 back;
    };
    auto& manager = game->Manager();
    manager.StartGame();
    Frame();
    ASSERT_NE(screen->MainScreen(), nullptr);
    for (const Case& c : {Case{"focus", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                          Case{"minimising", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
        manager.Bonuses().ShowGemBonus();
        // Kill gold waits up to a real second before it is written.
        manager.KillEnemy(false);
        Frame();
        ASSERT_TRUE(Menu().IsGemBonusShown()) << c.name;
        ASSERT_TRUE(game->Player().HasUnsavedChanges()) << c.name;
        clock.AdvanceSeconds(60.0);
        const std::int64_t away = clock.UtcNowTicks();

        PushWindowEvent(c.away);
        Frame();
        EXPECT_TRUE(background->InBackground()) << c.name;
        EXPECT_EQ(StoredLastActive(), away) << c.name;
        EXPECT_FALSE(game->Player().HasUnsavedChanges()) << c.name;
        EXPECT_EQ(Common::Numerics::ReadBig(Engine::JsonReader(Engine::ParseJson(StoredGold()))), game->Player().PlayerData()->Gold())
            << c.name;
        EXPECT_FALSE(Menu().IsGemBonusShown()) << c.name;

        // Away already: a second loss, or a minimising after the focus went, changes nothing.
        clock.AdvanceSeconds(60.0);
        manager.Bonuses().ShowGemBonus();
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        Frame();
        EXPECT_EQ(StoredLastActive(), away) << c.name;
        EXPECT_TRUE(Menu().IsGemBonusShown()) << c.name;

        PushWindowEvent(c.back);
        Frame();
        EXPECT_FALSE(background->InBackground()) << c.name;
        // Back, and away again: the new moment is written.
        clock.AdvanceSeconds(60.0);
        PushWindowEvent(c.away);
        Frame();
        EXPECT_EQ(StoredLastActive(), clock.UtcNowTicks()) << c.name;
        PushWindowEvent(c.back);
        Frame();
        EXPECT_FALSE(background->InBackground()) << c.name;
    }
    EXPECT_TRUE(messages.empty());
}

// Coming back runs the resume hook, which plans the timed bonuses of a started run; a window that
// never went away plans none.
TEST_F(BackgroundPauseTest, ComingBackPlansTheGoldBonus) {
    // The launch's own comeback has finished before the run starts, and planned nothing.
    game->Frames(5);
    game->Manager().StartGame();
    Frame();
    const auto waitPastTheBonusTime = [&] {
        game->Frames(11 * 60);
        Frame();
    };
    waitPastTheBonusTime();
    EXPECT_FALSE(Menu().IsGoldBonusShown());

    // A stray comeback while in the foreground is no change.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    waitPastTheBonusTime();
    EXPECT_FALSE(Menu().IsGoldBonusShown());

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    waitPastTheBonusTime();
    EXPECT_TRUE(Menu().IsGoldBonusShown());
}

// A phone sends the app itself away and back, without a window event.
TEST_F(BackgroundPauseTest, ThePhoneSendingTheAppAwayPausesIt) {
    game->Manager().StartGame();
    Frame();
    clock.AdvanceSeconds(90.0);
    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    Frame();
    EXPECT_TRUE(background->InBackground());
    EXPECT_EQ(StoredLastActive(), clock.UtcNowTicks());
    event.type = SDL_APP_DIDENTERFOREGROUND;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    Frame();
    EXPECT_FALSE(background->InBackground());
}

// In the background the game stands still, as a phone app does; coming back after a night offers the
// night's gold in the screen's dialog, once.
TEST_F(BackgroundPauseTest, InTheBackgroundTheGameStandsStillAndComingBackOffersTheNight) {
    game->Player().SetTutorialState(18);
    game->Manager().StartGame();
    Frame();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    auto& clocks = game->GetScene().Clocks();
    const double gameTime = clocks.Game().Time();
    const double realTime = clocks.Real().Time();
    const auto kills = game->Player()[K590::Data::Achievements::AchievementType::KillMonsters]->Count();
    for (int frame = 0; frame < 60; ++frame) Frame();
    EXPECT_EQ(clocks.Game().Time(), gameTime);
    EXPECT_EQ(clocks.Real().Time(), realTime);
    EXPECT_EQ(game->Player()[K590::Data::Achievements::AchievementType::KillMonsters]->Count(), kills);
    ASSERT_NE(screen->OfflineGold(), nullptr);
    EXPECT_FALSE(screen->OfflineGold()->IsShown());

    clock.Advance(8 * Engine::kTicksPerHour);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    ASSERT_TRUE(screen->OfflineGold()->IsShown());
    EXPECT_EQ(screen->OfflineGold()->Gold(), game->Manager().CurrentWaveGoldDrop() * 10.0f * 480.0f);
    EXPECT_GT(clocks.Game().Time(), gameTime);
    // Away and back at once: no time away, no more gold.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_EQ(screen->OfflineGold()->Gold(), game->Manager().CurrentWaveGoldDrop() * 10.0f * 480.0f);
}

}  // namespace
