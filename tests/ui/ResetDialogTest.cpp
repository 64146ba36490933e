// The reset button and its dialog on the shipped game: the button wakes at wave 20 of a started
// run, the dialog pauses the game and previews the reward and the options' price, and its buttons
// reset the run, or refuse when the gems do not cover the options.
#include "engine/ui/DialogService.h"
#include "game/Game.h"
#include "game/ui/main/MainMenu.h"
#include "game/ui/reset/ResetDialog.h"
#include "support/ShippedAssets.h"
#include "support/ShippedStrings.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::UI::Main::MainMenu;
using K590::UI::Reset::ResetDialog;

class ResetDialogTest : public testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 5, K590Test::ShippedAssets()});
        game->Frame();
        menu = std::make_unique<MainMenu>(game->Manager(), game->Player(), dialogs);
        dialog = std::make_unique<ResetDialog>(game->Manager(), game->Player(), game->Time(), dialogs, K590Test::ShippedStrings());
        menu->Show();
    }
    // The gun on a pedestal, the run started and at `wave`.
    void PlayTo(std::int32_t wave) {
        auto& manager = game->Manager();
        manager.SelectPedestal(game->MapController().SessionPedestals().front());
        manager.SpawnTower(game->Player().Towers()["Gattling Gun"]);
        manager.StartGame();
        manager.GoToWave(wave);
    }
    void SetGems(float gems) { game->Player().PlayerData()->SetGem(Big(gems)); }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    Engine::Clock realClock{"Real", nullptr};
    Engine::DialogService dialogs{realClock};
    std::unique_ptr<K590::Game> game;
    std::unique_ptr<MainMenu> menu;
    std::unique_ptr<ResetDialog> dialog;
};

TEST_F(ResetDialogTest, TheButtonWakesAtWaveTwentyAndTheDialogPausesAndPreviews) {
    PlayTo(19);
    EXPECT_FALSE(menu->IsResetInteractable());
    menu->ResetSession();
    EXPECT_FALSE(dialogs.IsShown(ResetDialog::DialogName));

    game->Manager().GoToNextWave();
    ASSERT_EQ(game->Manager().CurrentWaveIndex(), 20);
    EXPECT_TRUE(menu->IsResetInteractable());
    // The player has never reset: the mark pulses.
    EXPECT_TRUE(menu->IsResetMarkShown());

    game->Time().SetGameSpeed(2.0f);
    SetGems(15.0f);
    menu->ResetSession();
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_EQ(game->Time().GetGameSpeed(), 0.0f);
    EXPECT_EQ(dialog->WaveText(), "Keep current wave: 20");
    EXPECT_EQ(dialog->CurrentWaveText(), "Receive <sprite name=icon_medal> and be send back to wave 1");
    // Wave 20: (400/3 − 500/6 + 500) × 100 = 55 000 medals.
    EXPECT_EQ(dialog->MedalText(), "<sprite name=icon_medal> +55K");
    EXPECT_EQ(dialog->GemText(), "<sprite name=icon_gem> +20");
    EXPECT_TRUE(dialog->IsResetButtonShown());
    EXPECT_FALSE(dialog->IsGemButtonShown());

    // Each option shows its price on the gem button, usable only while the gems cover it.
    struct Step {
        bool x2, keep;
        const char* price;
        bool affordable;
        const char* medals;
    };
    for (const Step& step : {Step{true, false, "<sprite name=icon_gem> 10", true, "<sprite name=icon_medal> +110K"},
                             Step{true, true, "<sprite name=icon_gem> 20", false, "<sprite name=icon_medal> +110K"},
                             Step{false, true, "<sprite name=icon_gem> 10", true, "<sprite name=icon_medal> +55K"}}) {
        dialog->ToggleX2(step.x2);
        dialog->ToggleKeepWave(step.keep);
        SCOPED_TRACE(step.price);
        EXPECT_FALSE(dialog->IsResetButtonShown());
        EXPECT_TRUE(dialog->IsGemButtonShown());
        EXPECT_EQ(dialog->PriceText(), step.price);
        EXPECT_EQ(dialog->IsGemButtonInteractable(), step.affordable);
        EXPECT_EQ(dialog->IsMedalHighlighted(), step.x2);
        EXPECT_EQ(dialog->MedalText(), step.medals);
        EXPECT_EQ(dialog->CurrentWaveText(), std::string("Receive <sprite name=icon_medal> and be send back to wave ") + (step.keep ? "20" : "1"));
    }
    dialog->ToggleKeepWave(false);
    EXPECT_TRUE(dialog->IsResetButtonShown());
    EXPECT_FALSE(dialog->IsGemButtonShown());

    // Closing without a reset gives the game its speed back.
    dialogs.Hide(ResetDialog::DialogName);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(game->Time().GetGameSpeed(), 2.0f);
    EXPECT_EQ(game->Manager().CurrentWaveIndex(), 20);
}

TEST_F(ResetDialogTest, ThePlainButtonResetsTheRunAndTheScreenFollowsTheNewOne) {
    PlayTo(25);
    menu->ResetSession();
    dialog->ResetSingle();
    EXPECT_FALSE(dialogs.IsShown(ResetDialog::DialogName));
    EXPECT_EQ(game->Time().GetGameSpeed(), 1.0f);
    EXPECT_EQ(game->Manager().CurrentWaveIndex(), 1);
    EXPECT_EQ(game->Player().ResetTime(), 1);
    // The screen shows the new run: the start button is back, the reset button and its mark are gone.
    EXPECT_TRUE(menu->IsStartVisible());
    EXPECT_FALSE(menu->IsStartInteractable());
    EXPECT_FALSE(menu->IsResetInteractable());
    EXPECT_FALSE(menu->IsResetMarkShown());
    // No gold on the new run; wave 25 paid (625/3 − 625/6 + 500) × 100 = 60 416.7 medals.
    EXPECT_EQ(menu->GoldText(), "0");
    EXPECT_EQ(menu->MedalText(), "60.42K");
    // The wave label tells of the fall back to wave 1.
    EXPECT_EQ(menu->Wave().Text().rfind("WAVE 1 ", 0), 0u) << menu->Wave().Text();
    // A tower placed on the new run wakes the start button again.
    game->Manager().SelectPedestal(game->MapController().SessionPedestals().front());
    game->Manager().SpawnTower(game->Player().Towers()["Gattling Gun"]);
    EXPECT_TRUE(menu->IsStartInteractable());
}

TEST_F(ResetDialogTest, TheGemButtonPaysForTheOptionsAndRefusesWhenTheGemsRanOut) {
    PlayTo(30);
    SetGems(25.0f);
    menu->ResetSession();
    dialog->ToggleX2(true);
    dialog->ToggleKeepWave(true);
    ASSERT_TRUE(dialog->IsGemButtonInteractable());
    // The gems are spent elsewhere before the tap.
    SetGems(24.0f);
    dialog->ResetDouble();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_FALSE(dialog->IsGemButtonInteractable());
    EXPECT_EQ(game->Manager().CurrentWaveIndex(), 30);
    EXPECT_TRUE(game->Manager().SessionData()->IsStarted());

    SetGems(25.0f);
    dialog->ResetDouble();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(game->Manager().CurrentWaveIndex(), 30);
    EXPECT_FALSE(game->Manager().SessionData()->IsStarted());
    EXPECT_EQ(game->Player().PlayerData()->Gem(), Big(25.0f + 30.0f - 25.0f));
}

}  // namespace
