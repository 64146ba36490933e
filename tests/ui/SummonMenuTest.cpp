// The summon menu and its dialog on a running game: rows of two packs, each cell's price text and
// button by currency, the purchase sequence of each currency (a video bound to its request, the
// "Confirm purchase" notice, a gem pack at once), and the summon dialog's stages and texts.
#include "support/ShippedAssets.h"
#include "support/ShippedStrings.h"
#include "support/TestClock.h"
#include "game/Game.h"
#include "game/ui/summon/SummonMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using K590::Data::Common::PriceType;
using K590::Data::Summon::SummonPackDefinition;
using K590::UI::Summon::SummonDialog;
using K590::UI::Summon::SummonItem;
using K590::UI::Summon::SummonMenu;
using Common::Numerics::Big;

// A video broker whose videos the test finishes by hand.
class FakeBroker final : public K590::Data::Ads::IAdvertisementBroker {
public:
    bool IsReady() const override { return ready; }
    void RequestVideoAd(std::function<void()> onRewarded) override {
        // Counted over the whole test and never reset, so a later menu's refusal shows as an
        // unchanged count.
        ++requests;
        // One slot: a new request replaces a reward still waiting, so Finish() pays only the
        // latest.
        pending = std::move(onRewarded);
    }
    // The video was watched: its reward, once.
    void Finish() {
        // The slot is emptied before the reward runs, so a second Finish() does nothing and a
        // request made from inside the reward is kept.
        if (auto reward = std::exchange(pending, nullptr)) reward();
    }
    bool ready = true;
    int requests = 0;
    std::function<void()> pending;
};

// A definition with a price in gems, vouchers and medals at once, so `priceType` alone decides
// what is charged. Its one group holds one tower, so a test knows which tower a purchase must
// deliver.
SummonPackDefinition Pack(PriceType type, const char* tower = "Cannon") {
    SummonPackDefinition definition;
    definition.name = "Pack " + K590::Data::Common::PriceTypeName(type);
    definition.icon = "pack-test";
    definition.priceType = type;
    definition.gemPrice = 40.0f;
    definition.voucherPrice = 2.0f;
    definition.medalPrice = Big(300.0f);
    definition.groups.push_back({100.0f, {tower}});
    return definition;
}

class SummonMenuTest : public testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, 11, K590Test::ShippedAssets()});
        game->Frame();
        // The dialogs run on the game's own real clock, so a notice's lifetime passes only as the
        // game's frames do.
        dialogs = std::make_unique<Engine::DialogService>(game->GetScene().Clocks().Real());
    }
    K590::Player::PlayerData& Profile() { return *game->Player().PlayerData(); }
    // A menu over `definitions`, made into packs on the game's store.
    SummonMenu& Menu(const std::vector<SummonPackDefinition>& definitions) {
        // A second call in one test destroys the earlier packs and menu. References to that menu,
        // its items or its dialog must not be used after it.
        packs.clear();
        for (const auto& definition : definitions) packs.push_back(K590::Data::Summon::MakeSummonPack(definition, context));
        menu = std::make_unique<SummonMenu>(SummonMenu::Services{game->Manager(), game->Player(), broker, *dialogs, packs, K590Test::ShippedStrings()});
        menu->Show();
        return *menu;
    }
    // Moves the dialogs' clock and the summon dialog on by `seconds`, a frame at a time.
    void Play(float seconds) {
        // Whole frames only: the time played is `seconds` rounded up, over by as much as about one
        // frame. The tests' times leave room for that.
        for (float t = 0.0f; t < seconds; t += K590::Game::kFrameSeconds) {
            // The order matters: the frame moves the clock, the update then hides notices whose
            // time is up, which may buy a pack and start the summon dialog, and the dialog is
            // ticked last.
            game->Frame();
            dialogs->Update();
            menu->Dialog().Tick(K590::Game::kFrameSeconds);
        }
    }

    // Members are destroyed from the last to the first: the menu goes before its packs, the
    // dialogs, the broker and the game, and the store and clock outlast them all.
    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow + 9 * Engine::kTicksPerHour};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    Engine::RandomSources random{2};
    // What the packs are made with: the game's store, clock and log, but a random source apart
    // from the game's.
    K590::GameContext context{store, clock, random, log};
    std::unique_ptr<K590::Game> game;
    FakeBroker broker;
    std::unique_ptr<Engine::DialogService> dialogs;
    std::vector<std::unique_ptr<K590::Data::Summon::SummonPackData>> packs;
    std::unique_ptr<SummonMenu> menu;
};

TEST_F(SummonMenuTest, PacksAreListedTwoToARowAndAnOddLastPackIsLeftOut) {
    // Pairs of pack count and expected rows, the count halved and rounded down: 5 packs give 2
    // rows, so 4 are listed, and a single pack gives none.
    for (const auto& [count, rows] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {4, 2}, {5, 2}, {6, 3}}) {
        auto& summon = Menu(std::vector<SummonPackDefinition>(static_cast<std::size_t>(count), Pack(PriceType::Gem)));
        EXPECT_EQ(summon.GetNumberOfCells(), rows) << count;
        EXPECT_EQ(summon.ListedPacks(), rows * 2);
    }
    EXPECT_TRUE(dialogs->IsShown(SummonMenu::MenuName));
}

// The cell's price text and button for each currency, with the purse one short and then enough.
TEST_F(SummonMenuTest, ACellShowsItsPriceAndIsEnabledOnlyWhileThePurseCoversIt) {
    auto outOfAds = Pack(PriceType::Ad);
    outOfAds.kind = SummonPackDefinition::Kind::Ad;
    // With no videos allowed per day the pack is out of them from the start and is priced by
    // `ooaPriceType`, here 2 epic vouchers.
    outOfAds.totalAdPerDay = 0;
    outOfAds.ooaPriceType = PriceType::EpicVoucher;
    auto medals = Pack(PriceType::Medal);
    medals.kind = SummonPackDefinition::Kind::Advance;
    // The order of the packs is the item index used in the cases below.
    auto& summon = Menu({Pack(PriceType::Gem), Pack(PriceType::LegendVoucher), outOfAds, medals});
    using P = K590::Player::PlayerData;
    // `text` is only the start of the price text, because a voucher cell goes on with the amount
    // held, which changes between the two halves of a case.
    const struct {
        int item;
        void (P::*set)(const Big&);
        float price;
        const char* text;
    } cases[] = {
        {0, &P::SetGem, 40.0f, "<sprite name=icon_gem> 40"},
        {1, &P::SetLegendaryVoucher, 2.0f, "<sprite name=icon_legend> 2 / "},
        {2, &P::SetEpicVoucher, 2.0f, "<sprite name=icon_epic> 2 / "},
        {3, &P::SetMedal, 300.0f, "<sprite name=icon_medal> 300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto& item = summon.Item(c.item);
        (Profile().*c.set)(Big(c.price - 1.0f));
        // The balance was set straight on the profile, so the cell is redrawn before it is read.
        // With gems the two passes hold 39 and then exactly 40, and the exact price must be
        // enough.
        item.RefreshCellView();
        EXPECT_FALSE(item.IsInteractable());
        // Finding the text at position 0 makes this a "starts with" check.
        EXPECT_EQ(item.PriceText().rfind(c.text, 0), 0u) << item.PriceText();
        EXPECT_FALSE(item.IsRibbonShown());
        (Profile().*c.set)(Big(c.price));
        item.RefreshCellView();
        EXPECT_TRUE(item.IsInteractable());
        EXPECT_FALSE(item.IsAlternativeColor());
    }
    // The voucher formats show what is held.
    EXPECT_EQ(summon.Item(1).PriceText(), "<sprite name=icon_legend> 2 / 2");
}

TEST_F(SummonMenuTest, AGemPackIsDeliveredAtOnceAndTheDialogShowsTheTowerOnceGrown) {
    auto& summon = Menu({Pack(PriceType::Gem), Pack(PriceType::Gem, "Gattling Gun")});
    // 100 gems pay for two packs at 40: 60 are left after the first and 20 after the second, too
    // few for a third.
    Profile().SetGem(Big(100.0f));
    summon.Item(0).Purchase();
    EXPECT_TRUE(dialogs->IsShown(SummonDialog::DialogName));
    EXPECT_EQ(Profile().Gem(), Big(60.0f));
    // The tower is in the roster before the animation has played; the dialog only presents it.
    ASSERT_NE(game->Player().Towers()["Cannon"], nullptr);

    auto& dialog = summon.Dialog();
    EXPECT_EQ(dialog.GetStage(), SummonDialog::Stage::Shaking);
    EXPECT_TRUE(dialog.IsPackShown());
    EXPECT_FALSE(dialog.IsClosable());
    // Closing is ignored while the pack still shakes, so the dialog must stay shown.
    dialog.Close();
    EXPECT_TRUE(dialogs->IsShown(SummonDialog::DialogName));
    // The checks fall at about 1.2, 1.7 and 3.8 seconds after the purchase: opening, growing, and
    // fully grown.
    Play(1.2f);
    EXPECT_EQ(dialog.GetStage(), SummonDialog::Stage::Opening);
    Play(0.5f);
    EXPECT_EQ(dialog.GetStage(), SummonDialog::Stage::Growing);
    EXPECT_FALSE(dialog.IsPackShown());
    EXPECT_TRUE(dialog.IsEffectShown());
    EXPECT_FALSE(dialog.IsInformationShown());
    // Strictly between nothing and the full scale of 100, which shows that the model is caught in
    // mid-growth.
    EXPECT_GT(dialog.Model().scale.x, 0.0f);
    EXPECT_LT(dialog.Model().scale.x, 100.0f);
    Play(2.1f);
    EXPECT_TRUE(dialog.IsClosable());
    EXPECT_TRUE(dialog.IsInformationShown());
    EXPECT_FLOAT_EQ(dialog.Model().scale.x, 100.0f);
    EXPECT_EQ(dialog.NameText(), game->Player().Towers()["Cannon"]->DisplayName());
    EXPECT_EQ(dialog.LevelText(), "Lv 1");
    EXPECT_EQ(dialog.BarValue(), 1);
    EXPECT_EQ(dialog.BarMaximum(), game->Player().Towers()["Cannon"]->RequiredEvolutionPoints());
    dialog.Close();
    EXPECT_FALSE(dialogs->IsShown(SummonDialog::DialogName));

    // A duplicate: one more point on the bar.
    summon.Item(0).Purchase();
    // Longer than the 3.8 seconds the first summon was played for, so the second has also run to
    // its end.
    Play(4.0f);
    EXPECT_EQ(dialog.BarValue(), 2);
    // 20 gems left: the button is off and a tap buys nothing.
    EXPECT_FALSE(summon.Item(1).IsInteractable());
    // Called directly, past the disabled button, so Purchase() has to check the purse itself.
    summon.Item(1).Purchase();
    EXPECT_EQ(Profile().Gem(), Big(20.0f));
}

TEST_F(SummonMenuTest, AVoucherOrMedalPackAsksToConfirmAndChargesOnlyWhenTheNoticeHides) {
    auto medals = Pack(PriceType::Medal);
    medals.kind = SummonPackDefinition::Kind::Advance;
    const struct {
        SummonPackDefinition pack;
        void (K590::Player::PlayerData::*set)(const Big&);
        const char* loses;
    } cases[] = {{Pack(PriceType::EpicVoucher), &K590::Player::PlayerData::SetEpicVoucher, "EPIC VOUCHERS"},
                 {Pack(PriceType::LegendVoucher, "Twin Rifle"), &K590::Player::PlayerData::SetLegendaryVoucher, "LEGENDARY VOUCHERS"},
                 {[&] { auto m = medals; m.groups[0].towers = {"Rail Sniper"}; return m; }(), &K590::Player::PlayerData::SetMedal, "MEDAL"}};
    // The roster lasts through the loop, so each case delivers a tower of its own. A repeated one
    // would already be owned and fail the check made before the notice hides.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loses);
        // The pack is given twice because a lone pack makes no row and there would be no item to
        // buy.
        auto& summon = Menu({c.pack, c.pack});
        (Profile().*c.set)(Big(300.0f));
        summon.Item(0).Purchase();
        const auto* notice = dialogs->Find(SummonItem::ConfirmDialogName);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->title, "Confirm purchase");
        EXPECT_NE(notice->message.find(std::string("they lose ") + c.loses + " \nThis dialog close in 2 seconds."), std::string::npos);
        EXPECT_FLOAT_EQ(notice->lifetime, 2.0f);
        const auto tower = c.pack.groups[0].towers[0];
        EXPECT_EQ(game->Player().Towers()[tower], nullptr);
        // Just past the notice's 2 seconds; its hiding is what completes the purchase.
        Play(2.1f);
        EXPECT_FALSE(dialogs->IsShown(SummonItem::ConfirmDialogName));
        EXPECT_NE(game->Player().Towers()[tower], nullptr);
        EXPECT_TRUE(dialogs->IsShown(SummonDialog::DialogName));
        // Clears the summon dialog, so that the next case cannot pass on the one left by this
        // case.
        dialogs->HideAll();
    }
}

TEST_F(SummonMenuTest, ACancelledConfirmationBuysNothing) {
    auto& summon = Menu({Pack(PriceType::EpicVoucher), Pack(PriceType::EpicVoucher)});
    Profile().SetEpicVoucher(Big(5.0f));
    summon.Item(1).Purchase();
    EXPECT_TRUE(summon.Item(1).IsConfirming());
    // The second call runs only if the first returned true, so this fails only when one notice
    // could be cancelled twice.
    EXPECT_FALSE(summon.CancelConfirmation() && summon.CancelConfirmation());
    EXPECT_FALSE(dialogs->IsShown(SummonItem::ConfirmDialogName));
    // Played beyond the notice's 2 seconds, so that a charge still waiting on its lifetime would
    // show up.
    Play(2.5f);
    EXPECT_EQ(Profile().EpicVoucher(), Big(5.0f));
    EXPECT_EQ(game->Player().Towers()["Cannon"], nullptr);
    EXPECT_FALSE(dialogs->IsShown(SummonDialog::DialogName));
    // A notice already in the confirmation's place: nothing is asked and nothing bought.
    dialogs->Show(SummonItem::ConfirmDialogName, {"Finished Ad", "Please receive your reward.", 2.0f, {}});
    // The 5 vouchers held cover the price of 2, so only the notice already shown can be what stops
    // this purchase.
    summon.Item(0).Purchase();
    EXPECT_FALSE(summon.Item(0).IsConfirming());
    // The other notice runs out here, and its hiding must not be taken for a confirmation.
    Play(2.5f);
    EXPECT_EQ(Profile().EpicVoucher(), Big(5.0f));
}

TEST_F(SummonMenuTest, AVideoPackAsksForAVideoAndDeliversOnceWhenItWasWatched) {
    auto video = Pack(PriceType::Ad);
    video.kind = SummonPackDefinition::Kind::Ad;
    video.totalAdPerDay = 1;
    auto& summon = Menu({video, video});
    auto& item = summon.Item(0);
    EXPECT_EQ(item.PriceText(), "View Ads");
    EXPECT_TRUE(item.IsPriceCentred());
    EXPECT_TRUE(item.IsAlternativeColor());
    EXPECT_TRUE(item.IsRibbonShown());
    // Kept to show later that a pack paid by video leaves the gems as they were.
    const Big gems = Profile().Gem();
    item.Purchase();
    EXPECT_EQ(broker.requests, 1);
    // Off from the request until the reward is paid; no second request meanwhile.
    EXPECT_FALSE(item.IsInteractable());
    item.Purchase();
    EXPECT_EQ(broker.requests, 1);
    EXPECT_EQ(game->Player().Towers()["Cannon"], nullptr);
    broker.Finish();
    // The broker gave up its reward at the first call, so this one pays nothing.
    broker.Finish();
    ASSERT_NE(game->Player().Towers()["Cannon"], nullptr);
    // Indexed by name the roster gives the tower, and indexed by the tower its points: 1 means it
    // was delivered exactly once.
    EXPECT_EQ(game->Player().Towers()[game->Player().Towers()["Cannon"]], 1);
    EXPECT_EQ(Profile().Gem(), gems);
    // The day's video is used: the out-of-ads gem price from now on, and no ribbon.
    EXPECT_EQ(item.PriceText(), "<sprite name=icon_gem> 40");
    EXPECT_FALSE(item.IsRibbonShown());
    // Nothing is asked of a broker with no video ready while the pack would be paid by one.
    SummonPackDefinition noVideo = video;
    // A key other than that of the pack above, whose one video of the day is used up. This pack
    // must still be payable by video, or the broker's state would not matter.
    noVideo.dataKey = "another";
    auto& other = Menu({noVideo, noVideo});
    broker.ready = false;
    other.Item(0).Purchase();
    // Still the one request made by the first menu.
    EXPECT_EQ(broker.requests, 1);
}

TEST_F(SummonMenuTest, TheDialogsGradeStarsAndItsQueueAndCurrencies) {
    Menu({Pack(PriceType::Gem), Pack(PriceType::Gem)});
    auto& dialog = menu->Dialog();
    auto* tower = game->Player().Towers().OwnedTowers().front();
    const std::string star = "<sprite name=star>";
    // Grade 0 is drawn with one star like grade 1. At most six stars are drawn and the rest is a
    // number: grade 8 gives six and "+2".
    const struct {
        std::int32_t grade;
        std::string stars;
    } cases[] = {{0, "<cspace=-2em>" + star + "</cspace>"},
                 {1, "<cspace=-2em>" + star + "</cspace>"},
                 {8, "<cspace=-2em>" + star + star + star + star + star + star + "</cspace> +2"}};
    for (const auto& c : cases) {
        // Set before Initialize(), which starts the dialog over for each case.
        tower->SetGrade(c.grade);
        dialog.Initialize("pack-test", tower->Name());
        Play(3.6f);
        EXPECT_EQ(dialog.GradeText(), c.stars) << c.grade;
    }
    tower->SetGrade(1);

    // Three towers, one per Close(); then the currencies fly to the first anchors 0.2 s apart.
    game->Player().Towers().AddTower("Cannon");
    game->Player().Towers().AddTower("Frost Spire");
    // No purchase opens the dialog here, so it is shown by hand; the last check of the test needs
    // it shown to see it close.
    dialogs->Show(SummonDialog::DialogName);
    dialog.Initialize("pack-test", {tower->Name(), "Cannon", "Frost Spire"},
                      {{"gem", "+50"}, {"medal", "+3"}});
    Play(3.6f);
    EXPECT_EQ(dialog.SummonedTowerName(), tower->Name());
    // The first tower is fully presented, but others are waiting, so Close() moves on to the next
    // one instead of hiding the dialog.
    EXPECT_FALSE(dialog.IsClosable());
    dialog.Close();
    // Shorter than the wait for the first tower: the pack is opened once, and later towers only
    // have to grow.
    Play(2.1f);
    EXPECT_EQ(dialog.SummonedTowerName(), "Cannon");
    dialog.Close();
    // Only just past the last tower's growth. The flight of the currencies then starts by itself,
    // without another Close().
    Play(2.05f);
    EXPECT_EQ(dialog.SummonedTowerName(), "Frost Spire");
    EXPECT_EQ(dialog.GetStage(), SummonDialog::Stage::Flying);
    Play(0.3f);
    EXPECT_TRUE(dialog.Others()[0].shown);
    EXPECT_FALSE(dialog.Others()[1].shown);
    // The second currency has its anchor before it is shown.
    EXPECT_EQ(dialog.Others()[1].anchor, 1u);
    Play(0.4f);
    EXPECT_TRUE(dialog.Others()[1].shown);
    Play(0.4f);
    EXPECT_TRUE(dialog.IsClosable());
    EXPECT_FLOAT_EQ(dialog.Others()[1].flown, 1.0f);
    dialog.Close();
    EXPECT_FALSE(dialogs->IsShown(SummonDialog::DialogName));
}

TEST_F(SummonMenuTest, MissingInputLeavesAnEmptyClosableDialogAndClosingMovesTheTutorialOn) {
    Menu({Pack(PriceType::Gem), Pack(PriceType::Gem)});
    auto& dialog = menu->Dialog();
    // Without an icon or without a tower name there is nothing to play, so the dialog must be
    // closable at once and never leave the player stuck.
    dialog.Initialize("", "Cannon");
    EXPECT_TRUE(dialog.IsClosable());
    dialog.Initialize("pack-test", "");
    EXPECT_TRUE(dialog.IsClosable());
    EXPECT_EQ(dialog.GetStage(), SummonDialog::Stage::Closed);
    // The tutorial must start below 5, or the check after OnHide() would prove nothing.
    ASSERT_LT(game->Player().TutorialState(), 5);
    // Called directly because the dialog was never shown through the service, which therefore has
    // nothing to hide.
    dialog.OnHide();
    EXPECT_EQ(game->Player().TutorialState(), 5);
}

}  // namespace
