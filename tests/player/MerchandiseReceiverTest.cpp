// Receiving bought merchandise through the player controller: a summon pack in each currency (drawn,
// charged and delivered in one commit, or nothing at all), duplicates as evolution points, crates
// free and paid, video offers, single towers, gem packs, bundles with limited contents, vouchers.
#include "engine/scene/Scene.h"
#include "support/ShippedAssets.h"
#include "support/TestClock.h"
#include "game/battle/SessionData.h"
#include "game/data/boosters/SpeedBoostData.h"
#include "game/managers/PlayerController.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tavrel;
using K590::Data::Common::PriceType;
using K590::Data::Shop::MerchandiseTypes;
using K590::Data::Summon::SummonPackData;
using K590::Data::Summon::SummonPackDefinition;
using K590::Managers::PlayerController;
using Common::Numerics::Big;

// All prices are filled in, and the price type decides which one counts. The one group at 100
// percent leaves the draw no other group to fall in, so a test that names one tower knows what it
// gets.
SummonPackDefinition MerchandisePack(PriceType type, std::vector<std::string> towers = {"Cannon"}) {
    SummonPackDefinition definition;
    definition.name = "Test Pack";
    definition.priceType = type;
    definition.gemPrice = 40.0f;
    definition.voucherPrice = 2.0f;
    definition.medalPrice = Big(300.0f);
    definition.groups.push_back({100.0f, std::move(towers)});
    return definition;
}

// Takes the boosts a bundle hands out.
class BoostLog final : public K590::Data::Boosters::IBoostReceiver {
public:
    // Only the number of speed boosts is kept, which is enough to tell whether a bundle reached
    // its boosts at all. The other calls are accepted and ignored.
    void UseSpeedBoost(const K590::Data::Boosters::SpeedBoostData*, bool) override { ++speed; }
    void UseDamageBoost(const K590::Data::Boosters::DamageBoostData*, bool) override {}
    void ReceiveBoostGold(const Big&) override {}
    Big CurrentWaveGoldDrop() const override { return Big::One; }
    int speed = 0;
};

class MerchandiseReceiverTest : public testing::Test {
protected:
    // A start of the game on the fixture's store; again, a restart.
    void SetUp() override {
        // The subscriptions go first, while the player they were made on still exists. The store,
        // the clock and the random source are left alone, which is what makes a second call a
        // restart and not a new game.
        events.Clear();
        newTowers = 0;
        changes.clear();
        // Replacing the scene destroys the old one with its player. Any pointer or reference into
        // the old profile or its towers is dead from here on, and tests that restart must fetch
        // them again.
        scene = std::make_unique<Engine::Scene>();
        player = &scene->CreateObject(PlayerController::TypeName)
                      .AddComponent<PlayerController>(PlayerController::Setup{context, settings, K590Test::ShippedAssets().tower.Tables()});
        // The subscriptions below are made after this, so events raised while the stored profile
        // loads are not counted as purchases.
        player->Initialize(session);
        events += player->Towers().OnPlayerReceiveAdditionalTower.Subscribe([this] { ++newTowers; });
        events += player->Wallet().OnPlayerGemChanged.Subscribe([this] { ++changes["gem"]; });
        events += player->Wallet().OnPlayerMedalChanged.Subscribe([this] { ++changes["medal"]; });
        events += player->Wallet().OnPlayerGoldChanged.Subscribe([this] { ++changes["gold"]; });
        events += player->Wallet().OnPlayerEpicVoucherChanged.Subscribe([this] { ++changes["epicVoucher"]; });
        events += player->Wallet().OnPlayerLegendaryVoucherChanged.Subscribe([this] { ++changes["legendVoucher"]; });
    }
    // Asks the player each time instead of keeping a reference, so it stays right after a restart.
    K590::Player::PlayerData& Profile() { return *player->PlayerData(); }
    // The inner lookup goes from the name to the tower, the outer one from the tower to its
    // evolution points.
    int Points(const std::string& name) { return player->Towers()[player->Towers()[name]]; }

    Engine::MemoryStore store;
    Engine::ManualDeviceClock clock{K590Test::kFixedNow + 10 * Engine::kTicksPerHour};
    Engine::RandomSources random{5};
    std::vector<std::string> messages;
    Engine::Log log = Engine::Log::Recording(messages);
    // Built from the four members above it, so it has to stay declared after them.
    K590::GameContext context{store, clock, random, log};
    K590::Player::PlayerSettings settings = K590Test::ShippedAssets().player;
    K590::Data::SessionData session;
    std::unique_ptr<Engine::Scene> scene;
    PlayerController* player = nullptr;
    // Members are destroyed in reverse order. Declared after the scene, the subscriptions end
    // before the player whose events they listen to.
    Engine::SubscriptionSet events;
    int newTowers = 0;
    std::map<std::string, int> changes;
};

// Each currency: with the price held the pack is charged and the tower arrives in one commit; a
// purse one short gets nothing and pays nothing.
TEST_F(MerchandiseReceiverTest, APackInEachCurrencyIsChargedAndDeliveredInOneCommitOrNotAtAll) {
    // The setter and getter are kept as member pointers, so one loop body can serve every
    // currency.
    struct Case {
        PriceType type;
        const char* event;
        void (K590::Player::PlayerData::*set)(const Big&);
        const Big& (K590::Player::PlayerData::*get)() const;
        float price;
        const char* tower;
    };
    using P = K590::Player::PlayerData;
    const Case cases[] = {
        {PriceType::Gem, "gem", &P::SetGem, &P::Gem, 40.0f, "Cannon"},
        {PriceType::EpicVoucher, "epicVoucher", &P::SetEpicVoucher, &P::EpicVoucher, 2.0f, "Frost Spire"},
        {PriceType::LegendVoucher, "legendVoucher", &P::SetLegendaryVoucher, &P::LegendaryVoucher, 2.0f, "Twin Rifle"},
        {PriceType::Medal, "medal", &P::SetMedal, &P::Medal, 300.0f, "Rail Sniper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // Each case a restart on the same store, with a kind not yet owned.
        SetUp();
        // The restart above finds the towers of the earlier cases still in the store. That is why
        // each case names a different tower: a repeated one would be a duplicate and raise no
        // new-tower event.
        SummonPackData pack(MerchandisePack(c.type, {c.tower}));
        (Profile().*c.set)(Big(c.price - 1.0f));
        // One short of the price, for example 39 gems for a pack of 40: the empty name means
        // refused, and the purse and the towers must be as before.
        EXPECT_EQ(player->ReceiveSummonPack(pack), "");
        EXPECT_EQ((Profile().*c.get)(), Big(c.price - 1.0f));
        EXPECT_EQ(player->Towers()[c.tower], nullptr);

        (Profile().*c.set)(Big(c.price + 5.0f));
        // The charge and the tower together may cost one flush. With two there would be a moment
        // on disk where one exists without the other.
        const auto flushes = store.FlushCount();
        EXPECT_EQ(player->ReceiveSummonPack(pack), c.tower);
        EXPECT_EQ(store.FlushCount(), flushes + 1);
        EXPECT_EQ((Profile().*c.get)(), Big(5.0f));
        // The purse was also set twice directly on the profile. The count of one shows that the
        // event came from the purchase and that those direct calls raise none.
        EXPECT_EQ(changes[c.event], 1);
        EXPECT_EQ(newTowers, 1);
        // A kind received for the first time already holds one point.
        EXPECT_EQ(Points(c.tower), 1);
    }
}

// The starting profile already owns this tower, so the count of towers stays at 1 and only its
// points grow.
TEST_F(MerchandiseReceiverTest, AKindAlreadyOwnedGainsAnEvolutionPointAndRaisesNoNewTower) {
    SummonPackData pack(MerchandisePack(PriceType::Gem, {"Gattling Gun"}));
    Profile().SetGem(Big(100.0f));
    const int before = Points("Gattling Gun");
    EXPECT_EQ(player->ReceiveSummonPack(pack), "Gattling Gun");
    EXPECT_EQ(Points("Gattling Gun"), before + 1);
    EXPECT_EQ(newTowers, 0);
    EXPECT_EQ(player->Towers().TotalTowers(), 1);
}

TEST_F(MerchandiseReceiverTest, ADrawThatFailsOrYieldsNoKindChargesNothing) {
    Profile().SetGem(Big(100.0f));
    // A pack without groups has nothing to draw from and throws, while the two packs below give an
    // empty name. The purse is compared once at the end, after all three.
    SummonPackData noGroups(SummonPackDefinition{});
    EXPECT_THROW(player->ReceiveSummonPack(noGroups), std::out_of_range);
    auto beyond = MerchandisePack(PriceType::Gem);
    // A negative share can never be reached by the draw, so no group is chosen.
    beyond.groups[0].percentage = -1.0f;
    SummonPackData nothing(beyond);
    EXPECT_EQ(player->ReceiveSummonPack(nothing), "");
    // Here the draw does give a name, but no tower goes by it. The pack must find that out before
    // it takes the gems.
    SummonPackData unknown(MerchandisePack(PriceType::Gem, {"No Such Tower"}));
    EXPECT_EQ(player->ReceiveSummonPack(unknown), "");
    EXPECT_EQ(Profile().Gem(), Big(100.0f));
    // Reading a key the map does not have adds it as 0, so this also holds when no event ever
    // came.
    EXPECT_EQ(changes["gem"], 0);
}

TEST_F(MerchandiseReceiverTest, AVideoPackIsFreeForItsVideosThenPaidInGemsAndEveryPurchaseCounts) {
    auto definition = MerchandisePack(PriceType::Ad);
    definition.kind = SummonPackDefinition::Kind::Ad;
    definition.totalAdPerDay = 2;
    // Built with the context because this kind keeps its count of uses in the store, where the
    // last check reads it.
    auto pack = K590::Data::Summon::MakeSummonPack(definition, context);
    Profile().SetGem(Big(50.0f));
    // The first two purchases use up the day's videos and leave the 50 gems alone. The third costs
    // 40 and leaves 10, which is too little for a fourth.
    EXPECT_EQ(player->ReceiveSummonPack(*pack), "Cannon");
    EXPECT_EQ(player->ReceiveSummonPack(*pack), "Cannon");
    EXPECT_EQ(Profile().Gem(), Big(50.0f));
    EXPECT_EQ(player->ReceiveSummonPack(*pack), "Cannon");
    EXPECT_EQ(Profile().Gem(), Big(10.0f));
    // Out of ads and out of gems.
    EXPECT_EQ(player->ReceiveSummonPack(*pack), "");
    // One point came with the new tower and one with each of the two duplicates.
    EXPECT_EQ(Points("Cannon"), 3);
    // The paid purchase counts as well as the two free ones, but the refused fourth does not.
    EXPECT_EQ(Engine::ParseJson(store.GetString(SummonPackDefinition::AdPackKey).value())["timeUsed"], 3);
}

TEST_F(MerchandiseReceiverTest, APaidCrateCostsItsPriceAndLeavesTheCountdownAFreeOneRestartsIt) {
    K590::Data::Shop::MerchandiseCrate::Authored authored;
    authored.price = 30.0f;
    authored.pieces = 5;
    authored.freeTime = 4.0f;
    authored.medals = Big(7.0f);
    // The only tier has the full share and a single tower, so the draw is certain.
    authored.tiers[K590::Data::Tower::TowerRarity::Common] = {true, {"Gattling Gun"}, 100.0f};
    K590::Data::Shop::MerchandiseCrate crate(authored, context);
    Profile().SetGem(Big(100.0f));
    // Taken before the draw, since the starting tower may already hold points. The crate's five
    // pieces then show as five points more.
    const int points = Points("Gattling Gun");

    // Never drawn: free now, and free again four hours later.
    EXPECT_EQ(player->ReceiveCrate(crate), "Gattling Gun");
    EXPECT_EQ(Profile().Gem(), Big(100.0f));
    EXPECT_EQ(Points("Gattling Gun"), points + 5);
    EXPECT_EQ(newTowers, 0);
    EXPECT_EQ(Profile().Medal(), Big(7.0f));
    // The moment of the next free crate, kept to show that the paid one does not move it.
    const auto nextFree = crate.Usage().Time();
    // One hour into a wait of four the crate is not free, so this draw costs 30 of the 100 gems.
    clock.Advance(Engine::kTicksPerHour);
    EXPECT_EQ(player->ReceiveCrate(crate), "Gattling Gun");
    EXPECT_EQ(Profile().Gem(), Big(70.0f));
    EXPECT_EQ(crate.Usage().Time(), nextFree);
    // One hour and three more make exactly the four hours, so the crate is free at the moment the
    // wait ends and not just after it. A countdown restarted by the paid draw would still have
    // three hours to... run.
    clock.Advance(3 * Engine::kTicksPerHour);
    EXPECT_TRUE(crate.IsEligible());
}

// Before the tutorial's end the offer gives the tutorial's tower once, uncounted: a second free one
// would pay evolution points for nothing, again and again.
TEST_F(MerchandiseReceiverTest, AVideoOfferGivesItsTutorialTowerOnceUncountedThenDrawsAndCounts) {
    K590::Data::Shop::MerchandiseAd::Authored authored;
    // With a single use a day, one counted purchase would already end the offer. That makes it
    // visible whether the tutorial's tower was counted.
    authored.totalUse = 1;
    authored.amount = 2;
    authored.tutorialTower = "Frost Spire";
    authored.tiers[K590::Data::Tower::TowerRarity::Rare] = {true, {"Rail Sniper"}, 100.0f};
    K590::Data::Shop::MerchandiseAd offer(authored, context);
    EXPECT_TRUE(player->Merchandise().IsAdOffered(offer));
    EXPECT_EQ(player->ReceiveAd(offer), "Frost Spire");
    // The day's use is still there, yet the offer is closed: what closes it is that the tutorial's
    // tower has been given, not the count.
    EXPECT_TRUE(offer.IsEligible());
    EXPECT_FALSE(player->Merchandise().IsAdOffered(offer));
    EXPECT_EQ(player->ReceiveAd(offer), "");
    EXPECT_EQ(Points("Frost Spire"), 2);
    // One past the last tutorial state is the first at which the offer draws from its tiers.
    player->SetTutorialState(K590::Player::PlayerData::kLastTutorialState + 1);
    EXPECT_TRUE(player->Merchandise().IsAdOffered(offer));
    EXPECT_EQ(player->ReceiveAd(offer), "Rail Sniper");
    EXPECT_EQ(Points("Rail Sniper"), 2);
    // This draw is counted and takes the one use, which comes back after a day.
    EXPECT_FALSE(offer.IsEligible());
    clock.Advance(Engine::kTicksPerDay);
    EXPECT_TRUE(offer.IsEligible());
}

TEST_F(MerchandiseReceiverTest, ATowerOfferAndAGemPackPayAndGrant) {
    Profile().SetGem(Big(60.0f));
    // The offer names a tower, an amount and a gem price. Paying 50 of 60 gems leaves 10, so the
    // same offer is refused the second time and the points stay at 3.
    EXPECT_EQ(player->ReceiveTower({"Storm Coil", 3, 50.0f}), "Storm Coil");
    EXPECT_EQ(Points("Storm Coil"), 3);
    EXPECT_EQ(Profile().Gem(), Big(10.0f));
    EXPECT_EQ(player->ReceiveTower({"Storm Coil", 3, 50.0f}), "");
    // A gem pack takes nothing from the purse here: 10 + 80 = 90.
    EXPECT_TRUE(player->ReceiveMerchandise(K590::Data::Shop::MerchandiseGem{"Handful", 80}));
    EXPECT_EQ(Profile().Gem(), Big(90.0f));
}

TEST_F(MerchandiseReceiverTest, ABundleGrantsItsLimitedContentsForItsFirstPurchasesThenTheOrdinaryOnes) {
    K590::Data::Shop::MerchandiseData::Authored authored;
    authored.priceType = PriceType::Gem;
    authored.gemPrice = 10.0f;
    authored.isLimited = true;
    authored.limitedTimes = 2;
    authored.ordinary.types = MerchandiseTypes::Gold | MerchandiseTypes::EpicVoucher;
    // The two sets of contents have no kind in common, so each balance below tells which set was
    // granted.
    authored.ordinary.gold = 1000;
    authored.ordinary.epicVoucher = 1;
    authored.limited.types = MerchandiseTypes::LegendVoucher | MerchandiseTypes::Tower;
    authored.limited.legendVoucher = 2;
    authored.limited.towers = {"Void Obelisk"};
    K590::Data::Shop::MerchandiseData bundle(authored, context);
    BoostLog boosts;
    Profile().SetGem(Big(100.0f));
    // Adds half to bought gold: 1000 becomes 1500. The gold is then set to zero so the sum can be
    // compared exactly.
    Profile().SetGoldPurchaseModifier(0.5f);
    Profile().SetGold(Big::Zero);
    for (int purchase = 0; purchase < 2; ++purchase) {
        EXPECT_TRUE(player->ReceiveMerchandise(bundle, boosts));
        // Counting the purchase is a call of its own, made after the contents are received. It is
        // this count that moves the bundle on to its ordinary contents after two purchases.
        bundle.Purchased();
    }
    // Two purchases with two vouchers each. The tower came twice as well, first as a new tower
    // with one point, then as one more point.
    EXPECT_EQ(Profile().LegendaryVoucher(), Big(4.0f));
    EXPECT_EQ(Points("Void Obelisk"), 2);
    EXPECT_EQ(Profile().Gold(), Big::Zero);
    EXPECT_TRUE(player->ReceiveMerchandise(bundle, boosts));
    EXPECT_EQ(Profile().Gold(), Big(1500.0f));
    EXPECT_EQ(Profile().EpicVoucher(), Big(1.0f));
    // All three purchases cost 10 gems, the limited ones included.
    EXPECT_EQ(Profile().Gem(), Big(70.0f));
    EXPECT_EQ(changes["gold"], 1);
    EXPECT_EQ(changes["epicVoucher"], 1);
    // One event for each purchase that granted the currency: two limited ones here, one ordinary
    // one for gold and epic vouchers.
    EXPECT_EQ(changes["legendVoucher"], 2);
}

TEST_F(MerchandiseReceiverTest, ABundleWithBoostsAppliesOnlyTheBoostsAndAVoucherPriceIsRefused) {
    K590::Data::Boosters::SpeedBoostData speed(0.5f, 60.0f);
    K590::Data::Shop::MerchandiseData::Authored authored;
    authored.ordinary.types = MerchandiseTypes::Boost | MerchandiseTypes::Gem;
    authored.ordinary.gem = 50;
    // The null entry must be skipped, and the real one beside it still applied.
    authored.ordinary.boosters = {&speed, nullptr};
    K590::Data::Shop::MerchandiseData bundle(authored, context);
    BoostLog boosts;
    const Big gems = Profile().Gem();
    // With a boost among its contents the bundle returns false and leaves out the 50 gems, though
    // the boost itself was used.
    EXPECT_FALSE(player->ReceiveMerchandise(bundle, boosts));
    EXPECT_EQ(boosts.speed, 1);
    EXPECT_EQ(Profile().Gem(), gems);

    // A medal price is refused with an exception and not with false.
    authored.priceType = PriceType::Medal;
    K590::Data::Shop::MerchandiseData medals(authored, context);
    try {
        player->ReceiveMerchandise(medals, boosts);
        FAIL() << "a medal price was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Not yet support for merchandise price type = Medal");
    }
    // Still 1 from the first bundle, so the refusal came before any boost was used.
    EXPECT_EQ(boosts.speed, 1);
}

TEST_F(MerchandiseReceiverTest, VouchersAreCheckedAgainstWhatIsHeld) {
    // A price of zero is met even by an empty purse, and holding exactly the price is enough.
    EXPECT_TRUE(player->IsEnoughEpicVoucher(0.0f));
    EXPECT_FALSE(player->IsEnoughLegendaryVoucher(1.0f));
    Profile().SetLegendaryVoucher(Big(1.0f));
    EXPECT_TRUE(player->IsEnoughLegendaryVoucher(1.0f));
}

TEST_F(MerchandiseReceiverTest, WhatASummonDeliveredIsBackAfterARestart) {
    SummonPackData pack(MerchandisePack(PriceType::EpicVoucher, {"Storm Coil"}));
    Profile().SetEpicVoucher(Big(3.0f));
    // Puts the three vouchers in the store before the purchase. Nothing is saved after it, so what
    // the restart finds was written by the purchase itself.
    player->SavePlayerData();
    ASSERT_EQ(player->ReceiveSummonPack(pack), "Storm Coil");
    // The restart. The pack costs two of the three vouchers, so one is left, and the tower has to
    // be looked up again in the new player.
    SetUp();
    EXPECT_EQ(Profile().EpicVoucher(), Big(1.0f));
    ASSERT_NE(player->Towers()["Storm Coil"], nullptr);
    EXPECT_EQ(Points("Storm Coil"), 1);
}

}  // namespace
