// The main screen's bonus panel and the three bonus dialogs on the shipped game, with a broker whose
// videos the test finishes: which icons show, what their taps open, what each dialog enables and
// shows, and what its claims pay.
#include "engine/store/KeyValueStore.h"
#include "engine/ui/DialogService.h"
#include "game/Game.h"
#include "game/ui/main/MainMenu.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::UI::Main::GemBonusDialog;
using K590::UI::Main::GoldBonusDialog;
using K590::UI::Main::MainMenu;
using K590::UI::Main::MedalBonusDialog;

struct TestBroker : K590::Data::Ads::IAdvertisementBroker {
    bool IsReady() const override { return ready; }
    void RequestVideoAd(std::function<void()> onRewarded) override { requests.push_back(std::move(onRewarded)); }
    // The latest video was watched to the end.
    void Watch() {
        auto reward = std::move(requests.back());
        requests.pop_back();
        reward();
    }
    bool ready = true;
    std::vector<std::function<void()>> requests;
};

class BonusPanelTest : public testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 5, K590Test::ShippedAssets()});
        game->Manager().SetAdvertisementBroker(&broker);
        game->Frames(2);
        menu = std::make_unique<MainMenu>(game->Manager(), game->Player(), dialogs);
        menu->Show();
    }
    K590::Managers::PlayerController& Player() { return game->Player(); }
    const Big& Gem() { return Player().PlayerData()->Gem(); }
    const Big& Medal() { return Player().PlayerData()->Medal(); }
    const Big& Gold() { return Player().PlayerData()->Gold(); }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow + 12 * Engine::kTicksPerHour};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    Engine::Clock realClock{"Real", nullptr};
    Engine::DialogService dialogs{realClock};
    TestBroker broker;
    std::unique_ptr<K590::Game> game;
    std::unique_ptr<MainMenu> menu;
};

TEST_F(BonusPanelTest, IconsFollowTheManagerAndThePanelGoesWithTheLastOne) {
    auto& manager = game->Manager();
    EXPECT_FALSE(menu->IsBonusPanelShown());
    manager.Bonuses().ShowGemBonus();
    EXPECT_TRUE(menu->IsBonusPanelShown());
    EXPECT_TRUE(menu->IsGemBonusShown());
    // No medal icon while the gem icon shows; showing an icon twice changes nothing.
    manager.Bonuses().ShowMedalBonus();
    manager.Bonuses().ShowGemBonus();
    EXPECT_FALSE(menu->IsMedalBonusShown());
    manager.Bonuses().ShowGoldBonus();
    EXPECT_TRUE(menu->IsGoldBonusShown());

    // Going away hides the gem icon; the gold icon keeps the panel up.
    game->Pause(true);
    game->Frame();
    EXPECT_FALSE(menu->IsGemBonusShown());
    EXPECT_TRUE(menu->IsBonusPanelShown());
    manager.Bonuses().ShowMedalBonus();
    EXPECT_TRUE(menu->IsMedalBonusShown());
    menu->HideGoldBonus();
    EXPECT_TRUE(menu->IsBonusPanelShown());
    menu->HideMedalBonus();
    EXPECT_FALSE(menu->IsBonusPanelShown());

    // A hidden screen hears nothing.
    menu->Hide();
    manager.Bonuses().ShowGoldBonus();
    EXPECT_FALSE(menu->IsGoldBonusShown());
    EXPECT_TRUE(messages.empty());
}

TEST_F(BonusPanelTest, TheGemDialogPaysAfterAWatchedVideoAndWaitsMeanwhile) {
    game->Manager().Bonuses().ShowGemBonus();
    broker.ready = false;
    menu->ClaimGemBonus();
    EXPECT_FALSE(menu->IsGemBonusShown());
    auto& dialog = menu->GemDialog();
    ASSERT_TRUE(dialogs.IsShown(GemBonusDialog::DialogName));
    EXPECT_EQ(dialog.AmountText(), "<sprite name=gem> 2");
    EXPECT_FALSE(dialog.IsClaimInteractable());
    dialog.ClaimBonus();
    EXPECT_TRUE(broker.requests.empty());

    broker.ready = true;
    EXPECT_TRUE(dialog.IsClaimInteractable());
    const Big before = Gem();
    dialog.ClaimBonus();
    ASSERT_EQ(broker.requests.size(), 1u);
    // From the request until the reward the button takes no tap.
    EXPECT_FALSE(dialog.IsClaimInteractable());
    dialog.ClaimBonus();
    EXPECT_EQ(broker.requests.size(), 1u);
    EXPECT_EQ(Gem(), before);
    broker.Watch();
    EXPECT_EQ(Gem(), before + Big(2.0f));
    EXPECT_FALSE(dialogs.IsShown(GemBonusDialog::DialogName));
    EXPECT_EQ(game->Manager().Bonuses().GemBonus().TotalReceivedInSession(), 2);
}

TEST_F(BonusPanelTest, TheGoldDialogPaysTheAmountItShowsOnce) {
    auto& manager = game->Manager();
    manager.GoToWave(12);
    manager.Bonuses().ShowGoldBonus();
    menu->ClaimGoldBonus();
    auto& dialog = menu->GoldDialog();
    ASSERT_TRUE(dialog.IsShown());
    // The shipped bonus: 1 × (12 × 1 + 1 × 0 resets).
    EXPECT_EQ(dialog.AmountText(), "12");
    const Big before = Gold();
    manager.GoToWave(30);
    dialog.ClaimBonus();
    dialog.ClaimBonus();
    EXPECT_EQ(Gold(), before + Big(12.0f));
    EXPECT_FALSE(dialog.IsShown());
}

TEST_F(BonusPanelTest, TheMedalDialogShowsBothAmountsAndDoublesForAGemOrAVideo) {
    auto& manager = game->Manager();
    manager.Bonuses().ShowMedalBonus();
    menu->ClaimMedalBonus();
    auto& dialog = menu->MedalDialog();
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_EQ(dialog.SingleText(), "<sprite name=icon_medal> 2");
    EXPECT_EQ(dialog.DoubleText(), "<sprite name=icon_medal> 4");
    EXPECT_FALSE(dialog.IsDoublePanelShown());
    EXPECT_FALSE(dialog.IsGemInteractable());

    // A new player has no medal bonus: the medals are paid as shown.
    ASSERT_EQ(Player().MedalBonus(), 0.0f);
    // Exactly one gem: doubling with it leaves none.
    Player().UseGem(static_cast<float>(std::stod(Gem().ToString())) - 1.0f);
    ASSERT_EQ(Gem(), Big::One);
    dialog.ShowDouble();
    EXPECT_TRUE(dialog.IsGemInteractable());
    EXPECT_TRUE(dialog.IsAdInteractable());
    const Big before = Medal();
    dialog.DoubleByGem();
    EXPECT_EQ(Gem(), Big::Zero);
    EXPECT_EQ(Medal(), before + Big(4.0f));
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(manager.Bonuses().MedalBonus().Data()->Claimed(), 2);

    // Without a gem the gem button takes no tap; a watched video doubles instead.
    ASSERT_TRUE(dialog.Show());
    dialog.Initialize(manager.Bonuses().MedalBonus());
    dialog.ShowDouble();
    EXPECT_FALSE(dialog.IsGemInteractable());
    dialog.DoubleByGem();
    EXPECT_TRUE(dialog.IsShown());
    dialog.DoubleByAd();
    ASSERT_EQ(broker.requests.size(), 1u);
    EXPECT_FALSE(dialog.IsAdInteractable());
    EXPECT_FALSE(dialog.IsClaimInteractable());
    broker.Watch();
    EXPECT_EQ(Medal(), before + Big(8.0f));
    EXPECT_EQ(Gem(), Big::Zero);
    EXPECT_FALSE(dialog.IsShown());

    // The single claim.
    ASSERT_TRUE(dialog.Show());
    dialog.Initialize(manager.Bonuses().MedalBonus());
    dialog.ClaimBonus();
    // 4 + 4 + 2.
    EXPECT_EQ(Medal(), before + Big(10.0f));
    EXPECT_EQ(manager.Bonuses().MedalBonus().Data()->Claimed(), 6);
}

}  // namespace
