// The shop menu on the shipped shop: the day's tower offers held across a restart, drawn afresh after
// local midnight or a reset, a bought slot sold out until then, chosen by the slot's priority for a
// full collection; the crate free, then on its countdown, then free again, and its detail's chances;
// a gem pack through the desktop's purchase interface grants nothing; an upgrade bought with medals;
// the bundles' ribbons and contents; the tutorial's targets; what the cells show agrees with what a
// purchase charges.
#include "engine/ads/PurchaseService.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/DialogService.h"
#include "game/Game.h"
#include "game/data/boosters/BaseBoostData.h"
#include "game/common/time/BinaryTimeStamp.h"
#include "game/ui/shop/ShopMenu.h"
#include "support/KilledChild.h"
#include "support/ShippedAssets.h"
#include "support/ShippedStrings.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <unistd.h>

namespace {

using namespace Tavrel;
using Common::Numerics::Big;
using K590::UI::Shop::ShopMenu;

class ShopMenuTest : public testing::Test {
protected:
    void SetUp() override { Start(); }
    // A start of the game on the fixture's store; again, a restart.
    void Start() {
        menu.reset();
        dialog.reset();
        game.reset();
        game = std::make_unique<K590::Game>(K590::Game::Services{store, clock, log, seed++, K590Test::ShippedAssets()});
        game->Frame();
        dialogs = std::make_unique<Engine::DialogService>(game->GetScene().Clocks().Real());
        dialog = std::make_unique<K590::UI::Summon::SummonDialog>(game->Player(), *dialogs);
        menu = std::make_unique<ShopMenu>(ShopMenu::Services{game->Context(), game->Manager(), game->Player(), game->Ads(), purchases,
                                                             *dialogs, *dialog, K590Test::ShippedAssets().shop,
                                                             K590Test::ShippedAssets().tower.towersDataBank,
                                                             K590Test::ShippedAssets().tower.towerRarityColors, K590Test::ShippedStrings()});
        menu->Show();
    }
    std::vector<std::string> Towers() const {
        std::vector<std::string> names;
        for (const auto& offer : menu->Offers()) {
            if (offer.kind == ShopMenu::Kind::Tower) names.push_back(offer.name);
        }
        return names;
    }
    std::size_t OfferOfKind(ShopMenu::Kind kind) const {
        for (std::size_t i = 0; i < menu->Offers().size(); ++i) {
            if (menu->Offers()[i].kind == kind) return i;
        }
        ADD_FAILURE() << "no such offer";
        return 0;
    }
    K590::Player::PlayerData& Profile() { return *game->Player().PlayerData(); }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow + 10 * Engine::kTicksPerHour};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    Engine::UnavailablePurchaseService purchases;
    std::uint64_t seed = 3;
    std::unique_ptr<K590::Game> game;
    std::unique_ptr<Engine::DialogService> dialogs;
    std::unique_ptr<K590::UI::Summon::SummonDialog> dialog;
    std::unique_ptr<ShopMenu> menu;
};

// The day's choices with a number out of range are set aside whole (a fresh day's draw costs the
// player nothing) and written afresh at once.
TEST_F(ShopMenuTest, StoredChoicesWithANumberOutOfRangeAreSetAsideAndDrawnAfresh) {
    const std::string key = K590::UI::Shop::ShopTowerChoices::Key;
    const auto good = Engine::ParseJson(store.GetString(key).value_or("{}"));
    ASSERT_FALSE(good["definedTowers"].empty());
    // A day and a second past the clock: later than a clock put back a little explains, and such a
    // stamp would hold the day's choices (and what was sold out) for as long.
    const std::int64_t pastTomorrow = Tavrel::Common::BinaryTimeStamp::Encode(clock.UtcNowTicks() + Engine::kTicksPerDay + Engine::kTicksPerSecond);
    const struct {
        const char* pointer;
        std::int64_t value;
        std::string message;
    } cases[] = {{"/definedTowers/0/index", -1, "$.definedTowers[0].index: is -1, below 0"},
                 {"/timeUsed", -5, "$.timeUsed: is -5, outside 0 to 2147483647"},
                 {"/resetCount", -2, "$.resetCount: is -2, below 0"},
                 {"/binaryTime", pastTomorrow, "$.binaryTime: is " + std::to_string(pastTomorrow) + ", a moment after "}};
    for (const auto& c : cases) {
        auto damaged = good;
        damaged[Engine::Json::json_pointer(c.pointer)] = c.value;
        const std::string text = Engine::DumpJson(damaged);
        store.DeleteKey(key + ".bad");
        store.SetString(key, text);
        messages.clear();
        Start();
        EXPECT_EQ(Towers().size(), 3u) << c.pointer;
        EXPECT_EQ(store.GetString(key + ".bad").value_or("<none>"), text);
        ASSERT_EQ(messages.size(), 1u) << c.pointer;
        EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
        EXPECT_NE(store.GetString(key).value_or(text), text);
        Start();
        EXPECT_EQ(messages.size(), 1u) << messages.back();
    }
}

// A clock put back an hour after the day's draw is no made-up stamp: the choices and the sold-out
// slot stay, without a word.
TEST_F(ShopMenuTest, TheDaysChoicesHoldWhenTheClockIsPutBackAnHour) {
    const auto today = Towers();
    Profile().SetGem(Big(1000.0f));
    const auto index = OfferOfKind(ShopMenu::Kind::Tower);
    std::string why;
    ASSERT_TRUE(menu->Buy(index, why)) << why;
    clock.AdvanceSeconds(-3600.0);
    messages.clear();
    Start();
    EXPECT_EQ(Towers(), today);
    EXPECT_EQ(menu->Offers()[index].displayPrice, std::string("Sold Out"));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_FALSE(store.HasKey(std::string(K590::UI::Shop::ShopTowerChoices::Key) + ".bad"));
}

// A new player owns one kind: the first slot sells a kind not owned yet, the second the owned one,
// and the third, wanting the owned kind furthest from its next grade, finds the owned pool spent and
// refilled, so it sells the same kind again. The draw means it so; it is no slip of the shop. Each
// cell is handed the kind it sells.
TEST_F(ShopMenuTest, ANewPlayersOneOwnedKindFillsBothSlotsThatAskForAnOwnedKind) {
    ASSERT_EQ(Profile().OwnedTowers().size(), 1u);
    const std::string owned = Profile().OwnedTowers().front()->Name();
    const auto today = Towers();
    ASSERT_EQ(today.size(), 3u);
    EXPECT_NE(today[0], owned);
    EXPECT_EQ(today[1], owned);
    EXPECT_EQ(today[2], owned);
    // Each tower offer hands its cell the kind it sells, to picture; no other offer has one.
    for (const auto& offer : menu->Offers()) {
        EXPECT_EQ(offer.tower, offer.kind == ShopMenu::Kind::Tower ? K590Test::ShippedAssets().tower.towersDataBank[offer.name] : nullptr) << offer.name;
    }
}

TEST_F(ShopMenuTest, TheDaysTowersHoldAcrossARestartAndChangeAfterMidnightOrAReset) {
    const auto today = Towers();
    ASSERT_EQ(today.size(), 3u);
    for (const auto& name : today) EXPECT_NE(K590Test::ShippedAssets().tower.towersDataBank[name], nullptr) << name;
    EXPECT_NE(store.GetString(K590::UI::Shop::ShopTowerChoices::Key).value_or(""), "");

    // A bought slot stays sold out, with its price charged once.
    Profile().SetGem(Big(1000.0f));
    const auto index = OfferOfKind(ShopMenu::Kind::Tower);
    const float price = menu->Offers()[index].price;
    std::string why;
    ASSERT_TRUE(menu->Buy(index, why)) << why;
    EXPECT_EQ(Profile().Gem(), Big(1000.0f - price));
    EXPECT_EQ(menu->Offers()[index].displayPrice, std::string("Sold Out"));
    EXPECT_FALSE(menu->Buy(index, why));
    EXPECT_EQ(Profile().Gem(), Big(1000.0f - price));

    // Other seeds after a restart the same day: the same kinds, the slot still sold out.
    clock.AdvanceSeconds(3600.0);
    Start();
    EXPECT_EQ(Towers(), today);
    EXPECT_FALSE(menu->Offers()[index].canBuy);
    EXPECT_EQ(menu->Offers()[index].displayPrice, std::string("Sold Out"));

    // Past local midnight every slot is drawn again and none is sold out.
    clock.AdvanceSeconds(14.0 * 3600.0);
    Start();
    EXPECT_TRUE(menu->Offers()[index].canBuy);
    const auto tomorrow = Towers();

    // A reset starts a new period the same day (and shows the row for one reset).
    clock.AdvanceSeconds(60.0);
    game->Manager().GoToWave(25);
    ASSERT_TRUE(game->Manager().ResetGame(false, false));
    menu->Refresh();
    const auto afterReset = Towers();
    ASSERT_EQ(afterReset.size(), 3u);
    Start();
    EXPECT_EQ(Towers(), afterReset);
    EXPECT_TRUE(menu->Offers()[OfferOfKind(ShopMenu::Kind::Tower)].canBuy);
}

TEST_F(ShopMenuTest, TheCrateIsFreeThenOnItsCountdownThenFreeAgain) {
    const auto index = OfferOfKind(ShopMenu::Kind::Crate);
    EXPECT_EQ(menu->Offers()[index].displayPrice, std::string("Free"));
    Profile().SetGem(Big::Zero);
    std::string why;
    ASSERT_TRUE(menu->Buy(index, why)) << why;
    EXPECT_TRUE(dialogs->IsShown(K590::UI::Summon::SummonDialog::DialogName));
    EXPECT_EQ(Profile().Gem(), Big::Zero);
    // Four hours to go, no gems: shown with its price, the countdown, and not enabled.
    const auto& waiting = menu->Offers()[index];
    EXPECT_NE(waiting.displayPrice, std::string("Free"));
    EXPECT_EQ(waiting.detail, "Free: 4h0");
    EXPECT_FALSE(waiting.canBuy);
    EXPECT_FALSE(menu->Buy(index, why));
    clock.AdvanceSeconds(4.0 * 3600.0);
    Start();
    EXPECT_EQ(menu->Offers()[index].displayPrice, std::string("Free"));
    EXPECT_TRUE(menu->Buy(index, why)) << why;
}

// The crate cell opens the crate's detail: its medals and pieces, each tier it draws from with its
// chance in the rarity's colour, and a button that buys it for free, then for gems once they cover it.
TEST_F(ShopMenuTest, TheCrateDetailShowsTheChancesByTierAndBuysTheCrate) {
    using K590::UI::Shop::CrateDetailDialog;
    using K590::Data::Tower::TowerRarity;
    const auto index = OfferOfKind(ShopMenu::Kind::Crate);
    EXPECT_FALSE(menu->ShowCrateDetail(OfferOfKind(ShopMenu::Kind::Gem)));
    EXPECT_FALSE(dialogs->IsShown(CrateDetailDialog::DialogName));
    ASSERT_TRUE(menu->ShowCrateDetail(index));
    const auto& detail = menu->CrateDetail();
    EXPECT_TRUE(dialogs->IsShown(CrateDetailDialog::DialogName));
    EXPECT_EQ(detail.NameText(), "Tower Crate");
    EXPECT_EQ(detail.MedalText(), "<sprite name=icon_medal> 50");
    EXPECT_EQ(detail.PieceText(), "<sprite name=icon_piece> x2");
    const auto& colors = K590Test::ShippedAssets().tower.towerRarityColors;
    const std::pair<TowerRarity, const char*> tiers[] = {{TowerRarity::Common, "35"},   {TowerRarity::Uncommon, "25"},
                                                         {TowerRarity::Rare, "25"},     {TowerRarity::Epic, "10"},
                                                         {TowerRarity::Legendary, "4"}, {TowerRarity::Mystical, "1"}};
    ASSERT_EQ(detail.Rates().size(), std::size(tiers));
    for (std::size_t i = 0; i < std::size(tiers); ++i) {
        EXPECT_EQ(detail.Rates()[i].rarity, tiers[i].first);
        EXPECT_EQ(detail.Rates()[i].text, std::string("<size=46><b>") + tiers[i].second + "%</b></size><color=" + colors.Code(tiers[i].first) +
                                              ">" + K590::Data::Tower::TowerRarityName(tiers[i].first) + "</color>");
    }
    EXPECT_EQ(detail.PriceText(), "Free");
    EXPECT_TRUE(detail.IsPurchaseEnabled());

    // Bought free: the detail closes and the draw is presented above the shop.
    Profile().SetGem(Big::Zero);
    ASSERT_TRUE(menu->CrateDetail().BuyCrate());
    EXPECT_FALSE(dialogs->IsShown(CrateDetailDialog::DialogName));
    EXPECT_TRUE(dialogs->IsShown(K590::UI::Summon::SummonDialog::DialogName));
    EXPECT_EQ(Profile().Gem(), Big::Zero);

    // On its countdown the crate costs gems: grey without them, enabled as soon as they come.
    dialogs->Hide(K590::UI::Summon::SummonDialog::DialogName);
    ASSERT_TRUE(menu->ShowCrateDetail(index));
    EXPECT_EQ(detail.PriceText(), "<sprite name=icon_gem> 60");
    EXPECT_FALSE(detail.IsPurchaseEnabled());
    EXPECT_FALSE(menu->CrateDetail().BuyCrate());
    EXPECT_TRUE(dialogs->IsShown(CrateDetailDialog::DialogName));
    game->Player().Wallet().ReceiveGem(Big(60.0f));
    EXPECT_TRUE(detail.IsPurchaseEnabled());
    ASSERT_TRUE(menu->CrateDetail().BuyCrate());
    EXPECT_EQ(Profile().Gem(), Big::Zero);
    EXPECT_FALSE(detail.IsShown());
}

// A bundle's cell: the ribbon ("x2" on limited contents, "Free" on a video bundle), the limit while
// the limited contents are on offer, the contents a line each (amounts, towers, boosts, the upgrade),
// the ordinary ones once the limited purchases are used.
TEST_F(ShopMenuTest, ABundleShowsItsRibbonLimitAndContentsLineByLine) {
    const auto offer = [&](const char* name) -> const ShopMenu::Offer& {
        const int index = menu->Find(name);
        EXPECT_GE(index, 0) << name;
        return menu->Offers()[static_cast<std::size_t>(std::max(0, index))];
    };
    std::string boosts;
    for (const auto* boost : K590Test::ShippedAssets().shop.bundles.back().ordinary.boosters) {
        boosts += (boosts.empty() ? "" : "\n") + boost->DisplayDescription(game->Manager());
    }
    const struct {
        const char* name;
        const char* ribbon;
        const char* limit;
        const char* value;
        std::string contents;
    } cases[] = {
        {"Starter Bundle", "x2", "Limited 1 time", "+300%", "<sprite name=icon_gem> 100  <sprite name=icon_medal> 500\nStorm Coil"},
        {"Voucher Bundle", "x2", "Limited 1 time", "", "<sprite name=icon_epicVoucher> 4  <sprite name=icon_legendVoucher> 2"},
        {"Boost Pack", "Free", "", "", boosts},
        {"Firepower", "", "", "", ""},
    };
    for (const auto& c : cases) {
        const auto& shown = offer(c.name);
        EXPECT_EQ(shown.ribbon, c.ribbon) << c.name;
        EXPECT_EQ(shown.limit, c.limit) << c.name;
        EXPECT_EQ(shown.value, c.value) << c.name;
        EXPECT_TRUE(shown.amount.empty()) << c.name;
        if (!c.contents.empty()) {
            EXPECT_EQ(shown.detail, c.contents) << c.name;
        }
    }
    EXPECT_EQ(offer("Firepower").detail.rfind("Lv0  ", 0), 0u) << offer("Firepower").detail;
    EXPECT_FALSE(boosts.empty());

    // The limited purchase used, the ordinary contents show, gold among them, without ribbon or limit.
    Profile().SetGem(Big(1000.0f));
    menu->Refresh();
    std::string why;
    ASSERT_TRUE(menu->Buy(static_cast<std::size_t>(menu->Find("Starter Bundle")), why)) << why;
    const auto& after = offer("Starter Bundle");
    EXPECT_EQ(after.ribbon, "");
    EXPECT_EQ(after.limit, "");
    EXPECT_EQ(after.detail, "<sprite name=icon_medal> 200  <sprite name=icon_gold> 5000\nFrost Spire");
}

// Once every kind is owned and past two resets, a slot sells by its `fullTower` priority: here the
// owned kind still lacking the most evolution points, for both slots; before that the slots' own
// priorities hold (every kind owned: kinds drawn from the collection, one each).
TEST_F(ShopMenuTest, ATowerOfferChosenByItsFullTowerPriorityOnceEveryKindIsOwned) {
    using K590::Data::Shop::TowerPriority;
    const auto& bank = K590Test::ShippedAssets().tower.towersDataBank;
    std::string lacking;
    for (std::int32_t rarity = 0; rarity < K590::Data::Tower::kTowerRarityCount; ++rarity) {
        for (const auto& kind : bank.Towers(static_cast<K590::Data::Tower::TowerRarity>(rarity))) {
            if (lacking.empty() && game->Player().Towers()[kind.Name()] == nullptr) {
                lacking = kind.Name();
                game->Player().Towers().AddTower(kind.Name(), 1);
                continue;
            }
            // Every other kind holds the points of its next grade: none missing.
            game->Player().Towers().AddTower(kind.Name(), 1);
            auto* owned = game->Player().Towers()[kind.Name()];
            game->Player().Towers().AddTower(kind.Name(), std::max(1, owned->RequiredEvolutionPoints()));
        }
    }
    ASSERT_TRUE(game->Player().Towers().IsFullTowers());
    K590::Data::Shop::TowerOfferDefinition slot;
    slot.priorities.fill(TowerPriority::NewTower);
    slot.fullTower = TowerPriority::NearEvolutionable;
    for (const std::int32_t resets : {2, 3, 5}) {
        Profile().SetResetTime(resets);
        K590::UI::Shop::ShopTowerChoices choices(game->Context(), K590Test::ShippedAssets().shop.shop, bank, game->Player());
        auto first = slot;
        first.index = 100;
        auto second = slot;
        second.index = 101;
        const std::string a = choices.DefineMerchandiseTower(first).towerName;
        const std::string b = choices.DefineMerchandiseTower(second).towerName;
        if (resets > 2) {
            EXPECT_EQ(a, lacking) << resets << " resets";
            EXPECT_EQ(b, lacking) << resets << " resets";
        } else {
            EXPECT_NE(a, b) << resets << " resets";
            EXPECT_FALSE(a.empty());
        }
    }
}

// Where the tutorial will point in the shop: the first video offer's buy button at any unfinished
// state, the close button at state 5, nothing once it is over.
TEST_F(ShopMenuTest, TheTutorialPointsAtTheVideoOfferThenAtTheCloseButton) {
    using Kind = ShopMenu::TutorialTargetKind;
    const auto video = OfferOfKind(ShopMenu::Kind::Ad);
    const struct {
        std::int32_t state;
        Kind target;
        std::int32_t step;
    } cases[] = {{0, Kind::Offer, 4}, {4, Kind::Offer, 4}, {5, Kind::Close, 6}, {17, Kind::Offer, 4}, {18, Kind::None, 0}};
    for (const auto& c : cases) {
        const auto pointer = menu->TutorialTarget(c.state);
        EXPECT_EQ(pointer.target, c.target) << "state " << c.state;
        EXPECT_EQ(pointer.step, c.step) << "state " << c.state;
        if (c.target == Kind::Offer) {
            EXPECT_EQ(pointer.offer, video) << "state " << c.state;
        }
    }
}

TEST_F(ShopMenuTest, AGemPackMeetsThePurchaseInterfaceAndAnUpgradeIsBoughtWithMedals) {
    const Big gems = Profile().Gem();
    std::string why;
    ASSERT_TRUE(menu->Buy(OfferOfKind(ShopMenu::Kind::Gem), why)) << why;
    EXPECT_EQ(menu->PurchaseMessage(), Engine::UnavailablePurchaseService::Message);
    EXPECT_EQ(Profile().Gem(), gems);

    const int firepower = menu->Find("Firepower");
    ASSERT_GE(firepower, 0);
    const auto& offer = menu->Offers()[static_cast<std::size_t>(firepower)];
    EXPECT_EQ(offer.priceType, K590::Data::Common::PriceType::Medal);
    Profile().SetMedal(Big(offer.price - 1.0f));
    menu->Refresh();
    EXPECT_FALSE(menu->Offers()[static_cast<std::size_t>(firepower)].canBuy);
    EXPECT_FALSE(menu->Buy(static_cast<std::size_t>(firepower), why));
    Profile().SetMedal(Big(offer.price));
    menu->Refresh();
    const float price = menu->Offers()[static_cast<std::size_t>(firepower)].price;
    ASSERT_TRUE(menu->Buy(static_cast<std::size_t>(firepower), why)) << why;
    EXPECT_EQ(Profile().Medal(), Big::Zero);
    EXPECT_GT(Profile().DamageBoostBonus(), 0.0f);
    EXPECT_GT(menu->Offers()[static_cast<std::size_t>(firepower)].price, price);
    Start();
    EXPECT_EQ(menu->Offers()[static_cast<std::size_t>(firepower)].detail.rfind("Lv1", 0), 0u);
}

// The offers alone, as the built-in player reads them, are the cells' offers in the same order with
// the same kind, name, price and enabled button, in a new game, with medals and gems to spend and
// with the crate on its countdown; they carry no texts and no rows.
TEST_F(ShopMenuTest, TheOffersAloneAgreeWithTheCellsWithoutTheirTexts) {
    const auto expectSame = [&](const char* when) {
        menu->Refresh();
        const auto cells = menu->Offers();
        ASSERT_FALSE(menu->Rows().empty());
        menu->RefreshOffers();
        EXPECT_TRUE(menu->Rows().empty()) << when;
        ASSERT_EQ(menu->Offers().size(), cells.size()) << when;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto& offer = menu->Offers()[i];
            EXPECT_EQ(offer.kind, cells[i].kind) << when << " " << i;
            EXPECT_EQ(offer.name, cells[i].name) << when << " " << i;
            EXPECT_EQ(offer.priceType, cells[i].priceType) << when << " " << i;
            EXPECT_EQ(offer.price, cells[i].price) << when << " " << i;
            EXPECT_EQ(offer.canBuy, cells[i].canBuy) << when << " " << i;
            EXPECT_EQ(menu->UpgradeOf(offer), menu->UpgradeOf(cells[i])) << when << " " << i;
            EXPECT_TRUE(offer.displayPrice.empty() && offer.detail.empty() && offer.ribbon.empty() && offer.limit.empty()) << when << " " << i;
        }
    };
    expectSame("new game");
    Profile().SetMedal(Big(1.0e6f));
    Profile().SetGem(Big(1.0e6f));
    expectSame("with medals and gems");
    std::string why;
    ASSERT_TRUE(menu->Buy(OfferOfKind(ShopMenu::Kind::Crate), why)) << why;
    expectSame("the crate on its countdown");
}

// A game killed at some moment of a run of upgrade and tower purchases: after the restart the medals
// and gems paid match the levels and the sold-out slots stored, whatever step the kill met.
TEST(ShopKillTest, AGameKilledAmidPurchasesKeepsChargeAndGoodsTogether) {
    for (const useconds_t delay : {0u, 1500u, 4000u, 12000u}) {
        SCOPED_TRACE(delay);
        const auto folder = std::filesystem::temp_directory_path() / ("k590-shop-kill-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string file = (folder / "store.sqlite").string();
        Engine::ManualDeviceClock clock{K590Test::kFixedNow + 10 * Engine::kTicksPerHour};
        std::vector<std::string> messages;
        const Engine::Log log = Engine::Log::Recording(messages);
        Engine::UnavailablePurchaseService purchases;
        const auto open = [&](Engine::KeyValueStore& store, auto&& use) {
            K590::Game game(K590::Game::Services{store, clock, log, 9, K590Test::ShippedAssets()});
            game.Frame();
            Engine::DialogService dialogs(game.GetScene().Clocks().Real());
            K590::UI::Summon::SummonDialog dialog(game.Player(), dialogs);
            ShopMenu menu({game.Context(), game.Manager(), game.Player(), game.Ads(), purchases, dialogs, dialog,
                           K590Test::ShippedAssets().shop, K590Test::ShippedAssets().tower.towersDataBank,
                           K590Test::ShippedAssets().tower.towerRarityColors, K590Test::ShippedStrings()});
            menu.Refresh();
            use(game, menu);
        };
        const auto run = K590Test::RunUntilKilled(
            [&](const K590Test::Report& report) {
                Engine::SqliteStore disk(file);
                open(disk, [&](K590::Game& game, ShopMenu& menu) {
                    game.Player().PlayerData()->SetMedal(Big(1.0e6f));
                    game.Player().PlayerData()->SetGem(Big(1.0e4f));
                    game.Player().SavePlayerData();
                    report("ready");
                    std::string why;
                    for (int round = 0; round < 60; ++round) {
                        menu.Buy(static_cast<std::size_t>(menu.Find("Firepower")), why);
                        menu.Buy(static_cast<std::size_t>(round % 3), why);
                    }
                    report("done");
                });
                for (;;) pause();
            },
            [](const std::vector<std::string>& lines) { return !lines.empty(); }, delay);
        ASSERT_FALSE(run.lines.empty()) << run.Ended();
        Engine::SqliteStore disk(file);
        open(disk, [&](K590::Game& game, ShopMenu& menu) {
            const auto& offer = menu.Offers()[static_cast<std::size_t>(menu.Find("Firepower"))];
            const auto* upgrade = menu.UpgradeOf(offer);
            const int level = game.Player().Upgrades().Level(*upgrade);
            float medals = 1.0e6f;
            for (int k = 0; k < level; ++k) medals -= upgrade->Price(static_cast<float>(k) * upgrade->IncreasedPercentage(), 50.0f);
            EXPECT_NEAR(game.Player().PlayerData()->Medal().ToFloat(), medals, 1.0f) << "level " << level;
            float gems = 1.0e4f;
            for (std::size_t i = 0; i < 3; ++i) {
                if (menu.Offers()[i].displayPrice == std::string("Sold Out")) gems -= menu.Offers()[i].price;
            }
            EXPECT_NEAR(game.Player().PlayerData()->Gem().ToFloat(), gems, 0.5f);
        });
        std::filesystem::remove_all(folder);
    }
}

// Three purchases (an upgrade for medals, a tower offer and a crate for gems), the game killed at each
// step of their commits in turn, one run a step: the store it leaves is, record for record, the one of
// the purchases whose commits were done, no charge without its goods and none of either twice.
TEST(ShopKillTest, AGameKilledAtEachStepOfThePurchasesCommitsKeepsExactlyTheCommittedOnes) {
    const auto folder = std::filesystem::temp_directory_path() / ("k590-shop-steps-" + std::to_string(getpid()));
    Engine::ManualDeviceClock clock{K590Test::kFixedNow + 10 * Engine::kTicksPerHour};
    std::vector<std::string> messages;
    const Engine::Log log = Engine::Log::Recording(messages);
    Engine::UnavailablePurchaseService purchases;
    // A fresh folder's store with the purse filled and written; `purchase(game, menu, n)` then makes
    // the n-th purchase.
    const auto play = [&](const std::function<void(Engine::SqliteStore&, const std::function<void()>&)>& around) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::SqliteStore disk((folder / "store.sqlite").string());
        K590::Game game(K590::Game::Services{disk, clock, log, 9, K590Test::ShippedAssets()});
        game.Frame();
        Engine::DialogService dialogs(game.GetScene().Clocks().Real());
        K590::UI::Summon::SummonDialog dialog(game.Player(), dialogs);
        ShopMenu menu({game.Context(), game.Manager(), game.Player(), game.Ads(), purchases, dialogs, dialog,
                       K590Test::ShippedAssets().shop, K590Test::ShippedAssets().tower.towersDataBank, K590Test::ShippedAssets().tower.towerRarityColors, K590Test::ShippedStrings()});
        menu.Refresh();
        game.Player().PlayerData()->SetMedal(Big(1.0e6f));
        game.Player().PlayerData()->SetGem(Big(1.0e4f));
        game.Player().SavePlayerData();
        std::size_t tower = menu.Offers().size();
        std::size_t crate = menu.Offers().size();
        for (std::size_t i = 0; i < menu.Offers().size(); ++i) {
            if (menu.Offers()[i].kind == ShopMenu::Kind::Tower && tower == menu.Offers().size()) tower = i;
            if (menu.Offers()[i].kind == ShopMenu::Kind::Crate && crate == menu.Offers().size()) crate = i;
        }
        const std::size_t bought[] = {static_cast<std::size_t>(menu.Find("Firepower")), tower, crate};
        around(disk, [&] {
            for (const std::size_t offer : bought) {
                std::string why;
                if (!menu.Buy(offer, why)) throw std::runtime_error("offer " + std::to_string(offer) + " refused: " + why);
            }
        });
    };

    // The whole run once, unkilled: every step in order, and the store after each commit.
    std::vector<std::string> steps;
    std::vector<Engine::KeyValueStore::Records> afterCommits;
    play([&](Engine::SqliteStore& disk, const std::function<void()>& buy) {
        afterCommits.push_back(disk.Entries());
        disk.SetCommitStepHook([&](const std::string& step) {
            steps.push_back(step);
            if (step == "committed") afterCommits.push_back(disk.Entries());
        });
        buy();
        disk.SetCommitStepHook({});
    });
    ASSERT_GE(std::count(steps.begin(), steps.end(), "commit"), 3) << "each purchase commits";
    ASSERT_TRUE(messages.empty()) << messages.front();

    for (std::size_t kill = 0; kill < steps.size(); ++kill) {
        SCOPED_TRACE("killed before step " + std::to_string(kill) + ", " + steps[kill]);
        const auto run = K590Test::RunUntilKilled(
            [&](const K590Test::Report& report) {
                play([&](Engine::SqliteStore& disk, const std::function<void()>& buy) {
                    std::size_t step = 0;
                    disk.SetCommitStepHook([&](const std::string&) {
                        if (step++ == kill) raise(SIGKILL);
                    });
                    report("buying");
                    buy();
                });
            },
            [](const std::vector<std::string>&) { return false; });
        ASSERT_TRUE(run.killed) << run.Ended();
        // A kill before "committed" still finds its commit on disk once "commit" has run.
        const auto done = static_cast<std::size_t>(std::count(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(kill), "commit"));
        const Engine::SqliteStore disk((folder / "store.sqlite").string());
        EXPECT_EQ(disk.Entries(), afterCommits.at(done)) << done << " commits done";
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
