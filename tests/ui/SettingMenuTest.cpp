// The settings menu, the sound manager and the exit dialog without a window: each switch writes,
// labels, applies and stores the record; the sound follows its mixer volumes; the exit dialog quits
// only while shown, and cancelling stores nothing.
#include "engine/audio/AudioOutput.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/DialogService.h"
#include "game/Game.h"
#include "game/managers/ISettingOutputs.h"
#include "game/ui/exit/ExitDialog.h"
#include "game/ui/setting/SettingMenu.h"
#include "game/ui/setting/SoundManager.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using K590::UI::Setting::SettingMenu;

class SettingMenuTest : public testing::Test {
protected:
    // No test here runs another frame, so later changes in the outputs come from the switches
    // themselves.
    void SetUp() override { game.Frame(); }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    K590::Managers::RecordedSettingOutputs outputs;
    // Members are built in declaration order and destroyed in reverse: the game must follow the
    // store, clock, log and outputs it is handed, and the menu must follow the game.
    K590::Game game{{store, clock, log, 1, K590Test::ShippedAssets(), &outputs}};
    SettingMenu menu{game.Manager(), game.Strings()};
};

TEST_F(SettingMenuTest, EverySwitchWritesLabelsAppliesAndStoresAtOnce) {
    using Menu = SettingMenu;
    using Data = K590::Data::Common::SettingData;
    // Member pointers let one loop put each switch through the same checks; key is the field's
    // name in the stored JSON.
    struct Case {
        const char* name;
        void (Menu::*toggle)(bool);
        const Menu::Toggle& (Menu::*shown)() const;
        bool (Data::*read)() const;
        const char* key;
    };
    // Order matters for the last two rows: the frame rate is unlocked first, so the high rate is
    // switched off while no lock applies.
    const Case cases[] = {
        {"music", &Menu::ToggleMusic, &Menu::Music, &Data::IsEnableMusic, "isEnableMusic"},
        {"sound", &Menu::ToggleSound, &Menu::Sound, &Data::IsEnableSound, "isEnableSound"},
        {"shadow", &Menu::ToggleShadow, &Menu::Shadow, &Data::IsEnableShadow, "isEnableShadow"},
        {"post", &Menu::TogglePostProcessing, &Menu::PostProcessing, &Data::IsEnablePostProcessing, "isEnablePostProcessing"},
        {"awake", &Menu::ToggleScreenAwake, &Menu::ScreenAwake, &Data::IsEnableKeepAwake, "isEnableKeepAwake"},
        {"framerate", &Menu::ToggleLockFrameRate, &Menu::Framerate, &Data::IsEnableLockFramerate, "isEnableLockFramerate"},
        {"framerate60", &Menu::ToggleHighFrameRate, &Menu::HighFramerate, &Data::IsEnableHighFramerate, "isEnableHighFramerate"},
    };
    // Nothing is shown yet: a switch does nothing.
    menu.ToggleMusic(false);
    EXPECT_TRUE(game.Manager().SettingData().IsEnableMusic());
    // Start-up has not written the record either, so a key found later comes from a switch.
    EXPECT_FALSE(store.HasKey(Menu::Key));

    menu.OnShow();
    // The start-up applied the stored (here the new) settings.
    EXPECT_TRUE(outputs.soundEnabled && outputs.musicEnabled && outputs.shadowLightsActive && outputs.postProcessingEnabled);
    // Locked, at the high rate.
    EXPECT_EQ(outputs.targetFrameRate, 60);
    // Nothing is switched back between rows, so every setting in the table is off when the loop
    // ends.
    for (const auto& c : cases) {
        EXPECT_EQ((menu.*c.shown)().label, "ON") << c.name;
        (menu.*c.toggle)(false);
        EXPECT_EQ((menu.*c.shown)().label, "OFF") << c.name;
        EXPECT_FALSE((game.Manager().SettingData().*c.read)()) << c.name;
        const auto stored = Engine::ParseJson(store.GetString(Menu::Key).value());
        EXPECT_FALSE(stored[c.key].get<bool>()) << c.name;
    }
    EXPECT_FALSE(outputs.soundEnabled);
    EXPECT_FALSE(outputs.musicEnabled);
    EXPECT_FALSE(outputs.shadowLightsActive);
    EXPECT_FALSE(outputs.postProcessingEnabled);
    EXPECT_FALSE(outputs.keepScreenAwake);
    EXPECT_EQ(outputs.targetFrameRate, K590::Managers::GameManager::kUnlockedFrameRate) << "unlocked";
    // Locked again, the battery's rate holds.
    menu.ToggleLockFrameRate(true);
    // The loop also turned the high rate off, so the target went from 60 to unlocked and now to
    // 30, not back to 60.
    EXPECT_EQ(outputs.targetFrameRate, 30);
    menu.OnHide();
    EXPECT_FALSE(menu.IsShown());
}

TEST(SoundManager, MutesByVolumeAndIgnoresMissingClips) {
    Engine::SilentAudioOutput audio;
    K590::Managers::SoundManager sound(audio);
    EXPECT_TRUE(sound.IsEnableMusic());
    sound.SetIsEnableMusic(false);
    // Off is -80 and on is 0 on the mixer.
    EXPECT_FLOAT_EQ(sound.MusicVolume(), -80.0f);
    EXPECT_FALSE(sound.IsEnableMusic());
    EXPECT_FALSE(audio.IsMusicEnabled());
    sound.SetIsEnableSound(false);
    // Switched off first, so the 0 below shows a return from mute and not just the starting value.
    sound.SetIsEnableSound(true);
    EXPECT_FLOAT_EQ(sound.SoundVolume(), 0.0f);
    EXPECT_TRUE(audio.IsSoundEnabled());

    Engine::Random random(4);
    sound.PlayMusic(random);
    EXPECT_TRUE(audio.Music().empty()) << "no tracks, no music";
    sound.BGM() = {"calm", "march"};
    sound.PlayMusic(random);
    // Either track passes, so the test doesn't depend on the random sequence. Music is still muted
    // here: muting doesn't keep a track from being chosen.
    EXPECT_TRUE(audio.Music() == "calm" || audio.Music() == "march") << audio.Music();

    sound.PlayBossAlert(true);
    EXPECT_EQ(audio.SoundsPlayed(), 0) << "no boss clip, nothing plays";
    sound.SetBossAlertSFX("boss_alert");
    sound.PlayBossAlert(true);
    // Exactly 1: the earlier alert without a clip was dropped, not held until a clip was set.
    EXPECT_EQ(audio.SoundsPlayed(), 1);
    sound.PlaySound("loop", true);
    EXPECT_EQ(audio.Looping().count("loop"), 1u);
    sound.StopSound("loop");
    EXPECT_TRUE(audio.Looping().empty());
}

TEST_F(SettingMenuTest, TheExitDialogQuitsOnlyWhileShownAndCancelStoresNothing) {
    Engine::Clock real{"Real", nullptr};
    Engine::DialogService dialogs(real);
    K590::UI::Exit::ExitDialog exit(game.Manager(), dialogs, game.Strings());
    // Not opened yet, so this must neither confirm nor reach the manager.
    exit.Exit();
    EXPECT_FALSE(exit.QuitConfirmed());
    EXPECT_FALSE(game.Manager().QuitRequested());

    exit.Open();
    EXPECT_TRUE(dialogs.IsShown(K590::UI::Exit::ExitDialog::DialogName));
    // Read after Open, so the comparison covers only what Cancel does.
    const auto session = store.GetString("Tavrel.K590.PrevSession");
    exit.Cancel();
    EXPECT_FALSE(dialogs.IsShown(K590::UI::Exit::ExitDialog::DialogName));
    EXPECT_FALSE(exit.IsEnabled());
    EXPECT_EQ(store.GetString("Tavrel.K590.PrevSession"), session);

    // Opened a second time to show that a cancelled dialog can still be used to quit.
    exit.Open();
    exit.Exit();
    EXPECT_TRUE(exit.QuitConfirmed());
    EXPECT_TRUE(game.Manager().QuitRequested());
}

}  // namespace
